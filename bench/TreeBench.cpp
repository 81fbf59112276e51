// The tree force method on 10 000, 50 000 and 100 000 planets (a uniform
// ball and a disk around a heavy core), two threads, opening angle 0.5,
// beside the exact pair sums of the same planets measured in the same run.
//
// Time: the tree's force call (build, moments, walk), wall clock. Counters:
//   exact s      one exact force call, wall clock
//   exact/tree   how many tree calls fit in one exact call
//   cpu s        the tree call's processor time over both threads (on a
//                busy machine a truer measure than the wall clock)
//   rms, p999    the relative error of the accelerations against the exact
//                sums: RMS and 99.9th percentile over the planets
//
// Arguments: planet count, scene (0 ball, 1 disk), opening angle x 100.

#include "TreeScenes.h"

#include "sim/TreeForces.h"
#include "sim/WorkerPool.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

constexpr unsigned Threads = 2;

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

double ProcessSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void BM_TreeForces(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const ETreeScene scene = state.range(1) == 0 ? ETreeScene::UniformBall : ETreeScene::HeavyCoreDisk;
    const double angle = static_cast<double>(state.range(2)) / 100.0;
    const CPairBodyArrays bodies = MakeTreeScene(scene, count);
    const CPairLaw law{1.0, 2.0, CTouchTest{}};
    CWorkerPool pool(Threads);
    CTreeForces tree;
    tree.SetOpeningAngle(angle);
    std::vector<CVector3> accelerations;
    double processSeconds = 0.0, treeSeconds = 0.0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        tree.Compute(bodies.View(), law, pool, accelerations, nullptr);
        treeSeconds += Seconds(std::chrono::steady_clock::now() - wallStart);
        processSeconds += ProcessSeconds() - start;
    }

    CPairSums exact;
    std::vector<CVector3> exactAccelerations;
    const auto start = std::chrono::steady_clock::now();
    exact.Compute(bodies.View(), law, pool, exactAccelerations, nullptr);
    const double exactSeconds = Seconds(std::chrono::steady_clock::now() - start);

    std::vector<double> relative;
    double squares = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        relative.push_back((accelerations[i] - exactAccelerations[i]).Length() / exactAccelerations[i].Length());
        squares += relative.back() * relative.back();
    }
    std::sort(relative.begin(), relative.end());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["exact s"] = exactSeconds;
    state.counters["exact/tree"] = exactSeconds * iterations / treeSeconds;
    state.counters["cpu s"] = processSeconds / iterations;
    state.counters["rms"] = std::sqrt(squares / static_cast<double>(count));
    state.counters["p999"] = relative[static_cast<std::size_t>(0.999 * static_cast<double>(count - 1))];
    state.SetLabel(TreeSceneName(scene));
}

} // namespace

BENCHMARK(BM_TreeForces)
    ->ArgsProduct({{10000, 50000, 100000}, {0, 1}, {50}})
    ->Args({100000, 0, 70})
    ->ArgNames({"planets", "scene", "angle100"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
