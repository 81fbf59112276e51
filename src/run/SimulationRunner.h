#pragma once

#include "run/LiveScene.h"
#include "run/SceneSnapshot.h"
#include "run/SnapshotBuilder.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

// Runs the animation's ticks on a simulation thread of its own, so that a
// tick that takes seconds never holds up the window; everything that sums
// pairs (accelerations after a commit, the diagnostics) happens there too.
//
// The thread owns its own live scene. The user interface sends it commands,
// which it applies between steps in the order they were sent, asks for one
// tick at a time, and takes the snapshots of what it computed, each of which
// brings the user interface's planets on from where the one before left
// them. Every commit (a reset is one) starts a new generation: a tick of an
// older generation ends at its next step and nothing it computed is shown
// any more.
//
// What crosses between the threads: commands and diagnostics requests (by
// value, under the mutex) one way, finished snapshots (never touched by the
// simulation thread once published) the other way.
class CSimulationRunner
{
public:
    // While a tick runs, a snapshot is published at most every
    // snapshotInterval. `published` runs on the simulation thread when
    // snapshots wait where there were none: it may only pass a note to the
    // user interface's thread, which then takes them.
    explicit CSimulationRunner(std::chrono::milliseconds snapshotInterval = std::chrono::milliseconds(30),
                               std::function<void()> published = {});
    ~CSimulationRunner();
    CSimulationRunner(const CSimulationRunner&) = delete;
    CSimulationRunner& operator=(const CSimulationRunner&) = delete;

    // The records stepping reads, and the memory the user interface's
    // trails may take, from the next step on.
    void SetSettings(const CSimulationSettings& simulation, const CDrawingSettings& drawing,
                     std::size_t trailMemoryBudget = DefaultTrailMemoryBudget);
    // The planets and counters as the user sees them become the thread's,
    // and the planets its start state: after an edit, a load, or a reset
    // (the start planets at step 0). A snapshot with their accelerations
    // follows.
    void CommitPlanets(const CPlanetArray& planets, std::int32_t stepCount, double elapsedTime);

    // Starts a tick unless one is running: a tick never waits behind
    // another. Returns whether it started.
    bool StartTick();
    // Ends the running tick after its current step; its last snapshot shows
    // where it stopped.
    void StopTick();
    bool IsTicking() const;
    // Until the tick asked for has ended.
    void WaitForTick() const;
    // Until the thread has applied every command, answered every request and
    // ended every tick asked for so far.
    void WaitUntilIdle() const;

    // The diagnostics of the run as it stands once the commands sent before
    // are applied; they come with a snapshot, between two steps of a running
    // tick. With start planets, their total energy too. A commit sent before
    // the answer comes makes it one of an older generation.
    void RequestDiagnostics(std::optional<CPlanetArray> startPlanets = std::nullopt);

    // The snapshots of the current generation published and not yet taken,
    // oldest first; to be applied in that order.
    std::vector<std::unique_ptr<const CSceneSnapshot>> TakeSnapshots();

private:
    struct CSettingsCommand {
        CSimulationSettings Simulation;
        CDrawingSettings Drawing;
        std::size_t TrailMemoryBudget;
    };
    struct CCommitCommand {
        CPlanetArray Planets;
        std::int32_t StepCount;
        double ElapsedTime;
        std::uint64_t Generation;
    };
    struct CDiagnosticsCommand {
        std::optional<CPlanetArray> StartPlanets;
    };
    using CCommand = std::variant<CSettingsCommand, CCommitCommand, CDiagnosticsCommand>;

    const std::chrono::milliseconds SnapshotInterval;
    const std::function<void()> Published;

    // Shared between the two threads, under Mutex.
    mutable std::mutex Mutex;
    std::condition_variable WorkArrived;
    mutable std::condition_variable TickEnded;
    mutable std::condition_variable WentIdle;
    std::deque<CCommand> Commands;
    std::uint64_t Generation = 0;
    bool TickRequested = false;
    bool Ticking = false;
    bool StopRequested = false;
    bool Quitting = false;
    // The thread is doing what it was asked (not waiting for work).
    bool Working = false;
    std::deque<std::unique_ptr<const CSceneSnapshot>> Untaken;

    // The simulation thread's alone.
    CLiveScene Scene;
    std::uint64_t SceneGeneration = 0;
    CSnapshotBuilder Builder;
    std::optional<CRunDiagnostics> DiagnosticsToPublish;

    std::thread Thread;

    void Send(CCommand command);
    void Run();
    // Applies the commands sent so far; returns whether the tick may go on.
    bool ApplyCommands(std::uint64_t tickGeneration);
    void Apply(CSettingsCommand& settings);
    void Apply(CCommitCommand& commit);
    void Apply(CDiagnosticsCommand& request);
    void RunTick();
    // Hands what the builder gathered over as a snapshot: always when
    // `due`, otherwise only when the user interface has taken the last one.
    // The planets' motions go with it after steps, or when the
    // accelerations were refreshed without one.
    void Publish(bool due, bool tickEnded = false, bool accelerationsRefreshed = false);
};
