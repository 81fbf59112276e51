/*
 * Steps a planet system with plain double arithmetic: each step first resolves collisions by the
 * mode in Settings, then computes every acceleration from the positions after that, then moves
 * each unlocked planet with semi-implicit Euler. Settings, DrawingSettings and Planets are held by
 * reference, so edits made between steps take effect at the next Step. ComputeAccelerations sums
 * PairAcceleration over every ordered pair, and PlanetsOverlap both zeroes the force inside
 * touching pairs and decides which pairs bounce or merge.
 */
#include "ReferenceStepping.h"

#include "sim/ElasticBounce.h"

#include <cmath>

namespace {
constexpr double ThreeOverFourPi = 0.2387324079945085;
}

CReferenceSimulation::CReferenceSimulation(CSimulationSettings& settings, CDrawingSettings& drawingSettings,
                                           CPlanetArray& planets)
    : Settings(settings), DrawingSettings(drawingSettings), Planets(planets)
{
}

void CReferenceSimulation::Step(double dt)
{
    // A dt inside the near-zero tolerance, or a NaN or infinite dt, returns before anything
    // changes, so StepCount and ElapsedTime stay as they were.
    if (IsNearZero(dt) || !std::isfinite(dt))
        return;
    // Only Inelastic and Elastic handle collisions here; any other mode, Ghost included, lets
    // planets pass through each other.
    if (Settings.CollisionType == ECollisionType::Inelastic)
        MergeCollidedPlanets();
    if (Settings.CollisionType == ECollisionType::Elastic)
        ResolveElasticCollisions();

    // All accelerations are taken before any planet moves, so no planet sees another's new
    // position this step. acc[i] matches the i-th planet only because Planets is not changed
    // between this call and the loop.
    const std::vector<CVector3> acc = ComputeAccelerations();
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        AdvancePlanet(planet, acc[i++], dt);

    ElapsedTime += dt;
    // The increment is done in unsigned arithmetic, so it wraps from INT32_MAX to INT32_MIN
    // instead of overflowing a signed value.
    StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(StepCount) + 1u);
}

std::vector<CVector3> CReferenceSimulation::ComputeAccelerations() const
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

CVector3 CReferenceSimulation::PairAcceleration(const CPlanet& a, const CPlanet& b) const
{
    // Touching pairs exert no force. When the planets coincide, Normalize fails and the result is
    // zero rather than a division by zero.
    if (PlanetsOverlap(a, b))
        return CVector3();
    const CVector3 d = b.GetPosition() - a.GetPosition();
    CVector3 u = d;
    if (!u.Normalize())
        return CVector3();
    const double r = d.Length();
    // Only b's mass counts. With G = 1, mass 1, r = 2 and exponent 2 this gives 0.25 toward b. A
    // negative G or mass repels, and exponent 0 gives G·m at every distance.
    const double f = Settings.G * b.Mass / std::pow(r, Settings.DistanceExponent);
    return f * u;
}

// Locked planets are left entirely untouched, Acceleration included.
void CReferenceSimulation::AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt)
{
    if (planet.Locked)
        return;
    CVector3 p = planet.GetPosition();
    const CVector3 v = planet.Velocity + dt * acceleration;
    // The position uses the already updated velocity (semi-implicit Euler). It is appended to
    // PositionHistory, not overwritten in place.
    p = p + dt * v;
    planet.PositionHistory.Add(p);
    planet.Velocity = v;
    planet.Acceleration = acceleration;
}

// Refreshes Acceleration on every planet, locked ones included, without moving anything or
// counting a step.
void CReferenceSimulation::UpdateAccelerations()
{
    const std::vector<CVector3> acc = ComputeAccelerations();
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        planet.Acceleration = acc[i++];
}

bool CReferenceSimulation::PlanetsOverlap(const CPlanet& a, const CPlanet& b) const
{
    const double s = DrawingSettings.GetDistanceScale();
    // Both sides are in drawn units. With true radii, s scales both of them and cancels out,
    // except that s = 0 gives 0 < 0, which is false.
    const double dist = s * (b.GetPosition() - a.GetPosition()).Length();
    const double sum = Settings.CollisionsUseTrueRadii
                           ? s * (a.Radius + b.Radius)
                           : DrawingSettings.GetDrawnRadius(a.Radius) + DrawingSettings.GetDrawnRadius(b.Radius);
    // The comparison is strict, so planets exactly at the radii sum do not touch, and two planets
    // of radius 0 never do.
    return dist < sum;
}

void CReferenceSimulation::ResolveElasticCollisions()
{
    const std::size_t count = Planets.GetSize();
    // Each unordered pair is visited once, in the order (0,1), (0,2), (1,2), … Every bounce sees
    // velocities already changed by earlier bounces in the same pass.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (PlanetsOverlap(Planets[j], Planets[i]))
                BounceElastically(Planets[j], Planets[i]);
}

void CReferenceSimulation::MergeCollidedPlanets()
{
    bool merged = true;
    // After each merge the scan restarts from scratch, because indices have shifted. The merged
    // planet is appended and can merge again, which forms chains. Each merge removes one planet,
    // so the loop ends.
    while (merged) {
        merged = false;
        const std::size_t count = Planets.GetSize();
        for (std::size_t i = 0; i < count && !merged; ++i) {
            for (std::size_t j = 0; j < count && !merged; ++j) {
                if (j == i || !PlanetsOverlap(Planets[i], Planets[j]))
                    continue;
                const std::size_t low = i < j ? i : j;
                const std::size_t high = i < j ? j : i;
                CPlanet combined = MergePlanets(Planets[low], Planets[high]);
                // The higher index is removed first so that low still names the same planet.
                Planets.RemoveAt(high);
                Planets.RemoveAt(low);
                Planets.Add(combined);
                merged = true;
            }
        }
    }
}

CPlanet CReferenceSimulation::MergePlanets(const CPlanet& a, const CPlanet& b) const
{
    const double volume = a.GetVolume() + b.GetVolume();
    const double totalMass = a.Mass + b.Mass;

    CVector3 position = a.GetPosition();
    CVector3 velocity = a.Velocity;
    // With a total mass near zero, a's position and velocity are kept instead of dividing by it.
    if (!IsNearZero(totalMass)) {
        const double f = 1.0 / totalMass;
        position = f * (a.Mass * a.GetPosition() + b.Mass * b.GetPosition());
        velocity = f * (a.Mass * a.Velocity + b.Mass * b.Velocity);
    }

    CPlanet m;
    m.Name = "Collided Planet";
    // The radius is that of a sphere holding both volumes.
    m.Radius = std::pow(volume * ThreeOverFourPi, 0.3333333333333333);
    m.Mass = totalMass;
    m.PositionHistory.Add(position);
    m.Velocity = velocity;
    m.Locked = a.Locked || b.Locked;
    m.LightSource = a.LightSource || b.LightSource;
    m.Color = a.Color;
    const double weight = totalMass == 0.0 ? 0.0 : b.Mass / totalMass;
    // The colour moves toward b by b's share of the mass. Masses 1 and 3 give t = 0.75. A NaN or
    // negative weight gives 0, and a weight above 1 is capped at 1.
    const float t = weight > 0.0 ? (weight < 1.0 ? static_cast<float>(weight) : 1.0f) : 0.0f;
    m.Color.BlendMaterial(b.Color, t);
    return m;
}
