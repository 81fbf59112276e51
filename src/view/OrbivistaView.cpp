#include "view/OrbivistaView.h"

#include "sim/CentreOfMassFrame.h"
#include "view/OrbivistaControls.h"
#include "view/TrailMemoryPreference.h"
#include "view/QtGlyphRasterizer.h"
#include "view/SceneChangeCommand.h"
#include "view/ThrowTool.h"

#include <QOpenGLContext>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <memory>

COrbivistaView::COrbivistaView(COrbivistaDoc& document, QWidget* parent)
    : QOpenGLWidget(parent),
      EnvironmentRenderer(std::make_unique<CQtGlyphRasterizer>()), TrailBudget(StoredTrailMemoryBudget()),
      Document(document), ControlsWindow(new COrbivistaControls(this)),
      // Snapshots are shown as they come, whether the animation runs or not
      // (the accelerations after a commit, diagnostics).
      Runner(std::chrono::milliseconds(30),
             [this] { QMetaObject::invokeMethod(this, &COrbivistaView::ShowNewestSnapshot, Qt::QueuedConnection); }),
      Undo(new QUndoStack(this)), Thrower(new CThrowTool(*this))
{
    // Each step keeps two copies of the scene.
    constexpr int UndoSteps = 100;
    Undo->setUndoLimit(UndoSteps);
    setFocusPolicy(Qt::StrongFocus);
    // The right button zooms; it must not open a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    AnimationTimer.setInterval(TickIntervalMs);
    connect(&AnimationTimer, &QTimer::timeout, this, &COrbivistaView::OnAnimationTimer);
    Document.SetObserver(this);
    // A throw is aimed at the start state as it was at the press.
    connect(this, &COrbivistaView::AnimationToggled, Thrower, &CThrowTool::Cancel);
    connect(this, &COrbivistaView::StartStateChanged, Thrower, &CThrowTool::Cancel);
    connect(Thrower, &CThrowTool::StateChanged, this, &COrbivistaView::ShowThrowCursor);
    connect(Thrower, &CThrowTool::ActiveChanged, this, &COrbivistaView::ShowThrowCursor);
}

COrbivistaView::~COrbivistaView()
{
    // The context goes with the widget, and the display lists with it; by
    // then the members the release would touch are gone.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    Document.SetObserver(nullptr);
}

void COrbivistaView::ToggleControls()
{
    ControlsWindow->ToggleVisibility();
}

void COrbivistaView::AnimationTick()
{
    Runner.WaitForTick();
    ShowNewestSnapshot();
    StartTick();
    Runner.WaitForTick();
    ShowNewestSnapshot();
}

void COrbivistaView::OnAnimationTimer()
{
    // Asked before the snapshot is taken: once the tick has ended, its last
    // snapshot is the newest until the next tick starts.
    const bool ticking = Runner.IsTicking();
    ShowNewestSnapshot();
    if (ticking) {
        // Page changes count from the running tick's next step.
        SendSettingsToRunner();
        return;
    }
    StartTick();
}

void COrbivistaView::StartTick()
{
    if (AtStart) {
        AtStart = false;
        emit StartLeft();
    }
    SendSettingsToRunner();
    Runner.StartTick();
}

void COrbivistaView::SendSettingsToRunner()
{
    Runner.SetSettings(Scene.SimulationSettings, Scene.DrawingSettings, TrailBudget);
}

CTrailPointsKept COrbivistaView::TrailPoints()
{
    return TrailPointsKept(Scene.DrawingSettings, Scene.Planets.GetSize(), TrailBudget);
}

std::size_t COrbivistaView::TrailMemoryBudget()
{
    return TrailBudget;
}

void COrbivistaView::SetTrailMemoryBudget(std::size_t bytes)
{
    TrailBudget = bytes;
    StoreTrailMemoryBudget(bytes);
    SendSettingsToRunner();
    RedrawView();
}

