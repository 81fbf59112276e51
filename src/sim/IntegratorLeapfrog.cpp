/*
 * Kick-drift-kick step: unlocked planets get a half kick and a full drift, one force call runs at
 * the drifted positions, then the closing half kick; locked planets enter that call at their
 * current position.
 */
#include "sim/IntegratorLeapfrog.h"

CAdvanceReport CLeapfrogIntegrator::Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations,
                                            double dt, IAccelerationSource& forces)
{
    const double halfDt = 0.5 * dt;
    const std::size_t count = planets.GetSize();
    Positions.resize(count);
    HalfKicked.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CPlanet& planet = planets[i];
        Positions[i] = planet.GetPosition();
        if (planet.Locked)
            continue;
        HalfKicked[i] = planet.Velocity + halfDt * startAccelerations[i];
        Positions[i] = Positions[i] + dt * HalfKicked[i];
    }

    // One force evaluation per step; its results become each planet's stored acceleration, which
    // the next step starts from.
    forces.Accelerations(Positions, EndAccelerations);

    for (std::size_t i = 0; i < count; ++i) {
        CPlanet& planet = planets[i];
        if (planet.Locked)
            continue;
        planet.PositionHistory.Add(Positions[i]);
        planet.Velocity = HalfKicked[i] + halfDt * EndAccelerations[i];
        planet.Acceleration = EndAccelerations[i];
    }
    return {};
}
