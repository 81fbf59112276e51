/*
 * Turns two planets' relative state into Kepler elements and back. OrbitParameter leaves out the
 * mass a locked side cannot contribute. CurrentOrbit hands the separation and the difference of
 * moving velocities to StateToKepler. PutOnOrbit asks KeplerToState for a relative state and then
 * writes the orbiting planet's position and velocity.
 */
#include "sim/OrbitPlacement.h"

namespace {

// A locked planet does not move, whatever velocity it keeps.
CVector3 Moving(const CPlanet& planet)
{
    return planet.Locked ? CVector3() : planet.Velocity;
}

} // namespace

double OrbitParameter(const CPlanet& orbiting, const CPlanet& central, double g)
{
    return g * ((orbiting.Locked ? 0.0 : central.Mass) + (central.Locked ? 0.0 : orbiting.Mass));
}

std::optional<CKeplerElements> CurrentOrbit(const CPlanet& orbiting, const CPlanet& central, double g)
{
    const CKeplerState relative{orbiting.GetPosition() - central.GetPosition(), Moving(orbiting) - Moving(central)};
    return StateToKepler(relative, OrbitParameter(orbiting, central, g));
}

EKeplerProblem PutOnOrbit(CPlanet& orbiting, CPlanet& central, const CKeplerElements& elements, double g,
                          bool recoil)
{
    const double mu = OrbitParameter(orbiting, central, g);
    const std::optional<CKeplerState> relative = KeplerToState(elements, mu);
    // No planet has been touched yet, so a failed conversion leaves both unchanged.
    if (!relative)
        return KeplerProblem(elements, mu);
    const double pairMass = central.Mass + orbiting.Mass;
    if (recoil && !central.Locked && !IsNearZero(pairMass)) {
        const CVector3 momentum = central.Mass * central.Velocity + orbiting.Mass * orbiting.Velocity;
        central.Velocity = (1.0 / pairMass) * (momentum - orbiting.Mass * relative->Velocity);
    }
    orbiting.SetPosition(central.GetPosition() + relative->Position);
    orbiting.Velocity = Moving(central) + relative->Velocity;
    return EKeplerProblem::None;
}
