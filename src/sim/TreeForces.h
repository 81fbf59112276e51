#pragma once

#include "sim/ForceMethod.h"
#include "sim/Octree.h"
#include "sim/TreeMoments.h"
#include "sim/TreeWalk.h"

#include <cstdint>
#include <vector>

// The pulls by a Barnes-Hut octree: distant nodes by their moments up to the
// quadrupole, in the scene's own law; near planets one by one with the pair
// term of the exact sums (touch test and zero test included), so that pairs
// that touch pull neither way and every touching pair is found. The same
// doubles for any number of threads: the tree, the moments and each planet's
// sum follow the Morton order, not the threads.
class CTreeForces : public IForceMethod
{
public:
    static constexpr double DefaultOpeningAngle = 0.5;

    // Larger angles take more nodes by their moments: faster, less exact.
    void SetOpeningAngle(double angle) { OpeningAngle = angle; }

    // Whether the tree can sum these planets under this law: finite
    // positions, finite masses that are not negative (the moments are about
    // the centre of mass), a finite G, and a touch test of finite scales,
    // the distance scale positive, with finite touch radii. Otherwise the
    // exact sums must serve.
    static bool Handles(const CPairBodies& bodies, const CPairLaw& law);

    void Compute(const CPairBodies& bodies, const CPairLaw& law, CWorkerPool& pool,
                 std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching) override;
    void FindTouching(const CPairBodies& bodies, const CTouchTest& test, CWorkerPool& pool,
                      std::vector<CTouchingPair>& touching) override;

private:
    double OpeningAngle = DefaultOpeningAngle;
    COctree Tree;
    CTreeMoments Moments;
    std::vector<COctreeNode> Groups;
    std::vector<CWalkNode> Walk;
    CAlignedDoubles SumX, SumY, SumZ; // in Morton order
    std::vector<std::vector<CTouchingPair>> GroupTouching;

    void CollectTouching(std::vector<CTouchingPair>& touching) const;
};
