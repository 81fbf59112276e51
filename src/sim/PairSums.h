#pragma once

#include "sim/ForceMethod.h"
#include "sim/PairKernel.h"
#include "sim/Vector3.h"

#include <cstddef>
#include <new>
#include <vector>

class CWorkerPool;

// Memory on cache-line boundaries, where the kernel's widest vectors load
// and store whole lines instead of pieces of two.
template <class T>
struct CCacheLineAllocator
{
    using value_type = T;
    static constexpr std::align_val_t Alignment{64};

    CCacheLineAllocator() = default;
    template <class U>
    CCacheLineAllocator(const CCacheLineAllocator<U>&)
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), Alignment)); }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, Alignment); }
    bool operator==(const CCacheLineAllocator&) const = default;
};

using CAlignedDoubles = std::vector<double, CCacheLineAllocator<double>>;

// Planets gathered into the plain arrays of the pair kernel.
class CPairBodyArrays
{
public:
    void Resize(std::size_t count);
    void Set(std::size_t index, const CVector3& position, double mass, double touchRadius);
    CPairBodies View() const;

private:
    std::size_t Count = 0;
    CAlignedDoubles X, Y, Z, Mass, TouchRadius;
};

// All accelerations of a step, pair by pair (the exact force method), spread
// over worker threads.
//
// The planets are cut into blocks of a size that depends only on their
// number; a tile of two blocks is one task. Each tile writes the sums of its
// rows and of its columns into slots of its own, and the slots of each planet
// are added in block order. Which thread runs which tile therefore changes
// nothing: the results are the same doubles for any number of threads.
class CPairSums : public IForceMethod
{
public:
    // accelerations[i] = the sum of the pair terms on planet i.
    void Compute(const CPairBodies& bodies, const CPairLaw& law, CWorkerPool& pool,
                 std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching) override;
    void FindTouching(const CPairBodies& bodies, const CTouchTest& test, CWorkerPool& pool,
                      std::vector<CTouchingPair>& touching) override;

private:
    std::size_t PlannedCount = 0;
    std::size_t PaddedCount = 0;
    std::size_t BlockSize = 0;
    std::size_t BlockCount = 0;
    std::vector<CPairTile> Tiles;
    CAlignedDoubles Slots; // x, y, z sums of each block on each planet
    std::vector<std::vector<CTouchingPair>> TileTouching;

    void Plan(std::size_t count);
    CPairSumArrays Slot(std::size_t block);
    void RunTile(std::size_t tileIndex, const CPairBodies& bodies, const CPairLaw& law, bool findTouching);
    void AddSlots(std::size_t count, std::vector<CVector3>& accelerations) const;
    // Runs task(tile) for every tile, on the pool when that pays.
    template <class Task>
    void ForEachTile(std::size_t count, CWorkerPool& pool, const Task& task);
    void CollectTouching(std::vector<CTouchingPair>& touching) const;
};
