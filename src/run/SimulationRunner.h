#pragma once

#include "doc/LiveScene.h"
#include "run/SceneSnapshot.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

// Runs the animation's ticks on a simulation thread of its own, so that a
// tick that takes seconds never holds up the window.
//
// The thread owns its own live scene. The user interface sends it commands,
// which it applies between steps in the order they were sent, asks for one
// tick at a time, and takes the newest snapshot of what it computed.
// Every commit (a reset is one) starts a new generation: a tick of an older
// generation ends at its next step and nothing it computed is shown any more.
class CSimulationRunner
{
public:
    // While a tick runs, a snapshot is published at most this often.
    explicit CSimulationRunner(std::chrono::milliseconds snapshotInterval = std::chrono::milliseconds(30));
    ~CSimulationRunner();
    CSimulationRunner(const CSimulationRunner&) = delete;
    CSimulationRunner& operator=(const CSimulationRunner&) = delete;

    // The records stepping reads, from the next step on.
    void SetSettings(const CSimulationSettings& simulation, const CDrawingSettings& drawing);
    // The planets and counters as the user sees them become the thread's,
    // and the planets its start state: after an edit, a load, or a reset
    // (the start planets at step 0).
    void CommitPlanets(const CPlanetArray& planets, std::int32_t stepCount, double elapsedTime);

    // Starts a tick unless one is running: a tick never waits behind
    // another. Returns whether it started.
    bool StartTick();
    // Ends the running tick after its current step; its snapshot shows
    // where it stopped.
    void StopTick();
    bool IsTicking() const;
    // Until the tick asked for has ended.
    void WaitForTick() const;

    // The newest snapshot of the current generation, handed over once;
    // null when there is none.
    std::unique_ptr<CSceneSnapshot> TakeSnapshot();

private:
    struct CSettingsCommand {
        CSimulationSettings Simulation;
        CDrawingSettings Drawing;
    };
    struct CCommitCommand {
        CPlanetArray Planets;
        std::int32_t StepCount;
        double ElapsedTime;
        std::uint64_t Generation;
    };
    using CCommand = std::variant<CSettingsCommand, CCommitCommand>;

    const std::chrono::milliseconds SnapshotInterval;

    // Shared between the two threads, under Mutex.
    mutable std::mutex Mutex;
    std::condition_variable WorkArrived;
    mutable std::condition_variable TickEnded;
    std::deque<CCommand> Commands;
    std::uint64_t Generation = 0;
    bool TickRequested = false;
    bool Ticking = false;
    bool StopRequested = false;
    bool Quitting = false;
    std::unique_ptr<CSceneSnapshot> Newest;

    // The simulation thread's alone.
    CLiveScene Scene;
    std::uint64_t SceneGeneration = 0;
    // The scene as of the last snapshot published, which the next one
    // brings up to date.
    struct CPublished {
        std::uint64_t Generation;
        std::int32_t StepCount;
        std::size_t PlanetCount;
        std::size_t HistoryLimit;
    };
    // No generation is this: the first snapshot is whole.
    CPublished Published{~std::uint64_t{0}, 0, 0, 0};

    std::thread Thread;

    void Send(CCommand command);
    void Run();
    // Applies the commands sent so far; returns whether the tick may go on.
    bool ApplyCommands(std::uint64_t tickGeneration);
    void Apply(CCommand& command);
    void RunTick();
    void Publish(bool tickEnded);
};
