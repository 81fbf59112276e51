#pragma once

#include "sim/PairSums.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CWorkerPool;

// A node of the octree: the planets [Begin, End) of the Morton order, in a
// cube of the tree's subdivision, with the box that tightly holds them.
// Nodes are stored depth first (a node, then its children's subtrees in
// octant order), so a node's first child is the next node and Next is the
// node after its whole subtree: a walk that skips a node jumps to Next.
struct COctreeNode
{
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
    std::uint32_t Next = 0;
    std::uint32_t Level = 0; // the root is level 0, its cube the bounding cube
    double Low[3] = {0.0, 0.0, 0.0};
    double High[3] = {0.0, 0.0, 0.0};
    double TouchReach = 0.0; // the largest touch radius of its planets

    bool IsLeaf(std::uint32_t index) const { return Next == index + 1; }
    std::uint32_t Count() const { return End - Begin; }
};

// The bodies in Morton order, with their octree. Built the same, node for
// node, whatever the number of threads: the order is the Morton code, ties
// broken by planet number, and subtrees built apart are joined in octant
// order.
class COctree
{
public:
    // A node with more planets is split, unless it is at the deepest level,
    // where planets at one point (or closer than the cube's 2^-21) stay
    // together in one leaf.
    static constexpr std::uint32_t LeafSize = 16;
    static constexpr std::uint32_t DeepestLevel = 21;

    void Build(const CPairBodies& bodies, CWorkerPool& pool);

    // The planets in Morton order: Order[k] is the planet number of the k-th.
    const std::vector<std::uint32_t>& GetOrder() const { return Order; }
    // Their numbers in Morton order, padded with zeros for a vector of any
    // width read from any planet on.
    CPairBodies SortedBodies() const;
    const std::vector<COctreeNode>& GetNodes() const { return Nodes; }
    // Subtrees that were built apart, and may be summed apart: their roots,
    // in order; and the nodes above them, in order.
    const std::vector<std::uint32_t>& GetSubtreeRoots() const { return SubtreeRoots; }
    const std::vector<std::uint32_t>& GetTopNodes() const { return TopNodes; }

    // The Morton code of a point in the cube [low, low + side)^3: 21 bits of
    // each coordinate, interleaved x, y, z from the top.
    static std::uint64_t MortonCode(const double (&low)[3], double side, double x, double y, double z);

private:
    std::vector<std::uint32_t> Order;
    std::size_t Count = 0;
    CAlignedDoubles X, Y, Z, Mass, TouchRadius;
    std::vector<COctreeNode> Nodes;
    std::vector<std::uint32_t> SubtreeRoots;
    std::vector<std::uint32_t> TopNodes;
    std::vector<std::uint64_t> Codes; // in Morton order
    std::vector<std::vector<COctreeNode>> SubtreeNodes;

    void SortByMortonCode(const CPairBodies& bodies, CWorkerPool& pool);
    void BuildNodes(CWorkerPool& pool);
};
