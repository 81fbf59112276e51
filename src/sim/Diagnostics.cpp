#include "sim/Diagnostics.h"

#include "doc/DrawingSettings.h"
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
        for (const CPlanet& planet : planets) {
            const CVector3 p = planet.GetPosition();
            X.push_back(p.x);
            Y.push_back(p.y);
            Z.push_back(p.z);
            Mass.push_back(planet.Mass);
            TouchRadius.push_back(trueRadii ? planet.Radius : simulation.DrawingSettings.GetDrawnRadius(planet.Radius));
        }
    }

    CPotentialBodies View() const
    {
        return CPotentialBodies{X.data(), Y.data(), Z.data(), Mass.data(), TouchRadius.data(), X.size()};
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

    // The engine's touch test: true radii are drawn at the distance scale,
    // drawn radii come scaled already.
    const double scale = simulation.DrawingSettings.GetDistanceScale();
    const CPotentialLaw law{simulation.Settings.G, simulation.Settings.DistanceExponent, scale,
                            simulation.Settings.CollisionsUseTrueRadii ? scale : 1.0};
    d.Potential = PotentialEnergy(CGatheredBodies(simulation, planets).View(), law);
    d.Total = d.Kinetic + d.Potential;
    return d;
}

double RelativeDrift(double total, double startTotal)
{
    return startTotal == 0.0 ? NaN : (total - startTotal) / std::abs(startTotal);
}
