// Stepping cost, reported as ordered pair evaluations per second: each step
// accounts for count x (count - 1) of them, the measure of the scalar loop
// that evaluated every ordered pair on its own. Wall-clock time, since the
// steps run on several threads.
//
// Arguments: planet count, threads, distance exponent x 10.

#include "RandomScene.h"

#include "doc/LiveScene.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int StepsBeforeRestart = 2000;
constexpr double SceneSide = 200.0; // RandomPlanets' cube

double PairsPerStep(std::int64_t count)
{
    return static_cast<double>(count * (count - 1));
}

// Radii at which about one planet in a thousand touches another at the
// start (pairs within 2r: count^2 / 2 x the sphere of radius 2r over the
// cube), so that collisions keep happening while the count stays about the
// same.
double CollidingRadius(std::size_t count)
{
    const double cube = SceneSide * SceneSide * SceneSide;
    const double sphereOfTwoRadii = cube / (500.0 * static_cast<double>(count));
    return 0.5 * std::cbrt(sphereOfTwoRadii * 3.0 / (4.0 * 3.141592653589793));
}

// The steps after a start or restart that settle the planets touching at
// the start; they are not timed.
void SettleCollisions(CLiveScene& scene)
{
    for (int step = 0; step < 3; ++step)
        scene.RunStep();
}

void StepBench(benchmark::State& state, ECollisionType collisionType)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    CLiveScene scene;
    scene.SimulationSettings.CollisionType = collisionType;
    scene.SimulationSettings.DistanceExponent = static_cast<double>(state.range(2)) / 10.0;
    scene.SimulationSettings.CollisionsUseTrueRadii = true;
    scene.Simulation.SetThreadCount(static_cast<unsigned>(state.range(1)));
    scene.Planets = RandomPlanets(count);
    if (collisionType != ECollisionType::Ghost)
        for (CPlanet& planet : scene.Planets)
            planet.Radius = CollidingRadius(count);
    scene.CommitPlanets();
    SettleCollisions(scene);
    int sinceRestart = 0;
    for (auto _ : state) {
        scene.RunStep();
        if (++sinceRestart == StepsBeforeRestart) {
            state.PauseTiming();
            scene.RestoreStartState();
            SettleCollisions(scene);
            sinceRestart = 0;
            state.ResumeTiming();
        }
    }
    state.counters["pairs/s"] =
        benchmark::Counter(PairsPerStep(state.range(0)) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    state.counters["planets"] = static_cast<double>(scene.Planets.GetSize()); // at the end
}

void BM_StepGhost(benchmark::State& state)
{
    StepBench(state, ECollisionType::Ghost);
}

void BM_StepElastic(benchmark::State& state)
{
    StepBench(state, ECollisionType::Elastic);
}

void BM_StepInelastic(benchmark::State& state)
{
    StepBench(state, ECollisionType::Inelastic);
}

void StepArguments(benchmark::internal::Benchmark* bench, std::initializer_list<std::int64_t> exponents)
{
    for (std::int64_t exponent : exponents)
        for (std::int64_t threads : {1, 2})
            for (std::int64_t count : {100, 1000, 2000, 4000, 10000})
                bench->Args({count, threads, exponent});
    bench->ArgNames({"planets", "threads", "exponent10"})->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_StepGhost)->Apply([](benchmark::internal::Benchmark* b) { StepArguments(b, {20, 17}); });
BENCHMARK(BM_StepElastic)->Apply([](benchmark::internal::Benchmark* b) { StepArguments(b, {20}); });
BENCHMARK(BM_StepInelastic)->Apply([](benchmark::internal::Benchmark* b) { StepArguments(b, {20}); });
