#pragma once

#include "doc/NumberReader.h"
#include "doc/OrbivistaDoc.h"
#include "doc/SceneChanges.h"
#include "doc/ShownScene.h"
#include "doc/TrailMemory.h"
#include "pages/ControlsOwner.h"
#include "render/geometry/CameraState.h"
#include "render/geometry/ViewProjection.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/RenderCache.h"
#include "run/SimulationRunner.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QTimer>

#include <cstddef>
#include <optional>

class COrbivistaControls;
class CThrowTool;
class QUndoStack;

// The one view: owns the scene that the animation advances and the pages
// edit, draws it, turns and zooms the camera with the mouse, and exchanges
// whole copies of the scene with the document.
//
// The steps run on the simulation thread of Runner, and so does everything
// else that sums pairs. Scene is what the user sees: the records the pages
// edit, the start state, and the planets, trails and counters as the
// snapshots of the run brought them on. Every edit of the planets or of the
// run's state goes to the runner as well, so the two never part.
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

    CShownScene Scene;
    CCameraState Camera;
    // Planes, field, axes, stars and the status overlay of every frame.
    CEnvironmentRenderer EnvironmentRenderer;
    // Meshes and arrays the frames keep in the GL context.
    CRenderCache RenderCache;

    // The controls window; its pages, built by the frame, edit Scene's
    // records, call back through IControlsOwner and refresh on the signals
    // below.
    COrbivistaControls& Controls() const { return *ControlsWindow; }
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
    // the controls, A starts or stops the animation on release, P takes up
    // or puts down the Throw Planet tool, Esc cancels a throw.
    void OnViewKey(bool keyDown, int key);
    // Whether Esc is the view's now (the Throw Planet tool is in use).
    bool WantsEscape() const;

    // The camera and perspective of the next frame, in the view's pixels.
    std::optional<CViewProjection> CurrentViewProjection() const;
    // The planet drawn under a point of the view, as a click picks it.
    std::optional<std::size_t> PlanetAt(const QPointF& point) const;
    // A click on a planet: the Planets page shows it, and it is highlighted.
    void SelectPickedPlanet(std::size_t index);
    // A double click: the camera looks at the planet.
    void LookAtPlanet(std::size_t index);
    // Adds a planet to the start state, as one undoable change.
    void AddThrownPlanet(const CPlanet& planet);
    CThrowTool& ThrowPlanetTool() const { return *Thrower; }

    // The conserved quantities of the run, computed on the simulation
    // thread; DiagnosticsArrived brings them. With the start state's total
    // energy, when asked.
    void RequestDiagnostics(bool withStartTotal);
    // Until the simulation thread has answered every commit and request so
    // far, and its answers are shown.
    void WaitForRunner();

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
    CTrailPointsKept TrailPoints() override;
    std::size_t TrailMemoryBudget() override;
    void SetTrailMemoryBudget(std::size_t bytes) override;
    // In the units of the scene as it is now.
    const CNumberReader& NumberReader() override;
    bool CanMoveToCentreOfMassFrame() override;
    void MoveToCentreOfMassFrame() override;

signals:
    void ModifiedChanged(bool modified);

signals:
    // The animation timer started (true) or stopped (false).
    void AnimationToggled(bool running);
    // The run left its start state: planets can no longer be edited.
    void StartLeft();
    // Back at the start state after a reset.
    void ResetDone();
    // A snapshot of the run became what the user sees.
    void LiveStateShown();
    // Another scene (a load) or other records (an undo) are shown: every
    // page shows them anew.
    void SceneReplaced();
    // The view changed the planets (a throw, the centre-of-mass frame): the
    // planet list and the look-at choices show them.
    void PlanetsChanged();
    // The camera was set to look at a planet from the view.
    void LookAtChanged();

protected:
    void initializeGL() override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The animation timer: shows what the running tick has computed so far;
    // once it has ended, its result and then the next tick.
    void OnAnimationTimer();
    void StartTick();
    // The records the steps read, as the pages left them.
    void SendSettingsToRunner();
    // The snapshots of the run taken since the last become what the user sees.
    void ShowNewestSnapshot();
    // The start state as the user sees it goes to the runner: a running
    // tick ends at its next step, and nothing it computed is shown.
    void CommitToRunner();
    void StopAtNonFiniteState(const CNonFiniteState& state);
    void UpdateModified();
    void CompleteFirstShow();
    void ReportContextFormatOnce();
    void ReleaseContextObjects();

    // The memory all trails share, a preference of the program.
    std::size_t TrailBudget;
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
    CThrowTool* Thrower;
    // A left press that picks a planet if it is released where it went down.
    std::optional<QPoint> PickPress;
    void ShowThrowCursor();
    void PlaceControlsFirstTime();

signals:
    // After every animation tick, once its steps are done.
    void Ticked();
    // The diagnostics asked for, of the planets as they are shown.
    void DiagnosticsArrived(const CRunDiagnostics& diagnostics);
    // The start state was committed or restored: a new run begins.
    void StartStateChanged();
    // A step left a number non-finite: the animation stopped; the message
    // says where and what to do.
    void SimulationStopped(const QString& message);
    // A click in the view selected this planet.
    void PlanetPicked(std::size_t index);
};
