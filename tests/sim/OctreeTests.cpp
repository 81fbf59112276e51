// The octree over Morton-sorted planets as data: the codes, the order, and
// every node's planets, cube, box and links.

#include "sim/Octree.h"
#include "sim/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

struct CPoint
{
    double X, Y, Z;
};

// Loads the points into body arrays by index. Each gets 1.0 and a last value that cycles 0, 0.01,
// ..., 0.04 every five indices.
CPairBodyArrays Arrays(const std::vector<CPoint>& points)
{
    CPairBodyArrays arrays;
    arrays.Resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        arrays.Set(i, CVector3(points[i].X, points[i].Y, points[i].Z), 1.0, 0.01 * static_cast<double>(i % 5));
    return arrays;
}

// Planets spread by low-discrepancy sequences, a tight clump, and a crowd
// at one point.
std::vector<CPoint> Scatter(std::size_t count, std::size_t coincident)
{
    std::vector<CPoint> points;
    for (std::size_t i = 0; i < count; ++i) {
        const double k = static_cast<double>(i) + 1.0;
        // Fractional parts of k times each constant, scaled into x in [-3, 5), y in [0, 5) and z
        // in [-7, -5).
        points.push_back(CPoint{std::fmod(k * 0.6180339887498949, 1.0) * 8.0 - 3.0,
                                std::fmod(k * 0.7548776662466927, 1.0) * 5.0,
                                std::fmod(k * 0.5698402909980532, 1.0) * 2.0 - 7.0});
        // Every ninth point, index 0 included, joins a clump near (1, 2, -6). Its x values differ
        // by less than 0.001, so its planets share cubes down to deep levels.
        if (i % 9 == 0)
            points.back() = CPoint{1.0 + 1e-3 * std::fmod(k * 0.3, 1.0), 2.0, -6.0};
    }
    // The coincident points come last, numbered from count onwards: 700 to 739 in the fixture.
    for (std::size_t i = 0; i < coincident; ++i)
        points.push_back(CPoint{-2.5, 4.5, -5.5});
    return points;
}

TEST(MortonCode, InterleavesTheCellsOfXYAndZFromTheTop)
{
    const double low[3] = {0.0, 0.0, 0.0};
    // Codes fill 63 bits, three per level. The first level's x bit is bit 62, then y and z, then
    // the next level's x at bit 59.
    const std::uint64_t top = std::uint64_t{1} << 62;
    struct CCase
    {
        CPoint Point;
        std::uint64_t Code;
    };
    // (0.75, 0.75, 0) is in the upper half of x and y at both of the first two levels, which sets
    // the x and y bits of each. (2, -1, 0) clamps x to the last cells and y to the first, leaving
    // only the x bit of every triple set.
    for (const CCase& c : {CCase{{0.0, 0.0, 0.0}, 0}, CCase{{0.5, 0.0, 0.0}, top}, CCase{{0.0, 0.5, 0.0}, top >> 1},
                           CCase{{0.0, 0.0, 0.5}, top >> 2}, CCase{{0.25, 0.0, 0.0}, top >> 3},
                           CCase{{0.75, 0.75, 0.0}, top | top >> 1 | top >> 3 | top >> 4},
                           // the far faces belong to the last cells, beyond them too
                           CCase{{1.0, 1.0, 1.0}, (std::uint64_t{1} << 63) - 1},
                           CCase{{2.0, -1.0, 0.0}, 0x4924924924924924}})
        EXPECT_EQ(COctree::MortonCode(low, 1.0, c.Point.X, c.Point.Y, c.Point.Z), c.Code)
            << c.Point.X << ", " << c.Point.Y << ", " << c.Point.Z;
}

// 740 planets, built for each test by a two-worker pool that lives only for the Build call.
class OctreeTest : public testing::Test
{
protected:
    std::vector<CPoint> Points = Scatter(700, 40);
    CPairBodyArrays Bodies = Arrays(Points);
    COctree Tree;

