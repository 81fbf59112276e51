#include "sim/Simulation.h"

#include "doc/DrawingSettings.h"

#include <cmath>

namespace {

constexpr double TwoPiSingle = 6.2831854820251465;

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

CSimulation::CSimulation(CSimulationSettings& settings, CDrawingSettings& drawingSettings, CPlanetArray& planets)
    : Settings(settings), DrawingSettings(drawingSettings), Planets(planets)
{
}

void CSimulation::Step(double dt)
{
    // A NaN or infinite step would turn every position into NaN for good.
    if (IsNearZero(dt) || !std::isfinite(dt))
        return;
    if (Settings.CollisionType == CollisionInelastic)
        MergeCollidedPlanets();
    if (Settings.CollisionType == CollisionElastic)
        ResolveElasticCollisions();

    // All accelerations come from the positions at the start of the step, so
    // the order of the planets does not influence the motion.
    const std::vector<CVector3> acc = ComputeAccelerations();
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        AdvancePlanet(planet, acc[i++], dt);

    ElapsedTime += dt;
    // Wraps instead of overflowing after 2^31 steps.
    StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(StepCount) + 1u);
}

std::vector<CVector3> CSimulation::ComputeAccelerations() const
{
    std::vector<CVector3> result;
    result.reserve(Planets.GetSize());
    for (const CPlanet& a : Planets) {
        CVector3 sum;
        for (const CPlanet& b : Planets)
            if (&a != &b)
                sum += PairAcceleration(a, b);
        result.push_back(sum);
    }
    return result;
}

CVector3 CSimulation::PairAcceleration(const CPlanet& a, const CPlanet& b) const
{
    if (PlanetsOverlap(a, b))
        return CVector3();
    const CVector3 d = b.GetPosition() - a.GetPosition();
    CVector3 u = d;
    if (!u.Normalize())
        return CVector3();
    const double r = d.Length();
    const double f = Settings.G * b.Mass / std::pow(r, Settings.DistanceExponent);
    return f * u;
}

void CSimulation::AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt)
{
    if (planet.Locked)
        return;
    CVector3 p = planet.GetPosition();
    const CVector3 v = planet.Velocity + dt * acceleration;
    p = p + dt * v;
    planet.PositionHistory.Add(p);
    planet.Velocity = v;
    planet.Acceleration = acceleration;
}

void CSimulation::UpdateAccelerations()
{
    const std::vector<CVector3> acc = ComputeAccelerations();
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        planet.Acceleration = acc[i++];
}

double CSimulation::EstimateTimestep() const
{
    if (Planets.IsEmpty())
        return 0.0;
    std::size_t heaviest = 0;
    for (std::size_t i = 1; i < Planets.GetSize(); ++i)
        if (Planets[i].Mass > Planets[heaviest].Mass)
            heaviest = i;

    const CPlanet& central = Planets[heaviest];
    double period = 0.0;
    for (std::size_t j = 0; j < Planets.GetSize(); ++j) {
        if (j == heaviest)
            continue;
        const double r = (Planets[j].GetPosition() - central.GetPosition()).Length();
        if (IsNearZero(r))
            continue;
        const double v = CircularSpeed(Settings.G, r, central.Mass);
        if (IsNearZero(v))
            continue;
        if (period == 0.0)
            period = r / v * TwoPiSingle;
    }
    return period * 0.01;
}

CVector3 CSimulation::CircularOrbitVelocity(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const
{
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    if (IsNearZero(r))
        return CVector3();
    const double s = CircularSpeed(Settings.G, r, central.Mass);
    if (IsNearZero(s))
        return CVector3();
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    if (!d.Normalize())
        return CVector3();
    CVector3 t = Cross(d, axis);
    if (!t.Normalize())
        return CVector3();
    return s * t + central.Velocity;
}

bool CSimulation::PlanetsOverlap(const CPlanet& a, const CPlanet& b) const
{
    const double s = DrawingSettings.GetDistanceScale();
    const double dist = s * (b.GetPosition() - a.GetPosition()).Length();
    const double sum = Settings.CollisionsUseTrueRadii
                           ? s * (a.Radius + b.Radius)
                           : DrawingSettings.GetDrawnRadius(a.Radius) + DrawingSettings.GetDrawnRadius(b.Radius);
    return dist < sum;
}
