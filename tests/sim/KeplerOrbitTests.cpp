// Orbits by their elements: the conversion both ways against hand-worked
// states, placing a planet on an orbit with and without recoil, and the
// centre-of-mass frame.
#include "SimTestSupport.h"

#include "sim/CentreOfMassFrame.h"
#include "sim/KeplerOrbit.h"
#include "sim/OrbitPlacement.h"
#include "sim/OrbitalElements.h"

#include <cmath>
#include <string>

namespace {

const double Root15 = std::sqrt(1.5);

// One hand-worked case: elements in the order periapsis distance, eccentricity, inclination,
// ascending node, argument of periapsis and true anomaly (angles in degrees), then mu, then the
// state they must give.
struct CHandWorked {
    const char* Name;
    CKeplerElements Elements;
    double Mu;
    CVector3 Position, Velocity;
};

// Worked by hand: r = q (1 + e) / (1 + e cos v), speed sqrt(mu / p)
// (-sin v, e + cos v) in the orbit's plane, turned by the three angles.
const CHandWorked HandWorked[] = {
    {"CircleQuarterWay", {1.0, 0.0, 0.0, 0.0, 0.0, 90.0}, 1.0, {0, 1, 0}, {-1, 0, 0}},
    {"EllipseAtPeriapsis", {1.0, 0.5, 0.0, 0.0, 0.0, 0.0}, 1.0, {1, 0, 0}, {0, Root15, 0}},
    {"EllipseAtApoapsis", {1.0, 0.5, 0.0, 0.0, 0.0, 180.0}, 1.0, {-3, 0, 0}, {0, -Root15 / 3.0, 0}},
    {"PolarOrbitNodeOnY", {2.0, 0.0, 90.0, 90.0, 0.0, 0.0}, 8.0, {0, 2, 0}, {0, 0, 2}},
    {"RetrogradeCircle", {4.0, 0.0, 180.0, 0.0, 0.0, 90.0}, 4.0, {0, -4, 0}, {-1, 0, 0}},
    {"ParabolaAtPeriapsis", {2.0, 1.0, 0.0, 0.0, 90.0, 0.0}, 1.0, {0, 2, 0}, {-1, 0, 0}},
    {"HyperbolaAtPeriapsis", {1.0, 3.0, 0.0, 0.0, 0.0, 0.0}, 1.0, {1, 0, 0}, {0, 2, 0}},
};

class HandWorkedOrbitTest : public testing::TestWithParam<CHandWorked>
{
};

// The round trip also pins the values StateToKepler picks for angles with no natural value. The
// equatorial circle CircleQuarterWay must come back with node and argument 0 and all 90 degrees in
// the true anomaly.
TEST_P(HandWorkedOrbitTest, ElementsGiveTheStateAndBack)
{
    const CHandWorked& c = GetParam();
    const std::optional<CKeplerState> state = KeplerToState(c.Elements, c.Mu);
    ASSERT_TRUE(state);
    EXPECT_VECTOR_NEAR(state->Position, c.Position, 1e-14);
    EXPECT_VECTOR_NEAR(state->Velocity, c.Velocity, 1e-14);
    const std::optional<CKeplerElements> back = StateToKepler(*state, c.Mu);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->PeriapsisDistance, c.Elements.PeriapsisDistance, 1e-13);
    EXPECT_NEAR(back->Eccentricity, c.Elements.Eccentricity, 1e-13);
    EXPECT_NEAR(back->Inclination, c.Elements.Inclination, 1e-9);
    EXPECT_NEAR(back->AscendingNode, c.Elements.AscendingNode, 1e-9);
    EXPECT_NEAR(back->ArgumentOfPeriapsis, c.Elements.ArgumentOfPeriapsis, 1e-9);
    EXPECT_NEAR(back->TrueAnomaly, c.Elements.TrueAnomaly, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Orbits, HandWorkedOrbitTest, testing::ValuesIn(HandWorked),
                         [](const testing::TestParamInfo<CHandWorked>& info) { return std::string(info.param.Name); });

// Elements of general orbits (every angle its own) survive the round trip
// elements -> state -> elements.
TEST(KeplerOrbit, GeneralElementsRoundTrip)
{
    // The cases are a large ellipse, an ellipse with e = 0.9, a hyperbola (e = 1.8 reaches about
    // 123.7 degrees, past the 100 used), a parabola at 240 degrees and an almost retrograde orbit
    // with its node at 359. Getting 240 back as itself shows that angles return within 0 to 360.
    const CKeplerElements cases[] = {
        {1.5e11, 0.0167, 7.0, 48.3, 29.1, 174.8}, {3.0, 0.9, 123.0, 300.0, 250.0, 330.0},
        {0.5, 1.8, 45.0, 10.0, 20.0, 100.0},      {2.0, 1.0, 60.0, 200.0, 80.0, -120.0 + 360.0},
        {7.0, 0.3, 179.0, 359.0, 1.0, 2.0},
    };
    for (const CKeplerElements& elements : cases) {
        // The one case with periapsis above 1e6 takes mu as written. The others scale it by 1e-20,
        // so periapsis 3.0 runs with mu = 1.3271244.
        const double mu = 1.3271244e20 * (elements.PeriapsisDistance > 1e6 ? 1.0 : 1e-20);
        const std::optional<CKeplerElements> back = StateToKepler(*KeplerToState(elements, mu), mu);
        ASSERT_TRUE(back);
        // Periapsis is compared as a ratio, so 1.5e11 and 0.5 get the same relative bound.
        EXPECT_NEAR(back->PeriapsisDistance / elements.PeriapsisDistance, 1.0, 1e-12);
        EXPECT_NEAR(back->Eccentricity, elements.Eccentricity, 1e-12);
        for (const auto& [got, want] : {std::pair{back->Inclination, elements.Inclination},
                                        std::pair{back->AscendingNode, elements.AscendingNode},
                                        std::pair{back->ArgumentOfPeriapsis, elements.ArgumentOfPeriapsis},
                                        std::pair{back->TrueAnomaly, elements.TrueAnomaly}})
            EXPECT_NEAR(got, want, 1e-8) << elements.Eccentricity;
    }
}

TEST(KeplerOrbit, ElementsWithoutAStateAreNamed)
{
    const CKeplerElements fine{1.0, 0.5, 0.0, 0.0, 0.0, 0.0};
    EXPECT_EQ(KeplerProblem(fine, 1.0), EKeplerProblem::None);
    // mu = 0 is named NoAttraction even for elements that are otherwise fine.
    EXPECT_EQ(KeplerProblem(fine, 0.0), EKeplerProblem::NoAttraction);
    EXPECT_EQ(KeplerProblem({0.0, 0.5, 0, 0, 0, 0}, 1.0), EKeplerProblem::NoPeriapsis);
    EXPECT_EQ(KeplerProblem({1.0, -0.1, 0, 0, 0, 0}, 1.0), EKeplerProblem::NegativeEccentricity);
    // e = 2 reaches true anomalies below 120 degrees only.
    EXPECT_EQ(KeplerProblem({1.0, 2.0, 0, 0, 0, 119.0}, 1.0), EKeplerProblem::None);
    // With e = 2 the asymptote lies where cos v = -1 / e = -0.5, at 120 degrees, so 121 is past it
    // and 119 is not.
    EXPECT_EQ(KeplerProblem({1.0, 2.0, 0, 0, 0, 121.0}, 1.0), EKeplerProblem::BeyondAsymptote);
    EXPECT_FALSE(KeplerToState({1.0, 2.0, 0, 0, 0, 121.0}, 1.0));
    // Finite elements whose distance or speed overflows.
    EXPECT_EQ(KeplerProblem({1e308, 0.9, 0, 0, 0, 180.0}, 1.0), EKeplerProblem::NotFinite);
    // Here the distance fits, but mu / q = 1e10 / 1e-320 = 1e330 does not, so the speed sqrt(mu /
    // p) with p = q cannot be formed.
    EXPECT_EQ(KeplerProblem({1e-320, 0.0, 0, 0, 0, 0.0}, 1e10), EKeplerProblem::NotFinite);
    // Velocity along the position gives zero angular momentum, so there is no orbital plane and no
    // elements.
    EXPECT_FALSE(StateToKepler({{1, 0, 0}, {2, 0, 0}}, 1.0)); // straight out: no plane
}

// A moon put on an orbit about a planet: the relative state is the orbit's
// under mu = G (M + m), the engine's diagnostics read the same orbit back,
// and the recoil keeps the pair's momentum.
TEST(OrbitPlacement, PutsThePlanetOnTheOrbitWithTheRecoilOfItsCentre)
{
    // The placement's mu is g times both masses: 2 * (3 + 1) = 8, as used below.
    const double g = 2.0;
    const CKeplerElements orbit{1.0, 0.2, 30.0, 40.0, 50.0, 60.0};
    for (const bool recoil : {true, false}) {
        CPlanetArray planets;
        planets.Add(MakePlanet("planet", 3.0, 0.1, CVector3(5, 5, 5), CVector3(0.5, 0, 0)));
        planets.Add(MakePlanet("moon", 1.0, 0.1, CVector3(9, 9, 9), CVector3(7, 7, 7)));
        // Pair momentum before placing: 3 (0.5, 0, 0) + (7, 7, 7) = (8.5, 7, 7).
        const CVector3 momentum = 3.0 * planets[0].Velocity + 1.0 * planets[1].Velocity;
        ASSERT_EQ(PutOnOrbit(planets[1], planets[0], orbit, g, recoil), EKeplerProblem::None);

        const CKeplerState expected = *KeplerToState(orbit, g * 4.0);
        EXPECT_VECTOR_NEAR(planets[1].GetPosition() - planets[0].GetPosition(), expected.Position, 1e-14);
        EXPECT_VECTOR_NEAR(planets[1].Velocity - planets[0].Velocity, expected.Velocity, 1e-14);
        // Only the moon is moved; the centre keeps its position with or without recoil.
        EXPECT_EQ(planets[0].GetPosition(), CVector3(5, 5, 5));
        if (recoil) {
            EXPECT_VECTOR_NEAR(3.0 * planets[0].Velocity + 1.0 * planets[1].Velocity, momentum, 1e-14);
        } else {
            // Without recoil the centre's velocity is untouched, so the pair's momentum changes.
            EXPECT_EQ(planets[0].Velocity, CVector3(0.5, 0, 0));
        }
        CSimulationSettings settings;
        settings.G = g;
        const COrbitalElements read = ComputeOrbitalElements(planets, settings, 1, 0);
        // Semi-major axis q / (1 - e) = 1 / 0.8 = 1.25.
        EXPECT_NEAR(read.SemiMajorAxis, 1.0 / 0.8, 1e-13);
        EXPECT_NEAR(read.Eccentricity, 0.2, 1e-13);
        EXPECT_NEAR(read.Inclination, 30.0, 1e-9);
        const std::optional<CKeplerElements> current = CurrentOrbit(planets[1], planets[0], g);
        ASSERT_TRUE(current);
        EXPECT_NEAR(current->ArgumentOfPeriapsis, 50.0, 1e-9);
    }
}

TEST(OrbitPlacement, ALockedCentreGivesNoRecoilAndPullsWithItsMassAlone)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("sun", 4.0, 0.1, CVector3(), CVector3(3, 0, 0)));
    planets.Add(MakePlanet("planet", 1.0, 0.1, CVector3(2, 0, 0)));
    planets[0].Locked = true;
    // A locked centre of mass 4 with G = 1 gives mu = G M = 4, not G (M + m) = 5. So the circular
    // speed at r = 1 is 2, with the centre's own velocity ignored.
    ASSERT_EQ(PutOnOrbit(planets[1], planets[0], {1.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 1.0, true), EKeplerProblem::None);
    EXPECT_EQ(planets[0].Velocity, CVector3(3, 0, 0)); // untouched, and not moving
    EXPECT_VECTOR_NEAR(planets[1].Velocity, CVector3(0, 2, 0), 1e-15); // sqrt(G M / r)
    // Elements without a state change nothing.
    const CPlanet before = planets[1];
    // A negative periapsis is refused, and the planet keeps its position.
    EXPECT_EQ(PutOnOrbit(planets[1], planets[0], {-1.0, 0.0, 0, 0, 0, 0}, 1.0, true), EKeplerProblem::NoPeriapsis);
    EXPECT_EQ(planets[1].GetPosition(), before.GetPosition());
}

