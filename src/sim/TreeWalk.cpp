#include "sim/TreeWalk.h"

#include <algorithm>
#include <cmath>

namespace {

// The squared gap between two boxes (0 where they overlap).
double BoxGapSquared(const COctreeNode& a, const COctreeNode& b)
{
    double squared = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double gap = std::max({0.0, a.Low[axis] - b.High[axis], b.Low[axis] - a.High[axis]});
        squared += gap * gap;
    }
    return squared;
}

// The squared gap between a box and a point (0 inside).
double PointGapSquared(const COctreeNode& box, const double (&point)[3])
{
    double squared = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double gap = std::max({0.0, box.Low[axis] - point[axis], point[axis] - box.High[axis]});
        squared += gap * gap;
    }
    return squared;
}

// The largest coordinate of two boxes, for a margin above the rounding of
// the lengths the touch test compares.
double LargestCoordinate(const COctreeNode& a, const COctreeNode& b)
{
    double largest = 0.0;
    for (int axis = 0; axis < 3; ++axis)
        largest = std::max({largest, std::fabs(a.Low[axis]), std::fabs(a.High[axis]), std::fabs(b.Low[axis]),
                            std::fabs(b.High[axis])});
    return largest;
}

template <class Node>
bool Inside(const Node& node, const COctreeNode& group)
{
    return group.Begin <= node.Begin && node.End <= group.End;
}

template <class Node>
bool Overlaps(const Node& node, const COctreeNode& group)
{
    return node.Begin < group.End && group.Begin < node.End;
}

// Appends planets, joined to the last range when they follow it.
template <class Node>
void AddRange(std::vector<CPlanetRange>& ranges, const Node& node, bool own)
{
    if (!ranges.empty() && ranges.back().End == node.Begin && ranges.back().Own == own)
        ranges.back().End = node.End;
    else
        ranges.push_back(CPlanetRange{node.Begin, node.End, own});
}

// Walks the tree for a group: its own nodes as ranges, nodes that hold some
// of it opened; every other node handed to visit, which returns whether to
// open it.
template <class Node, class Visit>
void Walk(const std::vector<Node>& nodes, const COctreeNode& group, CInteractionList& list, const Visit& visit)
{
    list.Clear();
    for (std::uint32_t n = 0; n < nodes.size();) {
        const Node& node = nodes[n];
        if (Inside(node, group)) {
            AddRange(list.Ranges, node, true);
            n = node.Next;
        } else if (Overlaps(node, group) || visit(n)) {
            if (node.Next == n + 1) { // a leaf
                AddRange(list.Ranges, node, false);
                n = node.Next;
            } else {
                ++n;
            }
        } else {
            n = node.Next;
        }
    }
}

// The touch searches widen their reach by far more than the rounding of the
// lengths the touch test compares, relative to the reach and to the
// coordinates, so that no touching pair escapes them.
constexpr double ReachRoundingMargin = 1e-9;
constexpr double CoordinateRoundingMargin = 1e-12;

} // namespace

std::vector<COctreeNode> FindGroups(const COctree& tree)
{
    std::vector<COctreeNode> groups;
    const std::vector<COctreeNode>& nodes = tree.GetNodes();
    for (std::uint32_t n = 0; n < nodes.size();) {
        const COctreeNode& node = nodes[n];
        if (node.Count() > GroupSize && !node.IsLeaf(n)) {
            ++n;
            continue;
        }
        // The largest nodes of at most GroupSize planets, joined in order
        // while they fit.
        if (groups.empty() || groups.back().Count() + node.Count() > GroupSize) {
            groups.push_back(node);
        } else {
            COctreeNode& group = groups.back();
            group.End = node.End;
            for (int axis = 0; axis < 3; ++axis) {
                group.Low[axis] = std::min(group.Low[axis], node.Low[axis]);
                group.High[axis] = std::max(group.High[axis], node.High[axis]);
            }
            group.TouchReach = std::max(group.TouchReach, node.TouchReach);
        }
        n = node.Next;
    }
    return groups;
}

bool CTouchReach::MayTouch(const COctreeNode& a, const COctreeNode& b) const
{
    const double reach = (a.TouchReach + b.TouchReach) * RadiusToLength;
    if (!(reach > 0.0))
        return false;
    const double margin = reach * (1.0 + ReachRoundingMargin) + CoordinateRoundingMargin * LargestCoordinate(a, b);
    return BoxGapSquared(a, b) <= margin * margin;
}

std::vector<CWalkNode> WalkNodes(const COctree& tree, const std::vector<CNodeMoments>& moments)
{
    const std::vector<COctreeNode>& nodes = tree.GetNodes();
    std::vector<CWalkNode> walk(nodes.size());
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const CNodeMoments& m = moments[n];
        walk[n] = CWalkNode{{m.Center[0], m.Center[1], m.Center[2]}, m.Reach, nodes[n].TouchReach,
                            nodes[n].Begin, nodes[n].End, nodes[n].Next, m.Mass == 0.0};
    }
    return walk;
}

void ListInteractions(const std::vector<CWalkNode>& nodes, const COctreeNode& group, double openingAngle,
                      const CTouchReach& reach, CInteractionList& list)
{
    const double angleSquared = openingAngle * openingAngle;
    // Lengths near the group's coordinates round to within this.
    double largest = 0.0;
    for (int axis = 0; axis < 3; ++axis)
        largest = std::max({largest, std::fabs(group.Low[axis]), std::fabs(group.High[axis])});
    Walk(nodes, group, list, [&](std::uint32_t n) {
        const CWalkNode& node = nodes[n];
        const double gapSquared = PointGapSquared(group, node.Center);
        // A planet of the node may touch one of the group unless the gap
        // left by its bounding sphere exceeds their touch reaches.
        const double touch = (group.TouchReach + node.TouchReach) * reach.RadiusToLength;
        if (touch > 0.0) {
            const double coordinates =
                largest + std::fabs(node.Center[0]) + std::fabs(node.Center[1]) + std::fabs(node.Center[2]);
            const double limit =
                (node.Reach + touch) * (1.0 + ReachRoundingMargin) + CoordinateRoundingMargin * coordinates;
            if (gapSquared <= limit * limit)
                return true;
        }
        if (node.Massless)
            return false;
        // Taken whole when its bounding sphere spans less than the opening
        // angle as seen from the group's box: 2 Reach / gap < angle.
        if (gapSquared * angleSquared > 4.0 * node.Reach * node.Reach) {
            list.Nodes.push_back(n);
            return false;
        }
        return true;
    });
}

void ListTouchCandidates(const COctree& tree, const COctreeNode& group, const CTouchReach& reach,
                         CInteractionList& list)
{
    const std::vector<COctreeNode>& nodes = tree.GetNodes();
    Walk(nodes, group, list, [&](std::uint32_t n) { return reach.MayTouch(nodes[n], group); });
}
