// The simulation thread: how long Stop takes to end a running tick (at most
// what remains of the step in progress), and what a tick costs on the
// thread, snapshot included, against the same tick run in place.
//
// Argument: planet count.

#include "RandomScene.h"

#include "run/LiveScene.h"
#include "run/SimulationRunner.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

void StartTicks(CSimulationRunner& runner, std::size_t count, double speed)
{
    CSimulationSettings settings;
    settings.AnimationSpeed = speed;
    settings.MaxSimulationSteps = 1 << 30;
    runner.SetSettings(settings, CDrawingSettings());
    runner.CommitPlanets(RandomPlanets(count), 0, 0.0);
}

// From Stop to the simulation thread standing still and its snapshot taken,
// with a tick of many seconds caught somewhere in a step.
void BM_StopLatency(benchmark::State& state)
{
    CSimulationRunner runner;
    StartTicks(runner, static_cast<std::size_t>(state.range(0)), 1e9);
    for (auto _ : state) {
        state.PauseTiming();
        runner.StartTick();
        std::this_thread::sleep_for(50ms);
        state.ResumeTiming();
        runner.StopTick();
        runner.WaitForTick();
        benchmark::DoNotOptimize(runner.TakeSnapshot());
    }
}
BENCHMARK(BM_StopLatency)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One tick of one step on the thread, handed back as a snapshot.
void BM_TickOnThread(benchmark::State& state)
{
    CSimulationRunner runner;
    StartTicks(runner, static_cast<std::size_t>(state.range(0)), 1.0);
    for (auto _ : state) {
        runner.StartTick();
        runner.WaitForTick();
        benchmark::DoNotOptimize(runner.TakeSnapshot());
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

} // namespace