TEST(CentreOfMassFrame, ZeroMomentumAndTheCentreAtTheOriginWithLockedPlanetsStill)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("a", 2.0, 0.1, CVector3(1, 0, 0), CVector3(1, 2, 3)));
    planets.Add(MakePlanet("b", 1.0, 0.1, CVector3(4, 3, 0), CVector3(-1, 0, 0)));
    planets.Add(MakePlanet("wall", 3.0, 0.1, CVector3(0, 0, 6), CVector3(5, 5, 5)));
    // The locked planet still counts towards the centre's position. It adds no momentum and its
    // velocity is not shifted.
    planets[2].Locked = true;
    ASSERT_TRUE(HasCentreOfMass(planets));
    ASSERT_TRUE(MoveToCentreOfMassFrame(planets));
    // Momentum of the moving planets: (1, 4, 6) over their mass 3.
    const CVector3 drift(1.0 / 3.0, 4.0 / 3.0, 2.0);
    EXPECT_VECTOR_NEAR(planets[0].Velocity, CVector3(1, 2, 3) - drift, 1e-15);
    EXPECT_VECTOR_NEAR(planets[1].Velocity, CVector3(-1, 0, 0) - drift, 1e-15);
    EXPECT_EQ(planets[2].Velocity, CVector3(5, 5, 5));
    // The centre (6, 3, 18) / 6 moves to the origin; relative places stay.
    EXPECT_VECTOR_NEAR(planets[0].GetPosition(), CVector3(0, -0.5, -3), 1e-15);
    // The locked planet is shifted with the rest: (0, 0, 6) - (1, 0.5, 3).
    EXPECT_VECTOR_NEAR(planets[2].GetPosition(), CVector3(-1, -0.5, 3), 1e-15);

    CPlanetArray massless;
    massless.Add(MakePlanet("x", 1.0, 0.1, CVector3(1, 0, 0), CVector3(1, 0, 0)));
    // Masses 1 and -1 sum to zero, so there is no centre, and the frame move is refused without
    // changing anything.
    massless.Add(MakePlanet("y", -1.0, 0.1, CVector3(2, 0, 0)));
    EXPECT_FALSE(HasCentreOfMass(massless));
    EXPECT_FALSE(MoveToCentreOfMassFrame(massless));
    EXPECT_EQ(massless[0].GetPosition(), CVector3(1, 0, 0));
}

} // namespace
