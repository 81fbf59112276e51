#pragma once

#include "sim/Integrator.h"

// Kick-drift-kick leapfrog: half a kick with the accelerations at the start,
// a drift over the whole step, half a kick with those at the end. Second
// order, symplectic and time-reversible: a run forward and back by the same
// steps returns to its start. The accelerations at the end are those the next
// step starts from, which the engine's force call then gives again without
// summing.
class CLeapfrogIntegrator final : public CIntegrator
{
public:
    CAdvanceReport Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations, double dt,
                           IAccelerationSource& forces) override;

private:
    // Kept between steps so that stepping does not allocate.
    std::vector<CVector3> Positions;
    std::vector<CVector3> HalfKicked;
    std::vector<CVector3> EndAccelerations;
};
