/*
 * Advances each unlocked planet by one semi-implicit Euler step using only the start
 * accelerations; the force source goes unused.
 */
#include "sim/IntegratorEuler.h"

void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt)
{
    if (planet.Locked)
        return;
    CVector3 p = planet.GetPosition();
    // Kick before drift: v=1, a=2, dt=0.5 gives v=2 and a move of 1.
    const CVector3 v = planet.Velocity + dt * acceleration;
    p = p + dt * v;
    planet.PositionHistory.Add(p);
    planet.Velocity = v;
    planet.Acceleration = acceleration;
}

CAdvanceReport CEulerIntegrator::Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations,
                                         double dt, IAccelerationSource&)
{
    std::size_t i = 0;
    for (CPlanet& planet : planets)
        AdvancePlanet(planet, startAccelerations[i++], dt);
    return {};
}
