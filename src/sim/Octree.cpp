#include "sim/Octree.h"

#include "sim/WorkerPool.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t CodeBits = COctree::DeepestLevel; // per coordinate
constexpr double Cells = 2097152.0;                        // 2^CodeBits

// Subtrees of at most this many planets are built (and later summed) as
// tasks of their own; above them the tree is built in the calling thread.
constexpr std::uint32_t SubtreePlanets = 2048;

// The 21 low bits of v moved to every third bit.
std::uint64_t SpreadBits(std::uint64_t v)
{
    v &= 0x1fffff;
    v = (v | v << 32) & 0x1f00000000ffffULL;
    v = (v | v << 16) & 0x1f0000ff0000ffULL;
    v = (v | v << 8) & 0x100f00f00f00f00fULL;
    v = (v | v << 4) & 0x10c30c30c30c30c3ULL;
    v = (v | v << 2) & 0x1249249249249249ULL;
    return v;
}

// The cell of a coordinate along one axis, 0 .. 2^21 - 1.
std::uint64_t Cell(double value, double low, double cellsPerLength)
{
    const double cell = (value - low) * cellsPerLength;
    if (!(cell > 0.0))
        return 0;
    return cell < Cells - 1.0 ? static_cast<std::uint64_t>(cell) : static_cast<std::uint64_t>(Cells - 1.0);
}

// The part of a code that names its cube at this level (the root's, level
// 0, is empty).
std::uint64_t OctantPrefix(std::uint64_t code, std::uint32_t level)
{
    return level == 0 ? 0 : code >> (3 * (CodeBits - level));
}

struct CKeyedPlanet
{
    std::uint64_t Code;
    std::uint32_t Planet;
    bool operator<(const CKeyedPlanet& other) const
    {
        return Code != other.Code ? Code < other.Code : Planet < other.Planet;
    }
};

// Emits the subtree of the planets [begin, end) of a node of this level into
// nodes, depth first, with Next relative to the vector.
void EmitSubtree(const std::vector<std::uint64_t>& codes, const CPairBodies& sorted, std::uint32_t begin,
                 std::uint32_t end, std::uint32_t level, std::vector<COctreeNode>& nodes);

// The box and touch reach of a node whose children (if any) follow it.
void FinishNode(const CPairBodies& sorted, std::vector<COctreeNode>& nodes, std::uint32_t index)
{
    COctreeNode& node = nodes[index];
    node.Next = static_cast<std::uint32_t>(nodes.size());
    if (node.IsLeaf(index)) {
        for (int axis = 0; axis < 3; ++axis) {
            node.Low[axis] = HUGE_VAL;
            node.High[axis] = -HUGE_VAL;
        }
        node.TouchReach = -HUGE_VAL;
        for (std::uint32_t k = node.Begin; k < node.End; ++k) {
            const double p[3] = {sorted.X[k], sorted.Y[k], sorted.Z[k]};
            for (int axis = 0; axis < 3; ++axis) {
                node.Low[axis] = std::min(node.Low[axis], p[axis]);
                node.High[axis] = std::max(node.High[axis], p[axis]);
            }
            node.TouchReach = std::max(node.TouchReach, sorted.TouchRadius[k]);
        }
        return;
    }
    const COctreeNode& first = nodes[index + 1];
    std::copy(first.Low, first.Low + 3, node.Low);
    std::copy(first.High, first.High + 3, node.High);
    node.TouchReach = first.TouchReach;
    for (std::uint32_t child = first.Next; child < node.Next; child = nodes[child].Next) {
        const COctreeNode& c = nodes[child];
        for (int axis = 0; axis < 3; ++axis) {
            node.Low[axis] = std::min(node.Low[axis], c.Low[axis]);
            node.High[axis] = std::max(node.High[axis], c.High[axis]);
        }
        node.TouchReach = std::max(node.TouchReach, c.TouchReach);
    }
}

bool Splits(std::uint32_t count, std::uint32_t level)
{
    return count > COctree::LeafSize && level < COctree::DeepestLevel;
}

// Calls child(begin, end) for the non-empty octants of a node, in order.
template <class Child>
void ForEachOctant(const std::vector<std::uint64_t>& codes, std::uint32_t begin, std::uint32_t end,
                   std::uint32_t level, const Child& child)
{
    for (std::uint32_t b = begin; b < end;) {
        const std::uint64_t prefix = OctantPrefix(codes[b], level + 1);
        const auto after = std::upper_bound(codes.begin() + b, codes.begin() + end, prefix,
                                            [level](std::uint64_t p, std::uint64_t code) {
                                                return p < OctantPrefix(code, level + 1);
                                            });
        const auto e = static_cast<std::uint32_t>(after - codes.begin());
        child(b, e);
        b = e;
    }
}

void EmitSubtree(const std::vector<std::uint64_t>& codes, const CPairBodies& sorted, std::uint32_t begin,
                 std::uint32_t end, std::uint32_t level, std::vector<COctreeNode>& nodes)
{
    const auto index = static_cast<std::uint32_t>(nodes.size());
    COctreeNode node;
    node.Begin = begin;
    node.End = end;
    node.Level = level;
    nodes.push_back(node);
    if (Splits(end - begin, level))
        ForEachOctant(codes, begin, end, level,
                      [&](std::uint32_t b, std::uint32_t e) { EmitSubtree(codes, sorted, b, e, level + 1, nodes); });
    FinishNode(sorted, nodes, index);
}

} // namespace

std::uint64_t COctree::MortonCode(const double (&low)[3], double side, double x, double y, double z)
{
    const double cellsPerLength = Cells / side;
    return SpreadBits(Cell(x, low[0], cellsPerLength)) << 2 | SpreadBits(Cell(y, low[1], cellsPerLength)) << 1 |
           SpreadBits(Cell(z, low[2], cellsPerLength));
}

