/*
 * Computes every planet's acceleration by cutting the planets into blocks and treating each pair
 * of blocks (a tile) as one task. Plan must run before any tile, and both Compute and FindTouching
 * call it first; it fixes the blocks, tiles and slot memory for a planet count and keeps them
 * while that count stays the same. Each tile writes only into its own parts of the slots. AddSlots
 * then adds each planet's slots in block order, and CollectTouching joins the touching pairs in
 * tile order.
 */
#include "sim/PairSums.h"

#include "sim/WorkerPool.h"

#include <algorithm>

namespace {

// A tile of two such blocks keeps its planets and column sums in the
// processor's first-level cache.
constexpr std::size_t MinimumBlockSize = 512;
// More blocks would cost more slot memory (blocks x planets x 3 doubles)
// than the finer work split is worth.
constexpr std::size_t MostBlocks = 32;
// Below this many planets a step is over before worker threads could help.
constexpr std::size_t FewestPlanetsForThreads = 768;

std::size_t RoundUp(std::size_t value, std::size_t multiple)
{
    // For example, RoundUp(1000, 8) = 1007 / 8 * 8 = 1000, and RoundUp(1001, 8) = 1008.
    return (value + multiple - 1) / multiple * multiple;
}

} // namespace

void CPairBodyArrays::Resize(std::size_t count)
{
    Count = count;
    // The padding stays zero beyond count, so the kernel's full vectors read only zeros past the
    // last planet.
    const std::size_t padded = RoundUp(count, PairLaneGroup);
    for (CAlignedDoubles* array : {&X, &Y, &Z, &Mass, &TouchRadius})
        array->assign(padded, 0.0);
}

void CPairBodyArrays::Set(std::size_t index, const CVector3& position, double mass, double touchRadius)
{
    X[index] = position.x;
    Y[index] = position.y;
    Z[index] = position.z;
    Mass[index] = mass;
    TouchRadius[index] = touchRadius;
}

CPairBodies CPairBodyArrays::View() const
{
    return CPairBodies{X.data(), Y.data(), Z.data(), Mass.data(), TouchRadius.data(), Count};
}

void CPairSums::Plan(std::size_t count)
{
    // Tiles is never empty after a plan (a count of 0 still gives one empty diagonal tile), so an
    // empty Tiles means no plan has run yet.
    if (count == PlannedCount && !Tiles.empty())
        return;
    PlannedCount = count;
    PaddedCount = RoundUp(count, PairLaneGroup);
    // For example, 1000 planets give (1000 + 31) / 32 = 32, rounded to 32 and raised to 512, so
    // BlockCount = 2. That makes three tiles: one full tile of rows 0–512 against columns
    // 512–1000, then two diagonal tiles.
    BlockSize = std::max(MinimumBlockSize, RoundUp((count + MostBlocks - 1) / MostBlocks, PairLaneGroup));
    BlockCount = std::max<std::size_t>(1, (count + BlockSize - 1) / BlockSize);
    Tiles.clear();
    const auto begin = [&](std::size_t block) { return block * BlockSize; };
    const auto end = [&](std::size_t block) { return std::min(count, (block + 1) * BlockSize); };
    // The full tiles first, so that the half-full diagonal ones even out the
    // threads' shares at the end.
    for (std::size_t row = 0; row < BlockCount; ++row)
        for (std::size_t column = row + 1; column < BlockCount; ++column)
            Tiles.push_back(CPairTile{begin(row), end(row), begin(column), end(column)});
    for (std::size_t block = 0; block < BlockCount; ++block)
        Tiles.push_back(CPairTile{begin(block), end(block), begin(block), end(block)});
    // The memory is axis-major: every block's x sums, then every block's y sums, then every
    // block's z sums, each PaddedCount long.
    Slots.assign(3 * BlockCount * PaddedCount, 0.0);
    TileTouching.resize(Tiles.size());
}

CPairSumArrays CPairSums::Slot(std::size_t block)
{
    double* x = Slots.data() + block * PaddedCount;
    const std::size_t axis = BlockCount * PaddedCount;
    return CPairSumArrays{x, x + axis, x + 2 * axis};
}

void CPairSums::RunTile(std::size_t tileIndex, const CPairBodies& bodies, const CPairLaw& law, bool findTouching)
{
    const CPairTile& tile = Tiles[tileIndex];
    std::vector<CTouchingPair>& touching = TileTouching[tileIndex];
    touching.clear();
    // The rows' sums go to the slot of the columns' block, and back.
    orbivista::SumPairTile(bodies, law, tile, Slot(tile.ColumnBegin / BlockSize), Slot(tile.RowBegin / BlockSize),
                findTouching ? &touching : nullptr);
}

void CPairSums::AddSlots(std::size_t count, std::vector<CVector3>& accelerations) const
{
    // Every slot entry up to count is rewritten by some tile on each call, so the sum holds only
    // this step's terms.
    accelerations.assign(count, CVector3());
    const std::size_t axis = BlockCount * PaddedCount;
    for (std::size_t block = 0; block < BlockCount; ++block) {
        const double* x = Slots.data() + block * PaddedCount;
        for (std::size_t i = 0; i < count; ++i)
            accelerations[i] += CVector3(x[i], x[axis + i], x[2 * axis + i]);
    }
}

template <class Task>
void CPairSums::ForEachTile(std::size_t count, CWorkerPool& pool, const Task& task)
{
    // Both branches run the same tiles and fill the same slots, so the results do not depend on
    // which branch is taken.
    if (count >= FewestPlanetsForThreads && pool.GetThreadCount() > 1)
        pool.Run(Tiles.size(), task);
    else
        for (std::size_t tile = 0; tile < Tiles.size(); ++tile)
            task(tile);
}

void CPairSums::CollectTouching(std::vector<CTouchingPair>& touching) const
{
    touching.clear();
    // The pairs are joined in tile order, whatever the order in which threads finished their
    // tiles.
    for (const std::vector<CTouchingPair>& pairs : TileTouching)
        touching.insert(touching.end(), pairs.begin(), pairs.end());
}

void CPairSums::Compute(const CPairBodies& bodies, const CPairLaw& law, CWorkerPool& pool,
                        std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching)
{
    Plan(bodies.Count);
    const bool findTouching = touching != nullptr;
    ForEachTile(bodies.Count, pool, [&](std::size_t tile) { RunTile(tile, bodies, law, findTouching); });
    AddSlots(bodies.Count, accelerations);
    if (touching)
        CollectTouching(*touching);
}

void CPairSums::FindTouching(const CPairBodies& bodies, const CTouchTest& test, CWorkerPool& pool,
                             std::vector<CTouchingPair>& touching)
{
    Plan(bodies.Count);
    ForEachTile(bodies.Count, pool, [&](std::size_t tile) {
        // This is cleared here because, unlike RunTile, FindTouchingInTile only appends to the
        // list.
        TileTouching[tile].clear();
        orbivista::FindTouchingInTile(bodies, test, Tiles[tile], TileTouching[tile]);
    });
    CollectTouching(touching);
}
