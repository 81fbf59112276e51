#pragma once

#include "doc/LiveScene.h"
#include "doc/NumberReader.h"
#include "doc/OrbivistaDoc.h"
#include "doc/SceneChanges.h"
#include "pages/ControlsOwner.h"
#include "render/geometry/CameraState.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/RenderCache.h"
#include "run/SimulationRunner.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QTimer>

class COrbivistaControls;
class CPlanetEditorPage;
class CSimulationSettingsPage;
class CScalingControlsPage;
class CRenderingSettingsPage;
class CEnvironmentSettingsPage;
class CViewControlsPage;
class CFunControlsPage;
class QUndoStack;

// The one view: owns the live scene that the animation advances and the
// pages edit, draws it, turns and zooms the camera with the mouse, and
// exchanges whole copies of the scene with the document.
//
// The steps run on the simulation thread of Runner. Scene is what the user
// sees: the records the pages edit, the start state, and the planets and
// counters of the newest snapshot of the run. Every edit of the planets or
// of the run's state goes to the runner as well, so the two never part.
class COrbivistaView : public QOpenGLWidget, public IControlsOwner, public IDocumentObserver
{
    Q_OBJECT

public:
    explicit COrbivistaView(COrbivistaDoc& document, QWidget* parent = nullptr);
    ~COrbivistaView() override;

    // RGBA 8-8-8, 24 depth bits, double buffered, fixed-function GL. Must be
    // set before the application object exists.
    static void SetDefaultSurfaceFormat();

    static constexpr int TickIntervalMs = 15;

    CLiveScene Scene;
    CCameraState Camera;
    // Planes, field, axes, stars and the status overlay of every frame.
    CEnvironmentRenderer EnvironmentRenderer;
    // Meshes and arrays the frames keep in the GL context.
    CRenderCache RenderCache;

    COrbivistaControls& Controls() const { return *ControlsWindow; }

    // The seven pages of the controls window, which owns them as widgets;
    // they edit Scene's records and call back through IControlsOwner.
    CPlanetEditorPage* PlanetEditorPage;
    CSimulationSettingsPage* SimulationPage;
    CScalingControlsPage* ScalingPage;
    CRenderingSettingsPage* DrawingPage;
    CEnvironmentSettingsPage* EnvironmentPage;
    CViewControlsPage* ViewPage;
    CFunControlsPage* FunPage;
    void ToggleControls();

    // One whole tick, waited for: the steps of the tick contract, the
    // restart after the step limit, a repaint request. The timer instead
    // starts ticks and shows their results without waiting.
    void AnimationTick();
    // Draws a frame into the view's framebuffer at once, without waiting for
    // the window system to ask for it.
    void RenderFrame();
    // The frame as the view would draw it at this size in pixels; a null
    // image without a GL context or when the size is beyond what GL can draw.
    QImage CaptureImage(int width, int height);
    // A key that no text-taking widget claimed: R resets, T shows or hides
    // the controls, A starts or stops the animation on release.
    void OnViewKey(bool keyDown, int key);

    void OnUpdate(int hint) override;
    void LoadFromDocument();
    void StoreToDocument();

    // Every change a page reports is a command here, for Edit > Undo and Redo.
    QUndoStack& UndoStack() const { return *Undo; }
    // The scene differs from the one last opened, created or saved.
    bool IsModified() const { return Changes.IsModified(); }
    // A save succeeded: the scene shown is the one its file holds.
    void MarkSaved();
    // The scene shown is in no file yet (a restored copy): modified until saved.
    void MarkUnsaved();
    // Undo and redo: the records and the start state become the given ones
    // (the camera stays), the run restarts from the start state when the
    // planets differ, and the pages show the result.
    void RestoreSceneState(const CSceneState& state);

    void RedrawView() override;
    void InvalidateStars() override;
    void CommitPlanets() override;
    void FitSystemScale() override;
    bool IsAnimating() override { return Animating; }
    bool IsAtStart() override { return AtStart; }
    void ToggleAnimation() override;
    void ResetSimulation() override;
    void SceneChanged(const char* what, int gesture) override;
    // In the units of the scene as it is now.
    const CNumberReader& NumberReader() override;
    bool CanMoveToCentreOfMassFrame() override;
    void MoveToCentreOfMassFrame() override;

signals:
    void ModifiedChanged(bool modified);

signals:
    // The animation timer started (true) or stopped (false).
    void AnimationToggled(bool running);

protected:
    void initializeGL() override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void AddPagesToControls();
    // The animation timer: shows what the running tick has computed so far;
    // once it has ended, its result and then the next tick.
    void OnAnimationTimer();
    void StartTick();
    // The records the steps read, as the pages left them.
    void SendSettingsToRunner();
    // The newest snapshot of the run becomes what the user sees.
    void ShowNewestSnapshot();
    void RefreshPages();
    void UpdateModified();
    void CompleteFirstShow();
    void ReportContextFormatOnce();
    void ReleaseContextObjects();

    COrbivistaDoc& Document;
    COrbivistaControls* ControlsWindow;
    CSimulationRunner Runner;
    QTimer AnimationTimer;
    QUndoStack* Undo;
    CSceneChanges Changes;
    CNumberReader Numbers;
    bool ModifiedShown = false;
    // Set while the view itself replaces the scene: changes the pages report
    // meanwhile are part of that, not edits.
    bool ReplacingScene = false;
    bool Animating = false;
    bool AtStart = true;
    bool FirstShowDone = false;
    bool ContextFormatReported = false;

signals:
    // After every animation tick, once its steps are done.
    void Ticked();
    // The start state was committed or restored: a new run begins.
    void StartStateChanged();
};