    void SetUp() override
    {
        CWorkerPool pool(2);
        Tree.Build(Bodies.View(), pool);
    }
};

TEST_F(OctreeTest, OrdersThePlanetsByCodeThenNumber)
{
    const std::vector<std::uint32_t>& order = Tree.GetOrder();
    std::vector<std::uint32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::uint32_t> all(Points.size());
    std::iota(all.begin(), all.end(), 0u);
    // The order is a permutation: once sorted, it is exactly 0 to 739.
    ASSERT_EQ(sorted, all);
    // SortedBodies holds the bodies rearranged by the order, so its k-th entry is planet order[k].
    const CPairBodies s = Tree.SortedBodies();
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(s.X[k], Points[order[k]].X);
        EXPECT_EQ(s.Mass[k], Bodies.View().Mass[order[k]]);
    }
    // The crowd at one point comes last among equal codes by number.
    const auto first = std::find(order.begin(), order.end(), 700u);
    ASSERT_NE(first, order.end());
    for (std::uint32_t i = 0; i < 40; ++i)
        EXPECT_EQ(first[i], 700u + i);
}

// Depth first: the root holds everything; each node's children follow it,
// split its planets in order without gaps, and sit one level deeper in
// octants of its cube; a node's box holds exactly its planets' extent and
// its touch reach their largest touch radius.
TEST_F(OctreeTest, NodesPartitionThePlanetsDepthFirst)
{
    const std::vector<COctreeNode>& nodes = Tree.GetNodes();
    const CPairBodies s = Tree.SortedBodies();
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0].Begin, 0u);
    EXPECT_EQ(nodes[0].End, Points.size());
    // Next is the index just past a node's subtree, so the root's Next equals the node count.
    EXPECT_EQ(nodes[0].Next, nodes.size());
    for (std::uint32_t n = 0; n < nodes.size(); ++n) {
        const COctreeNode& node = nodes[n];
        ASSERT_LT(node.Begin, node.End) << n;
        ASSERT_LE(node.Next, nodes.size()) << n;
        if (node.IsLeaf(n)) {
            // Only a deepest-level leaf may exceed LeafSize, because planets there can no longer
            // be split.
            EXPECT_TRUE(node.Count() <= COctree::LeafSize || node.Level == COctree::DeepestLevel) << n;
        } else {
            std::uint32_t expectedBegin = node.Begin;
            // The first child sits right after its parent. Each later child sits at the previous
            // child's Next, up to the parent's own Next.
            for (std::uint32_t c = n + 1; c < node.Next; c = nodes[c].Next) {
                EXPECT_EQ(nodes[c].Begin, expectedBegin) << n << " child " << c;
                EXPECT_EQ(nodes[c].Level, node.Level + 1) << n << " child " << c;
                expectedBegin = nodes[c].End;
            }
            EXPECT_EQ(expectedBegin, node.End) << n;
        }
        // The box starts inverted so that the first planet sets every bound. Bounds and reach are
        // compared with EXPECT_EQ, so they must be the exact minima and maxima.
        double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        double reach = -HUGE_VAL;
        for (std::uint32_t k = node.Begin; k < node.End; ++k) {
            const double p[3] = {s.X[k], s.Y[k], s.Z[k]};
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], p[axis]);
                high[axis] = std::max(high[axis], p[axis]);
            }
            reach = std::max(reach, s.TouchRadius[k]);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(node.Low[axis], low[axis]) << n;
            EXPECT_EQ(node.High[axis], high[axis]) << n;
        }
        EXPECT_EQ(node.TouchReach, reach) << n;
    }
}

