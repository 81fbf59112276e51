#pragma once

#include "sim/PairKernel.h"
#include "sim/Vector3.h"

#include <vector>

class CWorkerPool;

// How the engine sums the pulls of a step: planets and law in, accelerations
// and touching pairs out. The exact pair sums and the tree answer this one
// call, so the integrators and the collision stage work with either.
class IForceMethod
{
public:
    virtual ~IForceMethod() = default;

    // accelerations[i] = the pull of the other planets on planet i. When
    // touching is given, it receives every touching pair (Low < High) once,
    // in no particular order: a touching pair pulls neither way.
    virtual void Compute(const CPairBodies& bodies, const CPairLaw& law, CWorkerPool& pool,
                         std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching) = 0;
    // Only the touching pairs (Low < High), in no particular order.
    virtual void FindTouching(const CPairBodies& bodies, const CTouchTest& test, CWorkerPool& pool,
                              std::vector<CTouchingPair>& touching) = 0;
};
