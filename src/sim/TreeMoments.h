#pragma once

#include "sim/Octree.h"

#include <vector>

class CWorkerPool;

// The moments of the masses of a node up to the quadrupole, about the
// node's centre of mass (where the dipole vanishes): what the walk needs to
// expand the pull of a distant node.
struct CNodeMoments
{
    double Mass = 0.0;
    double Center[3] = {0.0, 0.0, 0.0}; // centre of mass (of the box, when massless)
    double Quadrupole[6] = {};          // sum of m s s^T, s = offset from Center: xx, xy, xz, yy, yz, zz
    double Trace = 0.0;                 // xx + yy + zz of the above
    double Reach = 0.0;                 // no planet of the node lies farther from Center
};

// The moments of every node of an octree, computed from the planets of the
// leaves and then from the children's moments, each in a fixed order: the
// same doubles whatever the threads. Masses must be finite and not negative.
class CTreeMoments
{
public:
    void Compute(const COctree& tree, CWorkerPool& pool);
    const std::vector<CNodeMoments>& Get() const { return Moments; }

private:
    std::vector<CNodeMoments> Moments;
};
