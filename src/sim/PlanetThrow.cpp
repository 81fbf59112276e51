/*
 * Turns a mouse drag into a thrown planet's velocity and chooses the length of its predicted path
 * and its default mass, radius and colour. ThrowFrameAt is computed from the drag's start point,
 * and ThrowVelocity and PredictionSpan both read the frame it returns. PredictionSteps then turns
 * a span into a bounded step count. The speed of a circular orbit under the scene's power law
 * serves as the yardstick, and a speed derived from the time step replaces it when there is no
 * planet to orbit.
 */
#include "sim/PlanetThrow.h"

#include "sim/CentralPlanet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <numbers>

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double ClosingMargin = 1.02; // the path closes on itself visibly

constexpr std::array<Rgba, 12> BrightColors{{
    {1.0f, 0.35f, 0.25f, 1.0f}, // red
    {0.3f, 0.75f, 1.0f, 1.0f},  // sky blue
    {1.0f, 0.85f, 0.2f, 1.0f},  // yellow
    {0.4f, 1.0f, 0.45f, 1.0f},  // green
    {0.9f, 0.4f, 1.0f, 1.0f},   // violet
    {1.0f, 0.6f, 0.15f, 1.0f},  // orange
    {0.25f, 1.0f, 0.9f, 1.0f},  // turquoise
    {1.0f, 0.45f, 0.7f, 1.0f},  // pink
    {0.65f, 0.9f, 0.3f, 1.0f},  // lime
    {0.45f, 0.5f, 1.0f, 1.0f},  // blue
    {1.0f, 1.0f, 1.0f, 1.0f},   // white
    {0.8f, 0.65f, 0.45f, 1.0f}, // sand
}};

