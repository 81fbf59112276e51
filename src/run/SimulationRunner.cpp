/*
 * Runs the simulation on a worker thread that the user interface drives through a command queue
 * and tick requests, and returns results as snapshots. Send queues settings and commits, and the
 * worker applies them between steps. A commit raises Generation at once, so TakeSnapshot drops
 * snapshots of the old scene even before the worker switches. A tick runs the scene's steps,
 * publishing at most once per interval and always at its end, then clears Ticking so WaitForTick
 * returns.
 */
#include "run/SimulationRunner.h"

#include <utility>

CSimulationRunner::CSimulationRunner(std::chrono::milliseconds snapshotInterval)
    : SnapshotInterval(snapshotInterval), Thread([this] { Run(); })
{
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

void CSimulationRunner::SetSettings(const CSimulationSettings& simulation, const CDrawingSettings& drawing)
{
    Send(CSettingsCommand{simulation, drawing});
}

void CSimulationRunner::CommitPlanets(const CPlanetArray& planets, std::int32_t stepCount, double elapsedTime)
{
    std::uint64_t generation;
    {
        std::lock_guard lock(Mutex);
        // Raised on the caller's side rather than when the worker applies the commit, so older
        // snapshots are stale immediately.
        generation = ++Generation;
    }
    Send(CCommitCommand{planets, stepCount, elapsedTime, generation});
}

bool CSimulationRunner::StartTick()
{
    {
        std::lock_guard lock(Mutex);
        // Only one tick at a time: a request while one runs is refused and leaves the flags
        // unchanged.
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
    // Set only during a tick and cleared at its end, so a stop never carries over into the next
    // tick.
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

std::unique_ptr<CSceneSnapshot> CSimulationRunner::TakeSnapshot()
{
    std::lock_guard lock(Mutex);
    if (Newest && Newest->Generation != Generation)
        Newest.reset();
    return std::move(Newest);
}

void CSimulationRunner::Run()
{
    for (;;) {
        {
            std::unique_lock lock(Mutex);
            WorkArrived.wait(lock, [this] { return Quitting || TickRequested || !Commands.empty(); });
            if (Quitting)
                return;
        }
        // The result is ignored here: outside a tick there are no steps to end.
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
        // The stop flag is read in the same lock as the swap, so a stop requested before these
        // commands is seen together with them.
        stop = StopRequested || Quitting;
    }
    for (CCommand& command : commands)
        Apply(command);
    // A false result ends the tick on a stop, a quit, or a commit among these commands that
    // changed the scene's generation.
    return !stop && SceneGeneration == tickGeneration;
}

void CSimulationRunner::Apply(CCommand& command)
{
    if (auto* settings = std::get_if<CSettingsCommand>(&command)) {
        Scene.SimulationSettings = settings->Simulation;
        Scene.DrawingSettings = settings->Drawing;
    } else if (auto* commit = std::get_if<CCommitCommand>(&command)) {
        Scene.Planets = std::move(commit->Planets);
        // New planets: the integrator starts afresh, and so do its counts.
        Scene.Simulation.ResetCounters();
        Scene.Simulation.StepCount = commit->StepCount;
        Scene.Simulation.ElapsedTime = commit->ElapsedTime;
        Scene.CommitPlanets();
        SceneGeneration = commit->Generation;
    }
}

void CSimulationRunner::RunTick()
{
    const std::uint64_t generation = SceneGeneration;
    auto published = std::chrono::steady_clock::now();
    Scene.RunTickSteps([&] {
        if (!ApplyCommands(generation))
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now - published >= SnapshotInterval) {
            Publish(false);
            published = now;
        }
        return true;
    });
    // A tick that a commit cut short shows nothing: the user
    // already sees the new scene.
    if (SceneGeneration == generation)
        Publish(true);
    {
        std::lock_guard lock(Mutex);
        Ticking = false;
        StopRequested = false;
    }
    TickEnded.notify_all();
}

void CSimulationRunner::Publish(bool tickEnded)
{
    std::unique_ptr<CSceneSnapshot> untaken;
    {
        std::lock_guard lock(Mutex);
        // While the user interface has not taken the last one, the picture
        // would not move anyway; the end of a tick is added to it.
        if (Newest && !tickEnded)
            return;
        untaken = std::move(Newest);
    }

    const CPlanetArray& planets = Scene.Planets;
    const std::size_t limit = Scene.Simulation.HistoryLimit;
    // Unsigned subtraction gives the steps since the last published state, e.g. 5030 − 5000 = 30
    // new points per moving planet.
    const std::uint32_t steps =
        static_cast<std::uint32_t>(Scene.Simulation.StepCount) - static_cast<std::uint32_t>(Published.StepCount);
    // Beyond the trail bound, the new points alone would be more than the
    // trails hold.
    const std::size_t untakenSteps = untaken && !untaken->Whole ? untaken->NewPointsPerPlanet : 0;
    auto snapshot = std::make_unique<CSceneSnapshot>();
    // With a bound of 1250, an untaken delta of 1000 points and 300 new steps make 1300, so the
    // snapshot goes whole.
    snapshot->Whole = Published.Generation != SceneGeneration ||
                      Published.PlanetCount != planets.GetSize() || Published.HistoryLimit != limit ||
                      (limit > 0 && untakenSteps + steps > limit);
    if (snapshot->Whole) {
        snapshot->Planets = planets;
    } else {
        snapshot->NewPointsPerPlanet = steps;
        snapshot->Motions.reserve(planets.GetSize());
        for (const CPlanet& planet : planets) {
            snapshot->Motions.push_back({planet.Velocity, planet.Acceleration});
            if (planet.Locked)
                continue;
            const CVector3Array& history = planet.PositionHistory;
            // Each step added one history entry, so the last `steps` entries are the new points,
            // oldest first.
            for (std::size_t k = history.GetSize() - steps; k < history.GetSize(); ++k)
                snapshot->NewPositions.push_back(history[k]);
        }
    }
    snapshot->StepCount = Scene.Simulation.StepCount;
    snapshot->ElapsedTime = Scene.Simulation.ElapsedTime;
    snapshot->FloorStepCount = Scene.Simulation.FloorStepCount;
    snapshot->Generation = SceneGeneration;
    snapshot->TickEnded = tickEnded;
    snapshot->NonFinite = Scene.Simulation.NonFinite;
    // This is recorded even when the snapshot is merged into an untaken one, because the next
    // delta counts from this state.
    Published = {SceneGeneration, Scene.Simulation.StepCount, planets.GetSize(), limit};
    // A whole snapshot stands on its own; a delta needs the one before it,
    // of the same generation then.
    if (untaken && !snapshot->Whole) {
        // An untaken whole snapshot applies the delta to its own planets, while an untaken delta
        // joins each planet's points with the new ones.
        untaken->Append(*snapshot);
        snapshot = std::move(untaken);
    }

    std::lock_guard lock(Mutex);
    // A whole snapshot replaces any untaken one, which it makes unnecessary.
    Newest = std::move(snapshot);
}
