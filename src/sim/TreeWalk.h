#pragma once

#include "sim/Octree.h"
#include "sim/TreeMoments.h"

#include <cstdint>
#include <vector>

// Planets [Begin, End) of the Morton order, summed one by one; Own when they
// are the group's own (a planet then meets itself, which adds nothing).
struct CPlanetRange
{
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
    bool Own = false;
};

// What a group of nearby planets meets in the tree: distant nodes, by their
// moments, and the planets of the near leaves, one by one. In the walk's
// order, which is fixed by the tree.
struct CInteractionList
{
    std::vector<std::uint32_t> Nodes;
    std::vector<CPlanetRange> Ranges;

    void Clear()
    {
        Nodes.clear();
        Ranges.clear();
    }
};

// Planets that walk the tree together, their pulls summed side by side in
// vectors: a run [Begin, End) of the Morton order made of whole nodes, at
// most GroupSize planets (or one leaf of more, where coincident planets
// crowd the deepest level), with the box that holds them and their largest
// touch radius (a node's Low, High and TouchReach).
inline constexpr std::uint32_t GroupSize = 32;
std::vector<COctreeNode> FindGroups(const COctree& tree);

// When the walk must open a node for the touch test: the planets of a group
// and of a node may touch unless their boxes are farther apart than the sum
// of their largest touch radii, scaled to lengths. Only for a positive,
// finite touch scale (the tree's force method checks).
struct CTouchReach
{
    double RadiusToLength = 1.0; // RadiusSumScale / DistanceScale

    bool MayTouch(const COctreeNode& a, const COctreeNode& b) const;
};

// What the walk reads of a node, in one cache line: its planets, its
// bounding sphere (the centre of mass and Reach) and its touch reach.
struct alignas(64) CWalkNode
{
    double Center[3];
    double Reach;
    double TouchReach;
    std::uint32_t Begin, End, Next;
    bool Massless;
};
std::vector<CWalkNode> WalkNodes(const COctree& tree, const std::vector<CNodeMoments>& moments);

// The interaction list of a group: a node is taken by its moments when it
// looks smaller than the opening angle from every planet of the group (the
// diameter of its bounding sphere, 2 Reach, over the gap between its centre
// and the group's box) and no planet of it may touch one of the group (the
// gap exceeds Reach and the touch reaches); otherwise it is opened, down to
// the leaves, whose planets are listed one by one. Massless nodes are left
// out. An angle of 0 opens every node.
void ListInteractions(const std::vector<CWalkNode>& nodes, const COctreeNode& group, double openingAngle,
                      const CTouchReach& reach, CInteractionList& list);

// Only the planets that may touch one of the group, as ranges.
void ListTouchCandidates(const COctree& tree, const COctreeNode& group, const CTouchReach& reach,
                         CInteractionList& list);
