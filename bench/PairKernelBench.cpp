// The engine's pair kernel against the reference kernel of the same
// arithmetic (ReferencePairKernel.*) and against the floor the square-root
// and division unit sets, on every SIMD target this processor runs. One
// off-diagonal tile in the first-level cache, one thread.
//
// The machine is shared and its clock moves with the load, so each
// iteration runs all of them back to back, and each keeps its fastest run
// (the others were interrupted). Counters, in core cycles per pair (the time
// stamp counter scaled by the core clock, itself measured by a chain of
// dependent additions, since the machine may count no cycles for perf):
//   engine       SumPairTile, inverse square, no touching list
//   engine+list  the same with the touching list asked for (as collisions do)
//   reference    the reference kernel
//   floor        one square root and one division per pair, nothing else
//   engine/ref   the reference's cycles over the engine's: the engine's share
//                of what the processor reaches
// BM_PowerKernel: exponent 1.7 (SLEEF's power), for the record.
//
// Argument: the target's position in hwy::SupportedAndGeneratedTargets().

#include "ReferencePairKernel.h"

#include "sim/PairSums.h"

#include <benchmark/benchmark.h>
#include <hwy/targets.h>
#include <x86intrin.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::size_t TileSide = 512;
constexpr double PairsPerTile = static_cast<double>(TileSide * TileSide);

// The fastest of the runs of one piece of work, in ticks.
struct CFastest
{
    std::uint64_t Ticks = ~std::uint64_t{0};

    template <class Work>
    void Time(const Work& work)
    {
        const std::uint64_t start = __rdtsc();
        work();
        Ticks = std::min<std::uint64_t>(Ticks, __rdtsc() - start);
    }
};

// Core cycles in a run of dependent additions, one a cycle.
constexpr std::uint64_t ClockRounds = 20'000;
void AddChain()
{
    std::uint64_t value = 0;
    for (std::uint64_t round = 0; round < ClockRounds; ++round)
        asm volatile("add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\t"
                     "add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0"
                     : "+r"(value));
    benchmark::DoNotOptimize(value);
}

// Two blocks of planets scattered in a cube, none touching.
struct CTileScene
{
    CPairBodyArrays Bodies;
    CAlignedDoubles Sums = CAlignedDoubles(12 * 2 * TileSide, 0.0); // two kernels' row and column sums
    CPairTile Tile{0, TileSide, TileSide, 2 * TileSide};
    std::vector<CTouchingPair> Touching;

    CTileScene()
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
        std::uniform_real_distribution<double> mass(0.1, 10.0);
        Bodies.Resize(2 * TileSide);
        for (std::size_t i = 0; i < 2 * TileSide; ++i)
            Bodies.Set(i, CVector3(coordinate(random), coordinate(random), coordinate(random)), mass(random), 0.0);
    }
    CPairSumArrays Sums3(std::size_t which)
    {
        double* base = Sums.data() + which * 3 * 2 * TileSide;
        return CPairSumArrays{base, base + 2 * TileSide, base + 4 * TileSide};
    }
    void Engine(const CPairLaw& law, bool listTouching)
    {
        Touching.clear();
        orbivista::SumPairTile(Bodies.View(), law, Tile, Sums3(0), Sums3(1), listTouching ? &Touching : nullptr);
    }
    void Reference() { orbivista_reference::ReferencePairTile(Bodies.View(), 1.0, Tile, Sums3(2), Sums3(3)); }
    // Whether the two kernels' last sums are the same doubles, as they must be.
    bool Agree() const { return std::equal(Sums.begin(), Sums.begin() + 6 * 2 * TileSide, Sums.begin() + 6 * 2 * TileSide); }
};

// Selects the target for the run and names it; false when there is none.
bool SelectTarget(benchmark::State& state)
{
    const std::vector<std::int64_t> targets = hwy::SupportedAndGeneratedTargets();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (index >= targets.size()) {
        state.SkipWithError("no such target");
        return false;
    }
    hwy::SetSupportedTargetsForTest(targets[index]);
    state.SetLabel(hwy::TargetName(targets[index]));
    return true;
}

void BM_PairKernel(benchmark::State& state)
{
    if (!SelectTarget(state))
        return;
    CTileScene scene;
    constexpr std::size_t FloorRounds = 2048;
    std::size_t floorLanes = 0;
    double sink = 0.0;
    CFastest clock, engine, engineWithList, reference, floor;
    for (auto _ : state) {
        clock.Time(AddChain);
        engine.Time([&] { scene.Engine(CPairLaw{}, false); });
        engineWithList.Time([&] { scene.Engine(CPairLaw{}, true); });
        reference.Time([&] { scene.Reference(); });
        floor.Time([&] { floorLanes = orbivista_reference::SquareRootsAndDivisions(FloorRounds, sink); });
    }
    benchmark::DoNotOptimize(sink);
    hwy::SetSupportedTargetsForTest(0);
    if (!scene.Agree())
        state.SkipWithError("the engine and the reference kernel sum to different doubles");
    const double cyclesPerTick = 8.0 * ClockRounds / static_cast<double>(clock.Ticks);
    const auto perPair = [&](const CFastest& fastest, double pairs) {
        return static_cast<double>(fastest.Ticks) * cyclesPerTick / pairs;
    };
    state.counters["engine"] = perPair(engine, PairsPerTile);
    state.counters["engine+list"] = perPair(engineWithList, PairsPerTile);
    state.counters["reference"] = perPair(reference, PairsPerTile);
    state.counters["floor"] = perPair(floor, static_cast<double>(floorLanes));
    state.counters["engine/ref"] = static_cast<double>(reference.Ticks) / static_cast<double>(engine.Ticks);
}

void BM_PowerKernel(benchmark::State& state)
{
    if (!SelectTarget(state))
        return;
    CTileScene scene;
    CFastest clock, power;
    for (auto _ : state) {
        clock.Time(AddChain);
        power.Time([&] { scene.Engine(CPairLaw{1.0, 1.7, CTouchTest{}}, false); });
    }
    hwy::SetSupportedTargetsForTest(0);
    const double cyclesPerTick = 8.0 * ClockRounds / static_cast<double>(clock.Ticks);
    state.counters["engine"] = static_cast<double>(power.Ticks) * cyclesPerTick / PairsPerTile;
}

void Targets(benchmark::internal::Benchmark* bench)
{
    const auto count = static_cast<std::int64_t>(hwy::SupportedAndGeneratedTargets().size());
    for (std::int64_t target = 0; target < count; ++target)
        bench->Arg(target);
    bench->ArgName("target");
}

} // namespace

BENCHMARK(BM_PairKernel)->Apply(Targets);
BENCHMARK(BM_PowerKernel)->Apply(Targets);
