#pragma once

#include "sim/Integrator.h"

// The semi-implicit (symplectic) Euler step of one planet: the velocity takes
// the acceleration first, the position the new velocity. A locked planet is
// left exactly as it was.
void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt);

// First order, one evaluation of the forces per step, all of them at the
// positions the step starts from.
class CEulerIntegrator final : public CIntegrator
{
public:
    CAdvanceReport Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations, double dt,
                           IAccelerationSource& forces) override;
};
