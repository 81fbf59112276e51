/*
 * Checks two estimates built on circular orbits. EstimateTimestep should be one hundredth of the
 * period 2πr/√(GM/r) of the first usable planet around the first heaviest one.
 * CircularOrbitVelocity and CircularOrbitProblem should give the counter-clockwise circular
 * velocity about an axis, or the reason none exists. Each parameterised case fills the fixture's
 * Settings and Planets before the calls.
 */
#include "SimTestSupport.h"

#include "sim/CircularOrbit.h"

#include <cmath>
#include <vector>

namespace {

struct Body {
    double mass;
    CVector3 position;
};

// name becomes the test-name suffix through the lambda closing INSTANTIATE_TEST_SUITE_P, so it
// must be a unique identifier.
struct TimestepCase {
    const char* name;
    double g;
    std::vector<Body> bodies;
    double expected;
};

class EstimateTimestepTest : public SimulationTest, public testing::WithParamInterface<TimestepCase> {};

TEST_P(EstimateTimestepTest, IsAHundredthOfTheFirstUsableOrbitalPeriod)
{
    Settings.G = GetParam().g;
    for (const Body& body : GetParam().bodies)
        Planets.Add(MakePlanet("planet", body.mass, 0, body.position));
    EXPECT_DOUBLE_EQ(EstimateTimestep(Settings, Planets), GetParam().expected);
}

// This is 2π rounded to a float. In SunAndPlanet, GM = 1 and r = 1 give speed 1 and period 2π, so
// the expected 0.06283185482025147 is 0.01 × this value, not 0.01 × 2π in double. HeaviestLater
// scales it the same way: r = 4, v = 1/2, period 8 × 2π.
constexpr double TwoPiSingle = 6.2831854820251465;

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimateTimestepTest,
    testing::Values(
        TimestepCase{"SunAndPlanet", 1, {{1, CVector3()}, {0.001, CVector3(1, 0, 0)}}, 0.06283185482025147},
        TimestepCase{"NoPlanets", 1, {}, 0.0},
        TimestepCase{"SinglePlanet", 1, {{1, CVector3()}}, 0.0},
        // The heaviest planet need not come first; r = 4, v = 1/2.
        TimestepCase{"HeaviestLater", 1, {{0.5, CVector3(4, 0, 0)}, {1, CVector3()}}, 8 * TwoPiSingle * 0.01},
        // The first of equal maxima is the centre: r = 5 from planet 1, not 4 from planet 2.
        TimestepCase{"FirstOfEqualMaxima",
                     1,
                     {{0, CVector3(5, 0, 0)}, {2, CVector3()}, {2, CVector3(1, 0, 0)}},
                     5 / std::sqrt(2.0 / 5) * TwoPiSingle * 0.01},
        // A planet on top of the centre is skipped; the next one sets the period.
        TimestepCase{"CoincidentSkipped",
                     1,
                     {{1, CVector3()}, {0.1, CVector3()}, {0.001, CVector3(1, 0, 0)}},
                     0.06283185482025147},
        TimestepCase{"MasslessCentre", 1, {{0, CVector3()}, {0, CVector3(1, 0, 0)}}, 0.0},
        // G x M < 0 has no circular orbit: no usable planet, not NaN.
        TimestepCase{"NegativeG", -1, {{1, CVector3()}, {0.001, CVector3(1, 0, 0)}}, 0.0},
        TimestepCase{"NegativeMasses", 1, {{-1, CVector3()}, {-2, CVector3(1, 0, 0)}}, 0.0}),
    [](const testing::TestParamInfo<TimestepCase>& info) { return std::string(info.param.name); });

// axis need not be unit length. problem defaults to None, so only the failing cases name one, and
// each of those expects the zero vector even when the centre moves.
struct OrbitCase {
    const char* name;
    double g;
    double centralMass;
    CVector3 centralPosition;
    // centralVelocity is added to the orbital velocity. In MovingCentre the offset (1, 0, 0) about
    // z gives (0, 1, 0), and adding (0.5, 0, -2) gives (0.5, 1, -2).
    CVector3 centralVelocity;
    CVector3 orbitingPosition;
    CVector3 axis;
    CVector3 expected;
    EOrbitProblem problem = EOrbitProblem::None;
};

class CircularOrbitVelocityTest : public SimulationTest, public testing::WithParamInterface<OrbitCase> {};

// Where there is no orbit, the zero vector and the reason the planet page shows.
TEST_P(CircularOrbitVelocityTest, CounterClockwiseAboutTheAxisRelativeToTheCentre)
{
    const OrbitCase& c = GetParam();
    Settings.G = c.g;
    // Every expected speed is √(GM/r); for example, mass 4 at distance 4 gives 1. Any dependence
    // on this exponent would break them.
    Settings.DistanceExponent = 3.0; // not consulted
    const CPlanet central = MakePlanet("c", c.centralMass, 0, c.centralPosition, c.centralVelocity);
    const CPlanet orbiting = MakePlanet("o", 0, 0, c.orbitingPosition);
    // The direction is axis × offset, scaled to that speed. For example, z × (0, 4, 0) points
    // along -x, giving (-1, 0, 0).
    EXPECT_VECTOR_NEAR(CircularOrbitVelocity(Settings, central, orbiting, c.axis), c.expected, 1e-15);
    EXPECT_EQ(CircularOrbitProblem(Settings, central, orbiting, c.axis), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CircularOrbitVelocityTest,
    testing::Values(
        OrbitCase{"MassFourAtDistanceFour", 1, 4, CVector3(), CVector3(), CVector3(0, 4, 0), CVector3(0, 0, 1),
                  CVector3(-1, 0, 0)},
        OrbitCase{"UnitOrbit", 1, 1, CVector3(), CVector3(), CVector3(1, 0, 0), CVector3(0, 0, 1),
                  CVector3(0, 1, 0)},
        OrbitCase{"MovingCentre", 1, 1, CVector3(5, 5, 5), CVector3(0.5, 0, -2), CVector3(6, 5, 5),
                  CVector3(0, 0, 1), CVector3(0.5, 1, -2)},
        OrbitCase{"AxisLengthIgnored", 1, 1, CVector3(), CVector3(), CVector3(1, 0, 0), CVector3(0, 0, 7),
                  CVector3(0, 1, 0)},
        OrbitCase{"OnTheAxisLine", 1, 1, CVector3(), CVector3(3, 3, 3), CVector3(0, 0, 2), CVector3(0, 0, 1),
                  CVector3(), EOrbitProblem::AlongAxis},
        OrbitCase{"Coincident", 1, 1, CVector3(1, 1, 1), CVector3(3, 3, 3), CVector3(1, 1, 1),
                  CVector3(0, 0, 1), CVector3(), EOrbitProblem::SamePosition},
        OrbitCase{"MasslessCentre", 1, 0, CVector3(), CVector3(3, 3, 3), CVector3(1, 0, 0), CVector3(0, 0, 1),
                  CVector3(), EOrbitProblem::NoAttraction},
        OrbitCase{"NegativeMass", 1, -1, CVector3(), CVector3(3, 3, 3), CVector3(1, 0, 0), CVector3(0, 0, 1),
                  CVector3(), EOrbitProblem::NoAttraction}),
    [](const testing::TestParamInfo<OrbitCase>& info) { return std::string(info.param.name); });

} // namespace
