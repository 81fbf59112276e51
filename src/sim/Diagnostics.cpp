/*
 * Computes a run's conserved quantities. The one-argument overload uses the engine's own planets.
 * Kinetic energy and momentum use MovingVelocity, so a locked planet adds mass and weight to the
 * centre of mass but no motion. Potential energy comes from the engine's pair law on bodies
 * gathered with its touch scale.
 */
#include "sim/Diagnostics.h"

#include "sim/PlanetBodies.h"
#include "sim/Simulation.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

CDiagnostics ComputeDiagnostics(const CSimulation& simulation)
{
    return ComputeDiagnostics(simulation, simulation.Planets);
}

CDiagnostics ComputeDiagnostics(const CSimulation& simulation, const CPlanetArray& planets)
{
    CDiagnostics d;
    CVector3 weightedPosition;
    for (const CPlanet& planet : planets) {
        const CVector3 position = planet.GetPosition();
        const CVector3 velocity = MovingVelocity(planet);
        const CVector3 momentum = planet.Mass * velocity;
        d.Kinetic += 0.5 * planet.Mass * Dot(velocity, velocity);
        d.TotalMass += planet.Mass;
        d.Momentum += momentum;
        d.AngularMomentum += Cross(position, momentum);
        weightedPosition += planet.Mass * position;
    }
    // This is an exact test, so a tiny nonzero total mass still divides and can give very large
    // values.
    if (d.TotalMass != 0.0) {
        d.CentreOfMass = (1.0 / d.TotalMass) * weightedPosition;
        d.CentreOfMassVelocity = (1.0 / d.TotalMass) * d.Momentum;
    } else {
        d.CentreOfMass = d.CentreOfMassVelocity = CVector3(NaN, NaN, NaN);
    }

    // The engine's touch test, so that pairs it leaves without force add no
    // potential either.
    CPairBodyArrays bodies;
    GatherPlanetBodies(planets, simulation.TouchScale, simulation.Settings.CollisionsUseTrueRadii, bodies);
    d.Potential = PotentialEnergy(bodies.View(), ScenePotentialLaw(simulation.Settings, simulation.TouchScale));
    d.Total = d.Kinetic + d.Potential;
    return d;
}

double RelativeDrift(double total, double startTotal)
{
    // Dividing by the magnitude keeps the sign of the drift. For example, a start of -10 and a
    // total of -9.9 give 0.1 / 10 = 0.01, a rise.
    return startTotal == 0.0 ? NaN : (total - startTotal) / std::abs(startTotal);
}