void COrbivistaView::ShowNewestSnapshot()
{
    const std::vector<std::unique_ptr<const CSceneSnapshot>> snapshots = Runner.TakeSnapshots();
    if (snapshots.empty())
        return;
    bool tickEnded = false;
    // The step that left a number non-finite, as the newest snapshot says.
    std::optional<CNonFiniteState> nonFinite;
    for (const std::unique_ptr<const CSceneSnapshot>& snapshot : snapshots) {
        snapshot->ApplyTo(Scene.Planets, TrailPoints().Kept);
        Scene.StepCount = snapshot->StepCount;
        Scene.ElapsedTime = snapshot->ElapsedTime;
        Scene.FloorStepCount = snapshot->FloorStepCount;
        tickEnded = tickEnded || snapshot->TickEnded;
        nonFinite = snapshot->NonFinite;
        if (snapshot->Diagnostics)
            emit DiagnosticsArrived(*snapshot->Diagnostics);
    }
    // The timer keeps running, so the scene replays from its start state;
    // a run that lost its numbers stops instead, for the user to see where.
    if (tickEnded && Scene.StepLimitExceeded() && !nonFinite)
        ResetSimulation();
    emit LiveStateShown();
    update();
    if (tickEnded && nonFinite)
        StopAtNonFiniteState(*nonFinite);
    if (tickEnded)
        emit Ticked();
}

void COrbivistaView::StopAtNonFiniteState(const CNonFiniteState& state)
{
    if (Animating)
        ToggleAnimation();
    emit SimulationStopped(QString::fromStdString(NonFiniteMessage(state)) + " Reset (R) to start again.");
}

void COrbivistaView::RequestDiagnostics(bool withStartTotal)
{
    Runner.RequestDiagnostics(withStartTotal ? std::optional<CPlanetArray>(Scene.StartPlanets) : std::nullopt);
}

void COrbivistaView::WaitForRunner()
{
    Runner.WaitUntilIdle();
    ShowNewestSnapshot();
}

void COrbivistaView::OnViewKey(bool keyDown, int key)
{
    if (keyDown && key == Qt::Key_R)
        ResetSimulation();
    else if (keyDown && key == Qt::Key_T)
        ToggleControls();
    else if (!keyDown && key == Qt::Key_A)
        ToggleAnimation();
    else if (keyDown && key == Qt::Key_P)
        Thrower->SetActive(!Thrower->IsActive());
    else if (keyDown && key == Qt::Key_Escape && Thrower->IsThrowing())
        Thrower->Cancel();
    else if (keyDown && key == Qt::Key_Escape)
        Thrower->SetActive(false);
}

bool COrbivistaView::WantsEscape() const
{
    return Thrower->IsActive();
}

void COrbivistaView::ShowThrowCursor()
{
    if (!Thrower->IsActive())
        unsetCursor();
    else
        setCursor(Thrower->Obstacle().isEmpty() ? Qt::CrossCursor : Qt::ForbiddenCursor);
}

void COrbivistaView::AddThrownPlanet(const CPlanet& planet)
{
    // As Apply commits a planet; the scale stays, so that the new planet
    // stays where it was let go.
    Scene.Planets.Add(planet);
    CommitPlanets();
    emit PlanetsChanged();
    SceneChanged("Throw Planet", 0);
    RedrawView();
}

void COrbivistaView::OnUpdate(int hint)
{
    if (hint == HintLoadIntoView)
        LoadFromDocument();
    else
        StoreToDocument();
}

void COrbivistaView::LoadFromDocument()
{
    const QScopedValueRollback replacing(ReplacingScene, true);
    // A new or opened scene waits at its start state for Start.
    Thrower->Cancel();
    if (Animating)
        ToggleAnimation();
    Scene.CopyFromDocument(Document);
    // The reset below commits the planets to the runner.
    Scene.CommitPlanets();
    InvalidateStars();
    Camera.CameraOffset = Scene.ViewSettings.ViewPosition;
    ResetSimulation();
    emit SceneReplaced();
    // What the pages adjusted while showing the scene belongs to it.
    Changes.MarkSaved(Scene.CaptureState());
    Undo->clear();
    UpdateModified();
}