// The planets of a node share its cube: along each axis their cells, at the
// node's level, are one.
TEST_F(OctreeTest, PlanetsOfANodeShareItsCube)
{
    const std::vector<COctreeNode>& nodes = Tree.GetNodes();
    const CPairBodies s = Tree.SortedBodies();
    const COctreeNode& root = nodes[0];
    const double low[3] = {root.Low[0], root.Low[1], root.Low[2]};
    // The cubes come from the root's low corner and its longest side.
    const double side = std::max({root.High[0] - low[0], root.High[1] - low[1], root.High[2] - low[2]});
    for (const COctreeNode& node : nodes) {
        // Dropping three bits for each level below the node keeps only its cube's prefix; at the
        // deepest level the full codes are compared.
        const std::uint32_t shift = 3 * (COctree::DeepestLevel - node.Level);
        const auto cube = [&](std::uint32_t k) {
            const std::uint64_t code = COctree::MortonCode(low, side, s.X[k], s.Y[k], s.Z[k]);
            // Shifting a 64-bit value by 64 or more is undefined, so such shallow levels compare 0
            // for every planet.
            return shift >= 64 ? 0 : code >> shift;
        };
        for (std::uint32_t k = node.Begin + 1; k < node.End; ++k)
            ASSERT_EQ(cube(k), cube(node.Begin)) << "level " << node.Level;
    }
}

// Planets at one point end in one leaf at the deepest level, however many.
TEST_F(OctreeTest, CoincidentPlanetsShareOneLeaf)
{
    const std::vector<COctreeNode>& nodes = Tree.GetNodes();
    const std::vector<std::uint32_t>& order = Tree.GetOrder();
    // This is planet 700's position in the sorted order. Next comes the leaf whose range covers
    // it, with each node's index taken from its address.
    const auto at = std::find(order.begin(), order.end(), 700u) - order.begin();
    const auto leaf = std::find_if(nodes.begin(), nodes.end(), [&](const COctreeNode& node) {
        return node.IsLeaf(static_cast<std::uint32_t>(&node - nodes.data())) && node.Begin <= at && at < node.End;
    });
    ASSERT_NE(leaf, nodes.end());
    EXPECT_EQ(leaf->Level, COctree::DeepestLevel);
    // The leaf holds exactly the 40 coincident planets and no other.
    EXPECT_EQ(leaf->Count(), 40u);
}

TEST(Octree, SameTreeForAnyNumberOfThreads)
{
    // 20100 planets, built first with one worker as the reference.
    const CPairBodyArrays bodies = Arrays(Scatter(20000, 100));
    CWorkerPool one(1);
    COctree expected;
    expected.Build(bodies.View(), one);
    for (unsigned threads : {2u, 3u, 8u}) {
        CWorkerPool pool(threads);
        COctree tree;
        tree.Build(bodies.View(), pool);
        EXPECT_EQ(tree.GetOrder(), expected.GetOrder()) << threads;
        ASSERT_EQ(tree.GetNodes().size(), expected.GetNodes().size()) << threads;
        for (std::size_t n = 0; n < tree.GetNodes().size(); ++n) {
            const COctreeNode& a = tree.GetNodes()[n];
            const COctreeNode& b = expected.GetNodes()[n];
            // Order, ranges, links and levels must match node for node; boxes are not compared
            // here.
            ASSERT_TRUE(a.Begin == b.Begin && a.End == b.End && a.Next == b.Next && a.Level == b.Level)
                << threads << " threads, node " << n;
        }
    }
}

TEST(Octree, OnePlanetAndNone)
{
    CWorkerPool pool(2);
    COctree tree;
    tree.Build(Arrays({}).View(), pool);
    // No planets give no nodes; one planet gives a lone root holding it, whose box is its point.
    EXPECT_TRUE(tree.GetNodes().empty());
    tree.Build(Arrays({CPoint{1.0, 2.0, 3.0}}).View(), pool);
    ASSERT_EQ(tree.GetNodes().size(), 1u);
    EXPECT_EQ(tree.GetNodes()[0].Count(), 1u);
    EXPECT_EQ(tree.GetNodes()[0].Low[2], 3.0);
}

} // namespace
