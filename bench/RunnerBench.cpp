// The simulation thread: how long Stop takes to end a running tick (at most
// what remains of the step in progress), what a tick costs on the thread,
// snapshot included, against the same tick run in place, and the memory a
// long run under load takes.
//
// Argument: planet count.

#include "ProcessMemory.h"
#include "RandomScene.h"

#include "run/LiveScene.h"
#include "run/SimulationRunner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The user interface's side: its copy of the planets, brought on by the
// snapshots as the view does.
struct CShownRun {
    CSimulationRunner Runner;
    CSimulationSettings Settings;
    CDrawingSettings Drawing;
    CPlanetArray Planets;

    CShownRun(std::size_t count, double speed)
    {
        Settings.AnimationSpeed = speed;
        Settings.MaxSimulationSteps = 1 << 30;
        Runner.SetSettings(Settings, Drawing);
        Planets = RandomPlanets(count);
        Runner.CommitPlanets(Planets, 0, 0.0);
    }

    void ShowSnapshots()
    {
        const std::size_t kept = TrailPointsKept(Drawing, Planets.GetSize(), DefaultTrailMemoryBudget).Kept;
        for (const auto& snapshot : Runner.TakeSnapshots())
            snapshot->ApplyTo(Planets, kept);
    }
};

// From Stop to the simulation thread standing still and its snapshots shown,
// with a tick of many seconds caught somewhere in a step.
void BM_StopLatency(benchmark::State& state)
{
    CShownRun run(static_cast<std::size_t>(state.range(0)), 1e9);
    for (auto _ : state) {
        state.PauseTiming();
        run.ShowSnapshots();
        run.Runner.StartTick();
        std::this_thread::sleep_for(50ms);
        state.ResumeTiming();
        run.Runner.StopTick();
        run.Runner.WaitForTick();
        run.ShowSnapshots();
    }
}
BENCHMARK(BM_StopLatency)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tick of one step on the thread, handed back as a snapshot and shown.
void BM_TickOnThread(benchmark::State& state)
{
    CShownRun run(static_cast<std::size_t>(state.range(0)), 1.0);
    for (auto _ : state) {
        run.Runner.StartTick();
        run.Runner.WaitForTick();
        run.ShowSnapshots();
    }
}
BENCHMARK(BM_TickOnThread)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same tick run in place, as before the thread.
void BM_TickInPlace(benchmark::State& state)
{
    CLiveScene scene;
    scene.SimulationSettings.MaxSimulationSteps = 1 << 30;
    scene.Planets = RandomPlanets(static_cast<std::size_t>(state.range(0)));
    scene.CommitPlanets();
    scene.RefreshAccelerations();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.RunTickSteps());
}
BENCHMARK(BM_TickInPlace)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long the run under load goes on: ORBIVISTA_LOAD_SECONDS (30 unless
// given; an hour is 3600), in frames of 15 ms.
std::int64_t LoadFrames()
{
    const char* seconds = std::getenv("ORBIVISTA_LOAD_SECONDS");
    const long long chosen = seconds ? std::atoll(seconds) : 0;
    return (chosen > 0 ? chosen : 30) * 1000 / 15;
}

// Ticks of 200 steps as the view's timer asks for them, every 15 ms, the
// snapshots shown while they run; the growth of the resident memory against
// what the trails (501 points a planet) and the planets need, after a
// quarter of the run and at its end: the same when memory stays flat.
void BM_RunUnderLoad(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    ResetPeakMemory();
    const double before = StatusMegabytes("VmRSS");
    CShownRun run(count, 200.0);
    const std::int64_t quarter = state.max_iterations / 4;
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (++frame == quarter)
            state.counters["grown MB at 1/4"] = StatusMegabytes("VmRSS") - before;
        run.ShowSnapshots();
        if (!run.Runner.IsTicking())
            run.Runner.StartTick();
        std::this_thread::sleep_for(15ms);
    }
    run.Runner.StopTick();
    run.Runner.WaitForTick();
    run.ShowSnapshots();
    const double trails = static_cast<double>(count * 501 * sizeof(CVector3)) / (1 << 20);
    const double planets = static_cast<double>(count * sizeof(CPlanet)) / (1 << 20);
    state.counters["grown MB"] = StatusMegabytes("VmRSS") - before;
    state.counters["peak MB"] = StatusMegabytes("VmHWM") - before;
    state.counters["needed MB"] = trails + planets;
    const CVector3Array& history = run.Planets[0].PositionHistory;
    state.counters["steps"] = static_cast<double>(history.GetFirstIndex() + history.GetSize() - 1);
}
BENCHMARK(BM_RunUnderLoad)->Arg(4000)->Iterations(LoadFrames())->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