void COrbivistaView::MarkSaved()
{
    Changes.MarkSaved(Scene.CaptureState());
    UpdateModified();
}

void COrbivistaView::MarkUnsaved()
{
    Changes.ForgetSaved();
    UpdateModified();
}

void COrbivistaView::SceneChanged(const char* what, int gesture)
{
    if (ReplacingScene)
        return;
    CSceneState before;
    CSceneState after = Scene.CaptureState();
    if (!Changes.Record(after, before))
        return;
    Undo->push(new CSceneChangeCommand(QString::fromUtf8(what), std::move(before), std::move(after), gesture,
                                       [this](const CSceneState& state) { RestoreSceneState(state); }));
    UpdateModified();
}

const CNumberReader& COrbivistaView::NumberReader()
{
    Numbers.SetUnitSystem(Scene.SimulationSettings.UnitSystem);
    return Numbers;
}

void COrbivistaView::RestoreSceneState(const CSceneState& state)
{
    const QScopedValueRollback replacing(ReplacingScene, true);
    const bool planetsChanged = FormatPlanets(Scene.StartPlanets) != FormatPlanets(state.Planets);
    const CEnvironmentSettings& stars = Scene.EnvironmentSettings;
    const bool starsChanged = stars.StarsNumber != state.EnvironmentSettings.StarsNumber ||
                              stars.StarDistribution != state.EnvironmentSettings.StarDistribution;
    Scene.RestoreState(state);
    if (starsChanged)
        InvalidateStars();
    // Planets are edited only at the start state, so their undo returns there.
    if (planetsChanged)
        ResetSimulation();
    emit SceneReplaced();
    RedrawView();
    Changes.Restore(Scene.CaptureState());
    UpdateModified();
}

void COrbivistaView::UpdateModified()
{
    if (IsModified() == ModifiedShown)
        return;
    ModifiedShown = IsModified();
    emit ModifiedChanged(ModifiedShown);
}

void COrbivistaView::StoreToDocument()
{
    Scene.StoreToDocument(Document);
}

void COrbivistaView::RedrawView()
{
    if (!Animating)
        update();
}

void COrbivistaView::InvalidateStars()
{
    EnvironmentRenderer.StarsDirty = true;
}

void COrbivistaView::CommitPlanets()
{
    Scene.CommitPlanets();
    CommitToRunner();
    emit StartStateChanged();
}

void COrbivistaView::CommitToRunner()
{
    SendSettingsToRunner();
    Runner.CommitPlanets(Scene.Planets, Scene.StepCount, Scene.ElapsedTime);
}

bool COrbivistaView::CanMoveToCentreOfMassFrame()
{
    return AtStart && HasCentreOfMass(Scene.Planets);
}

void COrbivistaView::MoveToCentreOfMassFrame()
{
    if (!CanMoveToCentreOfMassFrame() || !::MoveToCentreOfMassFrame(Scene.Planets))
        return;
    CommitPlanets();
    FitSystemScale();
    emit PlanetsChanged();
    RedrawView();
    SceneChanged("Centre of Mass Frame", 0);
}

void COrbivistaView::FitSystemScale()
{
    Scene.FitSystemScale();
}

void COrbivistaView::ToggleAnimation()
{
    Animating = !Animating;
    if (Animating) {
        AnimationTimer.start();
    } else {
        AnimationTimer.stop();
        // The running tick ends after its current step and shows where it
        // stopped; nothing moves after Stop.
        Runner.StopTick();
        Runner.WaitForTick();
        ShowNewestSnapshot();
    }
    emit AnimationToggled(Animating);
}

void COrbivistaView::ResetSimulation()
{
    Scene.RestoreStartState();
    // The start state as the user sees it, which an undo may have replaced.
    CommitToRunner();
    AtStart = true;
    emit ResetDone();
    RedrawView();
    emit StartStateChanged();
}
