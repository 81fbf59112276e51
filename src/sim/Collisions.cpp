#include "sim/Simulation.h"

#include <cmath>

namespace {
constexpr double ThreeOverFourPi = 0.2387324079945085;
}

void CSimulation::ResolveElasticCollisions()
{
    // A bounce changes velocities only, so the gathered positions stay valid
    // for the whole pass; speeds are needed only by pairs that touch.
    GatherBodies(Bodies);
    const CTouchTest touching = CurrentTouchTest();
    CPlanet* planets = Planets.begin();
    const std::size_t count = Bodies.size();
    for (std::size_t i = 1; i < count; ++i) {
        const CPairBody& a = Bodies[i];
        for (std::size_t j = 0; j < i; ++j) {
            const CPairBody& b = Bodies[j];
            // The touch test is symmetric, so it may come before F and S are known.
            if (!touching(a.TouchRadius, b.TouchRadius, InlineLength(b.Position - a.Position)))
                continue;
            const bool jSlower = planets[j].Velocity.Length() < planets[i].Velocity.Length();
            CPlanet& fast = jSlower ? planets[i] : planets[j];
            CPlanet& slow = jSlower ? planets[j] : planets[i];
            const double mF = fast.Mass;
            const double mS = slow.Mass;
            // A massless planet passes through; so do opposite masses whose
            // sum leaves the elastic formula nothing to divide by.
            if (IsNearZero(mF) || IsNearZero(mS) || IsNearZero(mF + mS))
                continue;
            const CVector3 vF = fast.Velocity;
            const CVector3 vS = slow.Velocity;
            const CVector3 d = slow.GetPosition() - fast.GetPosition();

            // Reverse the component of F's velocity along the line of centres.
            CVector3 u = vF;
            u.ReflectAboutLine(d);
            u = -u;
            const double uLength = u.Length();
            if (!IsNearZero(uLength))
                u *= 1.0 / uLength;

            const double speed = (vF.Length() * (mF - mS) + 2.0 * mS * vS.Length()) / (mS + mF);
            fast.Velocity = speed * u;
            slow.Velocity = (mS * vS + mF * (vF - fast.Velocity)) * (1.0 / mS);
        }
    }
}

void CSimulation::MergeCollidedPlanets()
{
    // The touch test is symmetric, so the first touching pair in the order
    // i, then j != i always has i < j: pairs with j < i were seen earlier as
    // (j, i). Scanning j > i only finds the same pair with half the tests.
    const CTouchTest touching = CurrentTouchTest();
    bool merged = true;
    while (merged) {
        merged = false;
        GatherBodies(Bodies);
        const std::size_t count = Bodies.size();
        for (std::size_t low = 0; low < count && !merged; ++low) {
            const CPairBody& a = Bodies[low];
            for (std::size_t high = low + 1; high < count && !merged; ++high) {
                const CPairBody& b = Bodies[high];
                if (!touching(a.TouchRadius, b.TouchRadius, InlineLength(b.Position - a.Position)))
                    continue;
                CPlanet combined = MergePlanets(Planets[low], Planets[high]);
                Planets.RemoveAt(high);
                Planets.RemoveAt(low);
                Planets.Add(combined);
                merged = true;
            }
        }
    }
}

CPlanet CSimulation::MergePlanets(const CPlanet& a, const CPlanet& b) const
{
    const double volume = a.GetVolume() + b.GetVolume();
    const double totalMass = a.Mass + b.Mass;

    CVector3 position = a.GetPosition();
    CVector3 velocity = a.Velocity;
    if (!IsNearZero(totalMass)) {
        const double f = 1.0 / totalMass;
        position = f * (a.Mass * a.GetPosition() + b.Mass * b.GetPosition());
        velocity = f * (a.Mass * a.Velocity + b.Mass * b.Velocity);
    }

    CPlanet m;
    m.Name = "Collided Planet";
    m.Radius = std::pow(volume * ThreeOverFourPi, 0.3333333333333333);
    m.Mass = totalMass;
    m.PositionHistory.Add(position);
    m.Velocity = velocity;
    m.Locked = a.Locked || b.Locked;
    m.LightSource = a.LightSource || b.LightSource;
    m.Color = a.Color;
    // Masses that sum to exactly zero leave no share to weigh: A's colour, as
    // for A's position and velocity. The weight is clamped before it is
    // narrowed to float, so that a ratio beyond float range (or a NaN mass)
    // cannot overflow the conversion; in range this equals clamping afterwards.
    const double weight = totalMass == 0.0 ? 0.0 : b.Mass / totalMass;
    const float t = weight > 0.0 ? (weight < 1.0 ? static_cast<float>(weight) : 1.0f) : 0.0f;
    m.Color.BlendMaterial(b.Color, t);
    return m;
}
