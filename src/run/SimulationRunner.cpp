#include "run/SimulationRunner.h"

#include <utility>

CSimulationRunner::CSimulationRunner(std::chrono::milliseconds snapshotInterval, std::function<void()> published)
    : SnapshotInterval(snapshotInterval), Published(std::move(published)), Thread([this] { Run(); })
{
    Scene.KeepsTrails = false;
}

CSimulationRunner::~CSimulationRunner()
{
    {
        std::lock_guard lock(Mutex);
        Quitting = true;
    }
    WorkArrived.notify_one();
    Thread.join();
}

void CSimulationRunner::Send(CCommand command)
{
    {
        std::lock_guard lock(Mutex);
        Commands.push_back(std::move(command));
    }
    WorkArrived.notify_one();
}

void CSimulationRunner::SetSettings(const CSimulationSettings& simulation, const CDrawingSettings& drawing,
                                    std::size_t trailMemoryBudget)
{
    Send(CSettingsCommand{simulation, drawing, trailMemoryBudget});
}

void CSimulationRunner::CommitPlanets(const CPlanetArray& planets, std::int32_t stepCount, double elapsedTime)
{
    std::uint64_t generation;
    {
        std::lock_guard lock(Mutex);
        generation = ++Generation;
    }
    Send(CCommitCommand{planets, stepCount, elapsedTime, generation});
}

bool CSimulationRunner::StartTick()
{
    {
        std::lock_guard lock(Mutex);
        if (Ticking)
            return false;
        Ticking = true;
        TickRequested = true;
    }
    WorkArrived.notify_one();
    return true;
}

void CSimulationRunner::StopTick()
{
    std::lock_guard lock(Mutex);
    if (Ticking)
        StopRequested = true;
}

bool CSimulationRunner::IsTicking() const
{
    std::lock_guard lock(Mutex);
    return Ticking;
}

void CSimulationRunner::WaitForTick() const
{
    std::unique_lock lock(Mutex);
    TickEnded.wait(lock, [this] { return !Ticking; });
}

void CSimulationRunner::WaitUntilIdle() const
{
    std::unique_lock lock(Mutex);
    WentIdle.wait(lock, [this] {
        return !Working && Commands.empty() && !TickRequested && !Ticking;
    });
}

void CSimulationRunner::RequestDiagnostics(std::optional<CPlanetArray> startPlanets)
{
    Send(CDiagnosticsCommand{std::move(startPlanets)});
}

std::vector<std::unique_ptr<const CSceneSnapshot>> CSimulationRunner::TakeSnapshots()
{
    std::vector<std::unique_ptr<const CSceneSnapshot>> taken;
    std::lock_guard lock(Mutex);
    for (std::unique_ptr<const CSceneSnapshot>& snapshot : Untaken)
        if (snapshot->Generation == Generation)
            taken.push_back(std::move(snapshot));
    Untaken.clear();
    return taken;
}

void CSimulationRunner::Run()
{
    for (;;) {
        {
            std::unique_lock lock(Mutex);
            Working = false;
            WentIdle.notify_all();
            WorkArrived.wait(lock, [this] {
                return Quitting || TickRequested || !Commands.empty();
            });
            if (Quitting)
                return;
            Working = true;
        }
        ApplyCommands(SceneGeneration);
        bool tick;
        {
            std::lock_guard lock(Mutex);
            tick = std::exchange(TickRequested, false);
        }
        if (tick)
            RunTick();
    }
}

bool CSimulationRunner::ApplyCommands(std::uint64_t tickGeneration)
{
    std::deque<CCommand> commands;
    bool stop;
    {
        std::lock_guard lock(Mutex);
        commands.swap(Commands);
        stop = StopRequested || Quitting;
    }
    for (CCommand& command : commands)
        std::visit([this](auto& each) { Apply(each); }, command);
    return !stop && SceneGeneration == tickGeneration;
}

void CSimulationRunner::Apply(CSettingsCommand& settings)
{
    Scene.SimulationSettings = settings.Simulation;
    Scene.DrawingSettings = settings.Drawing;
    Scene.TrailMemoryBudget = settings.TrailMemoryBudget;
}

// The user interface has the planets it committed; their accelerations are
// what it lacks.
void CSimulationRunner::Apply(CCommitCommand& commit)
{
    // The user interface keeps the start state and restarts the run by
    // committing it: the planets are not kept twice here.
    Scene.TakePlanets(std::move(commit.Planets), commit.StepCount, commit.ElapsedTime);
    SceneGeneration = commit.Generation;
    Builder.Restart();
    Publish(true, false, true);
}

void CSimulationRunner::Apply(CDiagnosticsCommand& request)
{
    Scene.PrepareEngine();
    CRunDiagnostics diagnostics;
    diagnostics.Values = ComputeDiagnostics(Scene.Simulation);
    if (request.StartPlanets)
        diagnostics.StartTotal = ComputeDiagnostics(Scene.Simulation, *request.StartPlanets).Total;
    DiagnosticsToPublish = diagnostics;
    Publish(true);
}

void CSimulationRunner::RunTick()
{
    const std::uint64_t generation = SceneGeneration;
    auto published = std::chrono::steady_clock::now();
    const auto beforeStep = [&] {
        if (!ApplyCommands(generation))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now - published >= SnapshotInterval) {
            Publish(false);
            published = now;
        }
        return true;
    };
    const auto afterStep = [&] {
        const std::size_t kept = TrailPointsKept(Scene.DrawingSettings, Scene.Planets.GetSize(),
                                                 Scene.TrailMemoryBudget).Kept;
        Builder.RecordStep(Scene.Planets, Scene.Simulation.LastStepMerges(), kept);
    };
    Scene.RunTickSteps(beforeStep, afterStep);
    // A tick that a commit cut short shows nothing more: the user already
    // sees the new scene.
    if (SceneGeneration == generation)
        Publish(true, true);
    {
        std::lock_guard lock(Mutex);
        Ticking = false;
        StopRequested = false;
    }
    TickEnded.notify_all();
}

void CSimulationRunner::Publish(bool due, bool tickEnded, bool accelerationsRefreshed)
{
    {
        std::lock_guard lock(Mutex);
        // The picture would not move before the user interface takes the
        // last one: the steps go into the next snapshot.
        if (!due && !Untaken.empty())
            return;
    }
    std::unique_ptr<CSceneSnapshot> snapshot =
        Builder.Take(Scene.Planets, Builder.Steps() > 0 || accelerationsRefreshed);
    snapshot->StepCount = Scene.StepCount;
    snapshot->ElapsedTime = Scene.ElapsedTime;
    snapshot->FloorStepCount = Scene.FloorStepCount;
    snapshot->Generation = SceneGeneration;
    snapshot->TickEnded = tickEnded;
    snapshot->Diagnostics = std::exchange(DiagnosticsToPublish, std::nullopt);
    snapshot->NonFinite = Scene.Simulation.NonFinite;
    bool first;
    {
        std::lock_guard lock(Mutex);
        first = Untaken.empty();
        Untaken.push_back(std::move(snapshot));
    }
    if (first && Published)
        Published();
}
