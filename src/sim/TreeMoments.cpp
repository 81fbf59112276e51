/*
 * Computes each octree node's mass, centre of mass, quadrupole about that centre, its trace and a
 * reach that bounds its planets. Leaves sum their planets straight from the Morton-sorted arrays.
 * Inner nodes combine their children's moments, shifting each child's quadrupole to the parent's
 * centre. Subtrees under the roots run on the worker pool, each swept backwards so children are
 * done before their parent; the top nodes follow on this thread.
 */
#include "sim/TreeMoments.h"

#include "sim/WorkerPool.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds mass x s s^T, s = offset, to q.
void AddOuterProduct(double (&q)[6], double mass, const double (&s)[3])
{
    // The matrix is symmetric, so only six entries are kept, in the Quadrupole layout xx, xy, xz,
    // yy, yz, zz.
    q[0] += mass * s[0] * s[0];
    q[1] += mass * s[0] * s[1];
    q[2] += mass * s[0] * s[2];
    q[3] += mass * s[1] * s[1];
    q[4] += mass * s[1] * s[2];
    q[5] += mass * s[2] * s[2];
}

double Distance(const double (&a)[3], const double (&b)[3])
{
    const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The farthest corner of the node's box from the centre: no planet is farther.
double CornerReach(const COctreeNode& node, const double (&center)[3])
{
    double squared = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        // On one axis, a centre at 2 in a box from 0 to 10 gives max(2, 8) = 8.
        const double far = std::max(center[axis] - node.Low[axis], node.High[axis] - center[axis]);
        squared += far * far;
    }
    return std::sqrt(squared);
}

void CenterOfBox(const COctreeNode& node, double (&center)[3])
{
    for (int axis = 0; axis < 3; ++axis)
        center[axis] = 0.5 * (node.Low[axis] + node.High[axis]);
}

void FinishMoments(CNodeMoments& m, double mass)
{
    m.Mass = mass;
    // AddNode reads this trace for its c1 u tr Q term, so it is computed once here rather than per
    // target.
    m.Trace = m.Quadrupole[0] + m.Quadrupole[3] + m.Quadrupole[5];
}

CNodeMoments LeafMoments(const CPairBodies& sorted, const COctreeNode& node)
{
    CNodeMoments m;
    double mass = 0.0, weighted[3] = {0.0, 0.0, 0.0};
    for (std::uint32_t k = node.Begin; k < node.End; ++k) {
        mass += sorted.Mass[k];
        weighted[0] += sorted.Mass[k] * sorted.X[k];
        weighted[1] += sorted.Mass[k] * sorted.Y[k];
        weighted[2] += sorted.Mass[k] * sorted.Z[k];
    }
    // The clamp keeps a rounded centre inside the box. A node without mass takes the box centre,
    // which also avoids dividing by zero.
    if (mass > 0.0)
        for (int axis = 0; axis < 3; ++axis)
            m.Center[axis] = std::clamp(weighted[axis] / mass, node.Low[axis], node.High[axis]);
    else
        CenterOfBox(node, m.Center);
    for (std::uint32_t k = node.Begin; k < node.End; ++k) {
        const double s[3] = {sorted.X[k] - m.Center[0], sorted.Y[k] - m.Center[1], sorted.Z[k] - m.Center[2]};
        AddOuterProduct(m.Quadrupole, sorted.Mass[k], s);
        m.Reach = std::max(m.Reach, std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]));
    }
    FinishMoments(m, mass);
    return m;
}

// From the children's moments, by the parallel axis theorem.
CNodeMoments InnerMoments(const std::vector<COctreeNode>& nodes, const std::vector<CNodeMoments>& moments,
                          std::uint32_t index)
{
    const COctreeNode& node = nodes[index];
    CNodeMoments m;
    double mass = 0.0, weighted[3] = {0.0, 0.0, 0.0};
    // The first child sits at index + 1, and each sibling's Next leads to the next one until the
    // parent's Next.
    for (std::uint32_t c = index + 1; c < node.Next; c = nodes[c].Next) {
        mass += moments[c].Mass;
        for (int axis = 0; axis < 3; ++axis)
            weighted[axis] += moments[c].Mass * moments[c].Center[axis];
    }
    if (mass > 0.0)
        for (int axis = 0; axis < 3; ++axis)
            m.Center[axis] = std::clamp(weighted[axis] / mass, node.Low[axis], node.High[axis]);
    else
        CenterOfBox(node, m.Center);
    double reach = 0.0;
    for (std::uint32_t c = index + 1; c < node.Next; c = nodes[c].Next) {
        const CNodeMoments& child = moments[c];
        const double s[3] = {child.Center[0] - m.Center[0], child.Center[1] - m.Center[1],
                             child.Center[2] - m.Center[2]};
        // This is the parallel axis theorem: Q = sum of (Q_child + M_child s s^T). It holds
        // because each child's dipole about its own centre vanishes.
        for (int k = 0; k < 6; ++k)
            m.Quadrupole[k] += child.Quadrupole[k];
        AddOuterProduct(m.Quadrupole, child.Mass, s);
        // By the triangle inequality, no planet of a child lies farther than the child's distance
        // plus its reach.
        reach = std::max(reach, Distance(child.Center, m.Center) + child.Reach);
    }
    // The children's spheres can overshoot the box, so the corner bound may be tighter.
    m.Reach = std::min(reach, CornerReach(node, m.Center));
    FinishMoments(m, mass);
    return m;
}

} // namespace

void CTreeMoments::Compute(const COctree& tree, CWorkerPool& pool)
{
    const std::vector<COctreeNode>& nodes = tree.GetNodes();
    const CPairBodies sorted = tree.SortedBodies();
    Moments.resize(nodes.size());
    const auto compute = [&](std::uint32_t index) {
        Moments[index] = nodes[index].IsLeaf(index) ? LeafMoments(sorted, nodes[index])
                                                    : InnerMoments(nodes, Moments, index);
    };
    // Children come after their parent: backwards, each node finds its
    // children done.
    const std::vector<std::uint32_t>& roots = tree.GetSubtreeRoots();
    pool.Run(roots.size(), [&](std::size_t k) {
        // This sweeps from Next - 1 down to the root inclusive. For example, a root 5 with Next 9
        // computes 8, 7, 6, 5.
        for (std::uint32_t index = nodes[roots[k]].Next; index-- > roots[k];)
            compute(index);
    });
    const std::vector<std::uint32_t>& top = tree.GetTopNodes();
    // The top nodes are reversed so that, as in the subtrees, the later nodes come first.
    for (auto index = top.rbegin(); index != top.rend(); ++index)
        compute(*index);
}
