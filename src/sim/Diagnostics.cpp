#include "sim/Diagnostics.h"

#include "sim/PotentialKernel.h"
#include "sim/Simulation.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The planets as the potential kernel reads them, with the radii that the
// engine's touch test compares.
struct CGatheredBodies
{
    std::vector<double> X, Y, Z, Mass, TouchRadius;

    CGatheredBodies(const CSimulation& simulation, const CPlanetArray& planets)
    {
        const bool trueRadii = simulation.Settings.CollisionsUseTrueRadii;
        const CTouchScale& touch = simulation.TouchScale;
        for (const CPlanet& planet : planets) {
            const CVector3 p = planet.GetPosition();
            X.push_back(p.x);
            Y.push_back(p.y);
            Z.push_back(p.z);
            Mass.push_back(planet.Mass);
            TouchRadius.push_back(touch.TouchRadius(planet.Radius, trueRadii));
        }
    }

    CPairBodies View() const
    {
        return CPairBodies{X.data(), Y.data(), Z.data(), Mass.data(), TouchRadius.data(), X.size()};
    }
};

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
    if (d.TotalMass != 0.0) {
        d.CentreOfMass = (1.0 / d.TotalMass) * weightedPosition;
        d.CentreOfMassVelocity = (1.0 / d.TotalMass) * d.Momentum;
    } else {
        d.CentreOfMass = d.CentreOfMassVelocity = CVector3(NaN, NaN, NaN);
    }

    // The engine's touch test, so that pairs it leaves without force add no
    // potential either.
    const CTouchTest touch = simulation.TouchScale.Test(simulation.Settings.CollisionsUseTrueRadii);
    const CPotentialLaw law{simulation.Settings.G, simulation.Settings.DistanceExponent, touch.DistanceScale,
                            touch.RadiusSumScale};
    d.Potential = PotentialEnergy(CGatheredBodies(simulation, planets).View(), law);
    d.Total = d.Kinetic + d.Potential;
    return d;
}

double RelativeDrift(double total, double startTotal)
{
    return startTotal == 0.0 ? NaN : (total - startTotal) / std::abs(startTotal);
}