double ColourDistance(const Rgba& a, const Rgba& b)
{
    double sum = 0.0;
    // Only red, green and blue are compared, and alpha is ignored.
    for (std::size_t i = 0; i < 3; ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

} // namespace

double CircularSpeed(const CSimulationSettings& settings, double centralMass, double r)
{
    // v^2 / r = G m / r^n
    const double speed = std::sqrt(settings.G * centralMass * std::pow(r, 1.0 - settings.DistanceExponent));
    // For example, r = 0 with an exponent above 1 makes pow return infinity, and a negative G
    // times mass makes sqrt return NaN; both become 0, meaning no circular orbit.
    return std::isfinite(speed) ? speed : 0.0;
}

CThrowFrame ThrowFrameAt(const CPlanetArray& planets, const CSimulationSettings& settings, const CVector3& point,
                         double referenceLength)
{
    CThrowFrame frame;
    frame.Central = CentralPlanetAt(planets, point);
    if (frame.Central) {
        const CPlanet& central = planets[*frame.Central];
        // A locked planet's stored velocity is not used, and the frame treats it as at rest.
        frame.CentralVelocity = central.Locked ? CVector3() : central.Velocity;
        frame.ReferenceSpeed = CircularSpeed(settings, central.Mass, (point - central.GetPosition()).Length());
    }
    // This also catches a central planet whose circular speed came out 0, such as one of zero
    // mass, not only the case with no central planet.
    if (frame.ReferenceSpeed <= 0.0) {
        // With a reference length of 10 and a time step of 0.01, this gives 10 / (100 x 0.01) =
        // 10, which crosses the length in 100 steps; a zero time step gives infinity, which
        // becomes 0.
        const double speed = referenceLength / (ReferenceCrossingSteps * std::fabs(settings.Timestep));
        frame.ReferenceSpeed = std::isfinite(speed) ? speed : 0.0;
    }
    return frame;
}

CVector3 ThrowVelocity(const CThrowFrame& frame, const CVector3& drag, double referenceLength)
{
    // Written as a negated comparison so that a NaN length also falls back to the central
    // velocity.
    if (!(referenceLength > 0.0))
        return frame.CentralVelocity;
    return frame.CentralVelocity + (frame.ReferenceSpeed / referenceLength) * drag;
}

double PredictionSpan(const CPlanetArray& planets, const CSimulationSettings& settings, const CPlanet& thrown,
                      const CThrowFrame& frame)
{
    const double fallback = 2.0 * ReferenceCrossingSteps * std::fabs(settings.Timestep);
    if (!frame.Central)
        return fallback;
    const CPlanet& central = planets[*frame.Central];
    const CVector3 offset = thrown.GetPosition() - central.GetPosition();
    const double r = offset.Length();
    const double circular = CircularSpeed(settings, central.Mass, r);
    if (!(circular > 0.0))
        return fallback;
    const double circularPeriod = TwoPi * r / circular;
    double span = circularPeriod;
    // Only the inverse-square law has the closed-form Kepler period, and other exponents keep one
    // circular period.
    if (settings.DistanceExponent == 2.0) {
        // The Kepler period of the two bodies alone.
        const double mu = settings.G * (central.Mass + std::max(thrown.Mass, 0.0));
        const double speed = (thrown.Velocity - frame.CentralVelocity).Length();
        // The specific energy of the relative motion, which is negative when the orbit is bound.
        const double energy = 0.5 * speed * speed - mu / r;
        if (energy < 0.0) {
            // Semi-major axis from energy = -mu / (2a); the cap matters because energy near 0
            // makes a, and so the period, very large.
            const double a = -mu / (2.0 * energy);
            span = std::min(TwoPi * std::sqrt(a * a * a / mu), MaxPredictedOrbits * circularPeriod);
        } else {
            span = UnboundPredictedOrbits * circularPeriod;
        }
    }
    // A circular period of 100 gives a span of 102, so the drawn path overlaps its start.
    return std::isfinite(span) ? ClosingMargin * span : fallback;
}

std::size_t PredictionSteps(double span, double timestep, std::size_t planetCount)
{
    const double dt = std::fabs(timestep);
    if (!(span > 0.0) || !(dt > 0.0) || !std::isfinite(span / dt))
        return 0;
    // Each step costs about planetCount squared pair terms: with 1000 planets, 2e9 / 1e6 allows
    // 2000 steps, while with 10 planets the 2e7 allowed is cut to MaxPredictionSteps.
    const double pairs = std::max(1.0, static_cast<double>(planetCount) * static_cast<double>(planetCount));
    const double most = std::min(static_cast<double>(MaxPredictionSteps), std::max(1.0, PredictionPairBudget / pairs));
    // ceil makes the steps cover the whole span; for example, a span of 1.05 with a step of 0.1
    // gives 11 steps.
    return static_cast<std::size_t>(std::min(std::ceil(span / dt), most));
}

double DefaultThrowMass(const CPlanetArray& planets)
{
    double lightest = std::numeric_limits<double>::infinity();
    for (const CPlanet& planet : planets)
        if (planet.Mass > 0.0)
            lightest = std::min(lightest, planet.Mass);
    // No planet with positive mass leaves lightest at infinity, including in an empty scene.
    if (!std::isfinite(lightest))
        return 1.0;
    // To six digits, so that the panel shows a round number rather than
    // the tenth's binary rounding (3.0000000000000004e-07).
    char digits[32];
    // For example, a lightest mass of 3e-06 prints as 3e-07 and parses back to that round value.
    std::snprintf(digits, sizeof digits, "%.6g", 0.1 * lightest);
    return std::strtod(digits, nullptr);
}

double DefaultThrowRadius(const CPlanetArray& planets, double fallbackRadius)
{
    double smallest = std::numeric_limits<double>::infinity();
    for (const CPlanet& planet : planets)
        if (planet.Radius > 0.0)
            smallest = std::min(smallest, planet.Radius);
    // Planets with radii of zero or less are skipped, and the fallback is used when none remain.
    return std::isfinite(smallest) ? smallest : fallbackRadius;
}

CMaterial UnusedPlanetColor(const CPlanetArray& planets)
{
    const Rgba* best = &BrightColors.front();
    // Starting below any distance makes the first colour win at once; in an empty scene every
    // distance is infinity, and strict comparison then keeps the first colour.
    double bestDistance = -1.0;
    for (const Rgba& colour : BrightColors) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const CPlanet& planet : planets)
            nearest = std::min(nearest, ColourDistance(colour, planet.Color.Diffuse));
        // The strict comparison keeps the earlier colour on ties, so the order of BrightColors
        // breaks ties.
        if (nearest > bestDistance) {
            best = &colour;
            bestDistance = nearest;
        }
    }
    CMaterial material;
    material.SetFromColorRef(CMaterial(*best).ToColorRef());
    return material;
}
