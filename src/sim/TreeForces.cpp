/*
 * Sums pair accelerations and finds touching pairs with an octree, for the laws and bodies that
 * Handles accepts. Compute builds the tree, its moments and node walk, splits the sorted bodies
 * into groups, and has the worker pool sum each group's interactions into its own slice of SumX,
 * SumY and SumZ in tree order. The sums are then scattered back to the caller's order.
 * FindTouching builds only the tree and the groups. Each group fills its own touching list, and
 * CollectTouching joins these lists in group order.
 */
#include "sim/TreeForces.h"

#include "sim/TreeInteractions.h"
#include "sim/TreeWalk.h"
#include "sim/WorkerPool.h"

#include <cmath>

namespace {

// One list per worker thread, kept between groups and steps.
CInteractionList& ThreadList()
{
    // thread_local, so each worker thread keeps a list of its own and no two workers share one.
    thread_local CInteractionList list;
    return list;
}

CTouchReach ReachOf(const CTouchTest& test)
{
    // Planets touch when distance < reach x (sum of touch radii); drawn radii with DistanceScale 4
    // give a reach of 0.25, and true radii give a reach of 1.
    return CTouchReach{test.RadiusSumScale / test.DistanceScale};
}

bool TouchTestHandled(const CTouchTest& test)
{
    // The reach divides by DistanceScale, so the scale must be positive and the quotient finite.
    return test.DistanceScale > 0.0 && std::isfinite(test.DistanceScale) && std::isfinite(test.RadiusSumScale) &&
           std::isfinite(test.RadiusSumScale / test.DistanceScale);
}

} // namespace

bool CTreeForces::Handles(const CPairBodies& bodies, const CPairLaw& law)
{
    if (!std::isfinite(law.G) || !std::isfinite(law.DistanceExponent) || !TouchTestHandled(law.Touch))
        return false;
    // A non-finite coordinate, radius or mass, or a negative mass, sends the scene to the exact
    // sums; the mass test is written negated so that a NaN mass fails too.
    for (std::size_t i = 0; i < bodies.Count; ++i)
        if (!std::isfinite(bodies.X[i]) || !std::isfinite(bodies.Y[i]) || !std::isfinite(bodies.Z[i]) ||
            !(bodies.Mass[i] >= 0.0) || !std::isfinite(bodies.Mass[i]) || !std::isfinite(bodies.TouchRadius[i]))
            return false;
    return true;
}

void CTreeForces::Compute(const CPairBodies& bodies, const CPairLaw& law, CWorkerPool& pool,
                          std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching)
{
    Tree.Build(bodies, pool);
    Moments.Compute(Tree, pool);
    Walk = WalkNodes(Tree, Moments.Get());
    Groups = FindGroups(Tree);
    const CPairBodies sorted = Tree.SortedBodies();
    const std::uint32_t* order = Tree.GetOrder().data();
    for (CAlignedDoubles* sums : {&SumX, &SumY, &SumZ})
        sums->resize(bodies.Count);
    GroupTouching.resize(Groups.size());
    const CTouchReach reach = ReachOf(law.Touch);
    pool.Run(Groups.size(), [&](std::size_t g) {
        const COctreeNode& group = Groups[g];
        CInteractionList& list = ThreadList();
        ListInteractions(Walk, group, OpeningAngle, reach, list);
        // The lists persist between calls, so each is emptied before its group fills it; one list
        // per group means no worker appends to a shared vector.
        GroupTouching[g].clear();
        // The sum pointers start at group.Begin, so each group writes a separate slice of the
        // tree-order arrays.
        orbivista::SumInteractions(sorted, order, Moments.Get(), list, law, group.Begin, group.End,
                                   CPairSumArrays{SumX.data() + group.Begin, SumY.data() + group.Begin,
                                                  SumZ.data() + group.Begin},
                                   touching ? &GroupTouching[g] : nullptr);
    });
    accelerations.resize(bodies.Count);
    // k runs in tree order and order[k] is the body's index in the caller's order.
    for (std::size_t k = 0; k < bodies.Count; ++k)
        accelerations[order[k]] = CVector3(SumX[k], SumY[k], SumZ[k]);
    if (touching)
        CollectTouching(*touching);
}

void CTreeForces::FindTouching(const CPairBodies& bodies, const CTouchTest& test, CWorkerPool& pool,
                               std::vector<CTouchingPair>& touching)
{
    Tree.Build(bodies, pool);
    Groups = FindGroups(Tree);
    const CPairBodies sorted = Tree.SortedBodies();
    const std::uint32_t* order = Tree.GetOrder().data();
    GroupTouching.resize(Groups.size());
    const CTouchReach reach = ReachOf(test);
    pool.Run(Groups.size(), [&](std::size_t g) {
        const COctreeNode& group = Groups[g];
        CInteractionList& list = ThreadList();
        ListTouchCandidates(Tree, group, reach, list);
        GroupTouching[g].clear();
        orbivista::FindTouchingInRanges(sorted, order, list, test, group.Begin, group.End, GroupTouching[g]);
    });
    CollectTouching(touching);
}

void CTreeForces::CollectTouching(std::vector<CTouchingPair>& touching) const
{
    touching.clear();
    for (const std::vector<CTouchingPair>& pairs : GroupTouching)
        touching.insert(touching.end(), pairs.begin(), pairs.end());
}
