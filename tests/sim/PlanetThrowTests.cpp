/*
 * Tests the helpers for throwing a new planet into a scene. They decide whose sphere of influence
 * a point lies in and the circular speed under the configured force law. They also turn a drag
 * into a frame and a velocity, and set how long a predicted path runs and in how many steps. Last
 * come the mass, radius and colour a new planet gets. The scenes either use real solar-system
 * masses and distances around a Sun at the origin, or unit values with G = 1. One test runs a real
 * simulation to check that a throw meant to be circular stays within 1% of its radius for a full
 * period.
 */
#include "SimTestSupport.h"
#include "sim/CentralPlanet.h"
#include "sim/PlanetThrow.h"

#include <numbers>
#include <optional>
#include <set>

namespace {

constexpr double Au = 1.495978707e11;
constexpr double G = 6.674e-11;

// Sun, Earth with its Moon, Mars and a massless probe, at rest on the x axis.
CPlanetArray InnerSystem()
{
    CPlanetArray planets;
    planets.Add(MakePlanet("Sun", 1.989e30, 6.96e8, {}));
    planets.Add(MakePlanet("Earth", 5.972e24, 6.371e6, {Au, 0.0, 0.0}, {0.0, 29780.0, 0.0}));
    planets.Add(MakePlanet("Moon", 7.342e22, 1.737e6, {Au + 3.844e8, 0.0, 0.0}));
    planets.Add(MakePlanet("Mars", 6.417e23, 3.39e6, {1.524 * Au, 0.0, 0.0}));
    planets.Add(MakePlanet("Probe", 0.0, 1.0, {Au, 2e7, 0.0}));
    return planets;
}

TEST(CentralPlanet, PointsAndPlanetsGoAroundTheInnermostSphereOfInfluence)
{
    const CPlanetArray planets = InnerSystem();
    const struct {
        const char* Name;
        CVector3 Point;
        std::optional<std::size_t> Central;
    } points[] = {
        {"near the Earth", {Au + 1e8, 0.0, 0.0}, 1},
        {"near the Moon, well inside the Earth's sphere", {Au + 3.84e8, 1e7, 0.0}, 2},
        {"between the Earth and Mars", {1.25 * Au, 0.0, 0.0}, 0},
        {"far out", {0.0, 40.0 * Au, 0.0}, 0},
    };
    // The Moon case lies well inside the Earth's sphere yet resolves to the Moon, so the innermost
    // sphere containing the point wins. The far point falls back to the Sun rather than to
    // nothing.
    for (const auto& point : points)
        EXPECT_EQ(point.Central, CentralPlanetAt(planets, point.Point)) << point.Name;

    // The Sun orbits nothing, Mars goes round the Sun, and the Moon and the probe, 2e7 from the
    // Earth, go round the Earth.
    const std::optional<std::size_t> orbited[] = {std::nullopt, 0, 1, 0, 1};
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        EXPECT_EQ(orbited[i], OrbitedPlanet(planets, i)) << planets[i].Name;

    // Of two equal planets the one listed first is the heavier; a planet
    // without mass pulls nothing.
    CPlanetArray pair;
    pair.Add(MakePlanet("A", 1.0, 0.1, {}));
    pair.Add(MakePlanet("B", 1.0, 0.1, {1.0, 0.0, 0.0}));
    pair.Add(MakePlanet("Dust", 0.0, 0.1, {5.0, 0.0, 0.0}));
    // A ties with B but is listed first, so A counts as the heaviest and orbits nothing. The point
    // beside the massless Dust goes to A.
    EXPECT_EQ(std::nullopt, OrbitedPlanet(pair, 0));
    EXPECT_EQ(std::optional<std::size_t>(0), OrbitedPlanet(pair, 1));
    EXPECT_EQ(std::optional<std::size_t>(0), CentralPlanetAt(pair, {5.0, 0.1, 0.0}));
    EXPECT_EQ(std::nullopt, CentralPlanetAt(CPlanetArray(), {}));
}

TEST(PlanetThrow, CircularSpeedFollowsTheForceLaw)
{
    CSimulationSettings settings;
    // These fit v = sqrt(G M / r^(n - 1)). For n = 2 that is sqrt(1 / 4) = 0.5, for n = 1 it is
    // sqrt(4 / 9^0) = 2 whatever the radius, and for n = 3 it is sqrt(1 / 4^2) = 0.25. With G < 0
    // the speed is 0.
    EXPECT_DOUBLE_EQ(0.5, CircularSpeed(settings, 1.0, 4.0));
    settings.DistanceExponent = 1.0; // flat rotation curve
    EXPECT_DOUBLE_EQ(2.0, CircularSpeed(settings, 4.0, 9.0));
    settings.DistanceExponent = 3.0;
    EXPECT_DOUBLE_EQ(0.25, CircularSpeed(settings, 1.0, 4.0));
    settings.G = -1.0; // repulsion: no orbit
    EXPECT_EQ(0.0, CircularSpeed(settings, 1.0, 4.0));
}

// A drag of one reference length across the line to the Earth, near it,
// throws a probe onto a circle around the moving Earth: a run of one period
// keeps it at the same distance from the Earth.
TEST(PlanetThrow, AReferenceDragAcrossTheRadiusMakesACircularOrbit)
{
    CSimulationSettings settings;
    settings.G = G;
    settings.Timestep = 10.0;
    CPlanetArray planets = InnerSystem();
    // Index 4 goes first so that the Probe is still at index 4 when it is removed. The Sun, Earth
    // and Mars remain.
    planets.RemoveAt(4);
    planets.RemoveAt(2);
    const double r = 2e7;
    const CVector3 point(Au, -r, 0.0);
    const double reference = 3e6; // the scene length a reference drag covers
    const CThrowFrame frame = ThrowFrameAt(planets, settings, point, reference);
    ASSERT_EQ(std::optional<std::size_t>(1), frame.Central);
    const double earthMu = G * planets[1].Mass;
    // The reference speed is the Earth's circular speed at r, so a drag of exactly one reference
    // length across the radius throws at that speed.
    EXPECT_NEAR(std::sqrt(earthMu / r), frame.ReferenceSpeed, 1e-9);

    CPlanet probe = MakePlanet("Probe", 1.0, 1.0, point);
    probe.Velocity = ThrowVelocity(frame, CVector3(reference, 0.0, 0.0), reference);
    EXPECT_VECTOR_NEAR(probe.Velocity, CVector3(std::sqrt(earthMu / r), 29780.0, 0.0), 1e-9);
    // With no drag the throw takes on the Earth's velocity exactly.
    EXPECT_VECTOR_NEAR(ThrowVelocity(frame, CVector3(), reference), planets[1].Velocity, 0.0);

    const double span = PredictionSpan(planets, settings, probe, frame);
    // The two-body period uses a mu that includes the probe's own mass of 1, hence earthMu + G,
    // and the span runs 2% past it.
    const double period = 2.0 * std::numbers::pi * std::sqrt(r * r * r / (earthMu + G));
    EXPECT_NEAR(1.02 * period, span, 1e-6 * period);

    planets.Add(probe);
    CSimulation simulation(settings, planets);
    double farthest = 0.0;
    double nearest = 1e300;
    for (double t = 0.0; t < period; t += settings.Timestep) {
        simulation.Step(settings.Timestep);
        // The probe was added last, so it sits at index 3.
        const double distance = (planets[3].GetPosition() - planets[1].GetPosition()).Length();
        farthest = std::max(farthest, distance);
        nearest = std::min(nearest, distance);
    }
    EXPECT_LT(farthest / r, 1.01);
    EXPECT_GT(nearest / r, 0.99);
}

TEST(PlanetThrow, PredictionSpansAboutOneOrbit)
{
    CSimulationSettings settings; // G = 1
    CPlanetArray planets;
    planets.Add(MakePlanet("Sun", 1.0, 0.1, {}));
    const CThrowFrame frame = ThrowFrameAt(planets, settings, {4.0, 0.0, 0.0}, 1.0);
    // The circular speed at r = 4 is sqrt(1 / 4) = 0.5, which gives a period of 16 pi.
    const double circularPeriod = 2.0 * std::numbers::pi * 4.0 / 0.5;
    const struct {
        const char* Name;
        double Speed;
        double Span;
    } throws[] = {
        // a = r / (2 - r v^2 / mu) for the massless probe
        {"slower than circular: a smaller ellipse", 0.4, 1.02 * 2.0 * std::numbers::pi * std::pow(4.0 / 1.36, 1.5)},
        {"a little faster: a larger one", 0.6, 1.02 * 2.0 * std::numbers::pi * std::pow(4.0 / 0.56, 1.5)},
        {"nearly escaping: bounded", 0.705, 1.02 * 4.0 * circularPeriod},
        {"escaping", 1.0, 1.02 * 2.0 * circularPeriod},
    };
    // Here r v^2 / mu = 4 v^2. A speed of 0.4 gives 0.64 and a = 4 / 1.36, and 0.6 gives 1.44 and
    // a = 4 / 0.56. A speed of 0.705 gives 1.9881, an ellipse whose period would be far longer, so
    // the span stops at four circular periods. A speed of 1.0 gives 4 > 2, which is unbound, and
    // the span is two circular periods. Each case adds the 2% margin.
    for (const auto& thrown : throws) {
        CPlanet probe = MakePlanet("Probe", 0.0, 0.1, {4.0, 0.0, 0.0}, {0.0, thrown.Speed, 0.0});
        EXPECT_NEAR(thrown.Span, PredictionSpan(planets, settings, probe, frame), 1e-9 * thrown.Span) << thrown.Name;
    }

    // Alone in the scene: a drag crosses its length in a hundred steps, and
    // the path runs two hundred.
    const CThrowFrame empty = ThrowFrameAt(CPlanetArray(), settings, {}, 2.0);
    EXPECT_EQ(std::nullopt, empty.Central);
    EXPECT_DOUBLE_EQ(2.0, empty.ReferenceSpeed);
    EXPECT_DOUBLE_EQ(2.0, PredictionSpan(CPlanetArray(), settings, MakePlanet("P", 1.0, 1.0, {}), empty));

    // A span of 10.005 at 0.01 is 1000.5 steps and rounds up to 1001. A huge span is capped at
    // MaxPredictionSteps, a thousand-planet scene at 2000, and a zero timestep gives no steps.
    EXPECT_EQ(1001u, PredictionSteps(10.005, 0.01, 3));
    EXPECT_EQ(MaxPredictionSteps, PredictionSteps(1e9, 0.01, 3));
    EXPECT_EQ(2000u, PredictionSteps(1e9, 0.01, 1000)) << "the pair budget bounds large scenes";
    EXPECT_EQ(0u, PredictionSteps(1.0, 0.0, 3));
}

TEST(PlanetThrow, NewPlanetsAreSmallAndOfAColourNotYetUsed)
{
    CPlanetArray planets = InnerSystem();
    // The mass matches a tenth of the Moon's 7.342e22, the lightest body with any mass, since the
    // probe's zero does not count. The radius equals the probe's 1.0, the smallest in the scene.
    // An empty scene gets mass 1 and the fallback radius passed in.
    EXPECT_DOUBLE_EQ(7.342e21, DefaultThrowMass(planets));
    EXPECT_DOUBLE_EQ(1.0, DefaultThrowRadius(planets, 5.0));
    EXPECT_DOUBLE_EQ(1.0, DefaultThrowMass(CPlanetArray()));
    CPlanetArray solar;
    solar.Add(MakePlanet("Sun", 1.0, 1.0, {}));
    solar.Add(MakePlanet("Tatooine", 3e-6, 1.0, {}));
    EXPECT_EQ(3e-7, DefaultThrowMass(solar)) << "a round number, not 0.1 * 3e-6 = 3.0000000000000004e-07";
    EXPECT_DOUBLE_EQ(5.0, DefaultThrowRadius(CPlanetArray(), 5.0));

    // Each throw in turn takes a colour none of the planets before it has.
    std::set<ColorRef> used;
    CPlanetArray thrown;
    // Each new colour is checked by ColorRef against all earlier ones and must have an opaque
    // diffuse alpha.
    for (int i = 0; i < 10; ++i) {
        CPlanet planet;
        planet.Color = UnusedPlanetColor(thrown);
        EXPECT_TRUE(used.insert(planet.Color.ToColorRef()).second) << "throw " << i;
        EXPECT_EQ(1.0f, planet.Color.Diffuse[3]);
        thrown.Add(planet);
    }
}

} // namespace
