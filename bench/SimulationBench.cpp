// Stepping cost, reported as pair evaluations per second (each step makes
// count x (count - 1) of them).

#include "RandomScene.h"

#include "doc/LiveScene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int StepsBeforeRestart = 2000; // keeps the position histories bounded

double PairsPerStep(std::int64_t count)
{
    return static_cast<double>(count * (count - 1));
}

void StepBench(benchmark::State& state, std::int32_t collisionType)
{
    CLiveScene scene;
    scene.SimulationSettings.CollisionType = collisionType;
    scene.Planets = RandomPlanets(static_cast<std::size_t>(state.range(0)));
    scene.CommitPlanets();
    int sinceRestart = 0;
    for (auto _ : state) {
        scene.Simulation.Step(scene.SimulationSettings.Timestep);
        if (++sinceRestart == StepsBeforeRestart) {
            state.PauseTiming();
            scene.RestoreStartState();
            sinceRestart = 0;
            state.ResumeTiming();
        }
    }
    state.counters["pairs/s"] = benchmark::Counter(PairsPerStep(state.range(0)) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void BM_StepGhost(benchmark::State& state)
{
    StepBench(state, CollisionGhost);
}

void BM_StepElastic(benchmark::State& state)
{
    StepBench(state, CollisionElastic);
}

void BM_ComputeAccelerations(benchmark::State& state)
{
    CLiveScene scene;
    scene.Planets = RandomPlanets(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Simulation.ComputeAccelerations());
    state.counters["pairs/s"] = benchmark::Counter(PairsPerStep(state.range(0)) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_StepGhost)->Arg(3)->Arg(30)->Arg(300)->Arg(1000);
BENCHMARK(BM_StepElastic)->Arg(3)->Arg(30)->Arg(300)->Arg(1000);
BENCHMARK(BM_ComputeAccelerations)->Arg(3)->Arg(30)->Arg(300)->Arg(1000);