void COctree::Build(const CPairBodies& bodies, CWorkerPool& pool)
{
    SortByMortonCode(bodies, pool);
    BuildNodes(pool);
}

void COctree::SortByMortonCode(const CPairBodies& bodies, CWorkerPool& pool)
{
    const std::size_t count = bodies.Count;
    double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
    double high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (std::size_t i = 0; i < count; ++i) {
        const double p[3] = {bodies.X[i], bodies.Y[i], bodies.Z[i]};
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    double side = 0.0;
    for (int axis = 0; axis < 3; ++axis)
        side = std::max(side, high[axis] - low[axis]);
    if (!(side > 0.0))
        side = 1.0; // one point (or none): every planet in one cell

    std::vector<CKeyedPlanet> keyed(count);
    // Sorted in pieces on the workers, then merged: the order (by code, then
    // planet) is one and the same however it is reached.
    const std::size_t pieces = std::min<std::size_t>(pool.GetThreadCount(), std::max<std::size_t>(1, count / 8192));
    const auto pieceBegin = [&](std::size_t piece) { return count * piece / pieces; };
    pool.Run(pieces, [&](std::size_t piece) {
        for (std::size_t i = pieceBegin(piece); i < pieceBegin(piece + 1); ++i)
            keyed[i] = CKeyedPlanet{MortonCode(low, side, bodies.X[i], bodies.Y[i], bodies.Z[i]),
                                    static_cast<std::uint32_t>(i)};
        std::sort(keyed.begin() + static_cast<std::ptrdiff_t>(pieceBegin(piece)),
                  keyed.begin() + static_cast<std::ptrdiff_t>(pieceBegin(piece + 1)));
    });
    for (std::size_t piece = 1; piece < pieces; ++piece)
        std::inplace_merge(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(pieceBegin(piece)),
                           keyed.begin() + static_cast<std::ptrdiff_t>(pieceBegin(piece + 1)));

    Count = count;
    Order.resize(count);
    Codes.resize(count);
    // The walk loads its targets two whole vectors at a time from any group's
    // start, so the arrays run on by two lane groups of zeros.
    for (CAlignedDoubles* array : {&X, &Y, &Z, &Mass, &TouchRadius})
        array->assign(count + 2 * PairLaneGroup, 0.0);
    pool.Run(pieces, [&](std::size_t piece) {
        for (std::size_t k = pieceBegin(piece); k < pieceBegin(piece + 1); ++k) {
            const std::uint32_t i = keyed[k].Planet;
            Order[k] = i;
            Codes[k] = keyed[k].Code;
            X[k] = bodies.X[i];
            Y[k] = bodies.Y[i];
            Z[k] = bodies.Z[i];
            Mass[k] = bodies.Mass[i];
            TouchRadius[k] = bodies.TouchRadius[i];
        }
    });
}

CPairBodies COctree::SortedBodies() const
{
    return CPairBodies{X.data(), Y.data(), Z.data(), Mass.data(), TouchRadius.data(), Count};
}

void COctree::BuildNodes(CWorkerPool& pool)
{
    const CPairBodies sorted = SortedBodies();
    const auto count = static_cast<std::uint32_t>(sorted.Count);
    Nodes.clear();
    SubtreeRoots.clear();
    TopNodes.clear();
    if (count == 0)
        return;

    // Above the subtrees: the nodes in order, each subtree as a place
    // holder (its begin, end and level) to be filled in.
    struct CPart
    {
        bool Subtree;
        std::uint32_t Begin, End, Level;
    };
    std::vector<CPart> parts;
    std::vector<std::uint32_t> open; // parts of nodes whose subtree is not closed yet
    const auto plan = [&](auto& self, std::uint32_t begin, std::uint32_t end, std::uint32_t level) -> void {
        if (end - begin <= SubtreePlanets || !Splits(end - begin, level)) {
            parts.push_back(CPart{true, begin, end, level});
            return;
        }
        parts.push_back(CPart{false, begin, end, level});
        ForEachOctant(Codes, begin, end, level,
                      [&](std::uint32_t b, std::uint32_t e) { self(self, b, e, level + 1); });
        // A closing mark: a part with no planets.
        parts.push_back(CPart{false, end, end, level});
    };
    plan(plan, 0, count, 0);

    std::vector<std::size_t> subtreeParts;
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (parts[p].Subtree)
            subtreeParts.push_back(p);
    SubtreeNodes.resize(subtreeParts.size());
    pool.Run(subtreeParts.size(), [&](std::size_t k) {
        const CPart& part = parts[subtreeParts[k]];
        SubtreeNodes[k].clear();
        EmitSubtree(Codes, sorted, part.Begin, part.End, part.Level, SubtreeNodes[k]);
    });

    std::size_t subtree = 0;
    for (const CPart& part : parts) {
        if (part.Subtree) {
            const auto offset = static_cast<std::uint32_t>(Nodes.size());
            SubtreeRoots.push_back(offset);
            for (COctreeNode node : SubtreeNodes[subtree++]) {
                node.Next += offset;
                Nodes.push_back(node);
            }
        } else if (part.Begin < part.End) {
            open.push_back(static_cast<std::uint32_t>(Nodes.size()));
            TopNodes.push_back(open.back());
            COctreeNode node;
            node.Begin = part.Begin;
            node.End = part.End;
            node.Level = part.Level;
            Nodes.push_back(node);
        } else {
            FinishNode(sorted, Nodes, open.back());
            open.pop_back();
        }
    }
}
