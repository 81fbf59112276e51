// The cost of the diagnostics (energies, momenta, centre of mass), to be set
// against one step of the same scene (BM_StepGhost in SimulationBench.cpp).

#include "RandomScene.h"

#include "run/LiveScene.h"
#include "sim/Diagnostics.h"

#include <benchmark/benchmark.h>

namespace {

// range(0): planets; range(1): distance exponent in tenths (20: the
// inverse-square law, which needs no general power).
void BM_Diagnostics(benchmark::State& state)
{
    CLiveScene scene;
    scene.SimulationSettings.DistanceExponent = static_cast<double>(state.range(1)) / 10.0;
    scene.Planets = RandomPlanets(static_cast<std::size_t>(state.range(0)));
    scene.PrepareEngine();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDiagnostics(scene.Simulation));
}

} // namespace

BENCHMARK(BM_Diagnostics)->Args({300, 20})->Args({1000, 20})->Args({1000, 25});
