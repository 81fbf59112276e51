#include "sim/CircularOrbit.h"

#include "sim/SinglePrecisionTwoPi.h"

#include <cmath>
#include <cstddef>

namespace {

// Speed of a circular orbit at distance r around a planet of this mass. A
// negative G x mass has no such orbit (the root would be NaN), and a result
// beyond the double range is no usable speed either: both give 0.0, which the
// callers' zero test then skips.
double CircularSpeed(double g, double r, double mass)
{
    const double v = std::sqrt(g / r * mass);
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

double EstimateTimestep(const CSimulationSettings& settings, const CPlanetArray& planets)
{
    if (planets.IsEmpty())
        return 0.0;
    std::size_t heaviest = 0;
    for (std::size_t i = 1; i < planets.GetSize(); ++i)
        if (planets[i].Mass > planets[heaviest].Mass)
            heaviest = i;

    const CPlanet& central = planets[heaviest];
    double period = 0.0;
    for (std::size_t j = 0; j < planets.GetSize(); ++j) {
        if (j == heaviest)
            continue;
        const double r = (planets[j].GetPosition() - central.GetPosition()).Length();
        if (IsNearZero(r))
            continue;
        const double v = CircularSpeed(settings.G, r, central.Mass);
        if (IsNearZero(v))
            continue;
        if (period == 0.0)
            period = r / v * SinglePrecisionTwoPi;
    }
    return period * 0.01;
}

CVector3 CircularOrbitVelocity(const CSimulationSettings& settings, const CPlanet& central, const CPlanet& orbiting,
                               const CVector3& axis)
{
    if (CircularOrbitProblem(settings, central, orbiting, axis) != EOrbitProblem::None)
        return CVector3();
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    d.Normalize();
    CVector3 t = Cross(d, axis);
    t.Normalize();
    return CircularSpeed(settings.G, r, central.Mass) * t + central.Velocity;
}

EOrbitProblem CircularOrbitProblem(const CSimulationSettings& settings, const CPlanet& central,
                                   const CPlanet& orbiting, const CVector3& axis)
{
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    if (!d.Normalize())
        return EOrbitProblem::SamePosition;
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    if (IsNearZero(CircularSpeed(settings.G, r, central.Mass)))
        return EOrbitProblem::NoAttraction;
    if (!Cross(d, axis).Normalize())
        return EOrbitProblem::AlongAxis;
    return EOrbitProblem::None;
}
