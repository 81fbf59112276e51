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

// The acceleration towards a planet of this mass at offset d, given the
// length of d and the length raised to the distance exponent.
CVector3 PullTowards(const CVector3& d, double length, double power, double g, double mass)
{
    const double inverseLength = 1.0 / length;
    const CVector3 direction(d.x * inverseLength, d.y * inverseLength, d.z * inverseLength);
    return (g * mass / power) * direction;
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
    RefreshAccelerations();
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        AdvancePlanet(planet, Accelerations[i++], dt);

    ElapsedTime += dt;
    // Wraps instead of overflowing after 2^31 steps.
    StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(StepCount) + 1u);
}

std::vector<CVector3> CSimulation::ComputeAccelerations() const
{
    std::vector<CPairBody> bodies;
    GatherBodies(bodies);
    std::vector<CPairPartner> partners;
    std::vector<CVector3> result;
    SumPairAccelerations(bodies, partners, result);
    return result;
}

void CSimulation::RefreshAccelerations()
{
    GatherBodies(Bodies);
    SumPairAccelerations(Bodies, Partners, Accelerations);
}

void CSimulation::SumPairAccelerations(const std::vector<CPairBody>& bodies, std::vector<CPairPartner>& partners,
                                       std::vector<CVector3>& result) const
{
    const CTouchTest touching = CurrentTouchTest();
    const double g = Settings.G;
    const double exponent = Settings.DistanceExponent;
    const std::size_t count = bodies.size();
    result.assign(count, CVector3());
    partners.reserve(count);

    // The two planets of a pair share its distance, its touch test and its
    // power, so each unordered pair is visited once, as i < j. Planet j still
    // receives its terms in ascending order of the other planet: those of
    // i < j in the rows before its own, then its own row. Terms of touching or
    // coincident pairs are zero and are left out: a sum that starts at +0 is
    // never -0, so adding +0 would change nothing.
    for (std::size_t i = 0; i < count; ++i) {
        const CPairBody& a = bodies[i];
        partners.clear();
        for (std::size_t j = i + 1; j < count; ++j) {
            const CPairBody& b = bodies[j];
            const double length = InlineLength(b.Position - a.Position);
            if (!IsNearZero(length) && !touching(a.TouchRadius, b.TouchRadius, length))
                partners.push_back(CPairPartner{j, length, 0.0});
        }
        // The powers back to back, apart from the sums that need them: the
        // processor then overlaps one call's work with the next.
        for (CPairPartner& partner : partners)
            partner.Power = std::pow(partner.Length, exponent);

        CVector3 sum = result[i];
        for (const CPairPartner& partner : partners) {
            const CPairBody& b = bodies[partner.Index];
            sum += PullTowards(b.Position - a.Position, partner.Length, partner.Power, g, b.Mass);
            // a - b is the exact negation of b - a (or the same zero), so its
            // length is the same double; a NaN length is NaN both ways.
            result[partner.Index] += PullTowards(a.Position - b.Position, partner.Length, partner.Power, g, a.Mass);
        }
        result[i] = sum;
    }
}

CVector3 CSimulation::PairAcceleration(const CPlanet& a, const CPlanet& b) const
{
    const CVector3 d = b.GetPosition() - a.GetPosition();
    const double length = d.Length();
    if (IsNearZero(length) || CurrentTouchTest()(TouchRadius(a.Radius), TouchRadius(b.Radius), length))
        return CVector3();
    return PullTowards(d, length, std::pow(length, Settings.DistanceExponent), Settings.G, b.Mass);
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
    RefreshAccelerations();
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        planet.Acceleration = Accelerations[i++];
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
    if (CircularOrbitProblem(central, orbiting, axis) != EOrbitProblem::None)
        return CVector3();
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    d.Normalize();
    CVector3 t = Cross(d, axis);
    t.Normalize();
    return CircularSpeed(Settings.G, r, central.Mass) * t + central.Velocity;
}

EOrbitProblem CSimulation::CircularOrbitProblem(const CPlanet& central, const CPlanet& orbiting,
                                                const CVector3& axis) const
{
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    if (!d.Normalize())
        return EOrbitProblem::SamePosition;
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    if (IsNearZero(CircularSpeed(Settings.G, r, central.Mass)))
        return EOrbitProblem::NoAttraction;
    if (!Cross(d, axis).Normalize())
        return EOrbitProblem::AlongAxis;
    return EOrbitProblem::None;
}

bool CSimulation::PlanetsOverlap(const CPlanet& a, const CPlanet& b) const
{
    const double distance = (b.GetPosition() - a.GetPosition()).Length();
    return CurrentTouchTest()(TouchRadius(a.Radius), TouchRadius(b.Radius), distance);
}

CSimulation::CTouchTest CSimulation::CurrentTouchTest() const
{
    return CTouchTest{DrawingSettings.GetDistanceScale(), Settings.CollisionsUseTrueRadii};
}

// True radii are scaled with their sum, drawn radii come scaled already.
double CSimulation::TouchRadius(double radius) const
{
    return Settings.CollisionsUseTrueRadii ? radius : DrawingSettings.GetDrawnRadius(radius);
}

void CSimulation::GatherBodies(std::vector<CPairBody>& bodies) const
{
    bodies.clear();
    for (const CPlanet& planet : Planets)
        bodies.push_back(CPairBody{planet.GetPosition(), planet.Mass, TouchRadius(planet.Radius)});
}
