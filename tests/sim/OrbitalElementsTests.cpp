/*
 * Checks ComputeOrbitalElements against orbits worked out by hand, then the statuses it returns
 * where no Kepler orbit exists, then which index HeaviestPlanet picks. In every case the planet
 * sits at (1, 0, 0) and the centre at the origin, so r = 1. Each case builds a two-planet array
 * and asks for the orbit of index 1 about index 0. It compares every element to within 1e-12, and
 * a NaN expectation means the element must itself come out NaN.
 */
#include "SimTestSupport.h"

#include "sim/OrbitalElements.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
const double NaN = std::nan("");

// One orbit worked out by hand, with the inclination in degrees, as the 60 and 180 cases show.
struct OrbitCase {
    const char* name;
    double centralMass;
    bool centralLocked;
    CVector3 centralVelocity;
    double planetMass;
    CVector3 planetVelocity; // the planet is at (1, 0, 0), the centre at the origin
    bool bound;
    double semiMajorAxis; // NaN: none expected
    double eccentricity;
    double inclination;
    double period;
};

class OrbitalElementsTest : public testing::TestWithParam<OrbitCase> {};

// A NaN expectation passes only on a NaN result, because NaN never compares equal to anything.
bool SameOrBothNaN(double actual, double expected, double tolerance)
{
    return std::isnan(expected) ? std::isnan(actual) : std::abs(actual - expected) <= tolerance;
}

TEST_P(OrbitalElementsTest, MatchHandWorkedOrbits)
{
    const OrbitCase& c = GetParam();
    CSimulationSettings settings;
    CPlanetArray planets;
    planets.Add(MakePlanet("centre", c.centralMass, 0, CVector3(), c.centralVelocity));
    planets[0].Locked = c.centralLocked;
    planets.Add(MakePlanet("planet", c.planetMass, 0, CVector3(1, 0, 0), c.planetVelocity));

    const COrbitalElements e = ComputeOrbitalElements(planets, settings, 1, 0);
    ASSERT_EQ(e.Status, OrbitStatus::Valid);
    EXPECT_EQ(e.Bound, c.bound);
    EXPECT_PRED3(SameOrBothNaN, e.SemiMajorAxis, c.semiMajorAxis, 1e-12);
    EXPECT_PRED3(SameOrBothNaN, e.Eccentricity, c.eccentricity, 1e-12);
    EXPECT_PRED3(SameOrBothNaN, e.Inclination, c.inclination, 1e-12);
    EXPECT_PRED3(SameOrBothNaN, e.Period, c.period, 1e-12);
}

const double Sin60 = std::sqrt(3.0) / 2;

INSTANTIATE_TEST_SUITE_P(
    Kepler, OrbitalElementsTest,
    testing::Values(
        OrbitCase{"circle", 1, false, {}, 0, {0, 1, 0}, true, 1, 0, 0, 2 * Pi},
        // At periapsis: e = r v^2 / mu - 1, a = 1 / (2/r - v^2/mu).
        OrbitCase{"ellipse", 1, false, {}, 0, {0, 1.2, 0}, true, 1 / 0.56, 0.44, 0, 2 * Pi * std::pow(1 / 0.56, 1.5)},
        OrbitCase{"tilted", 1, false, {}, 0, {0, 0.5, Sin60}, true, 1, 0, 60, 2 * Pi},
        OrbitCase{"clockwise", 1, false, {}, 0, {0, -1, 0}, true, 1, 0, 180, 2 * Pi},
        // Both masses pull (mu = 4), and only the relative velocity counts.
        OrbitCase{"two masses", 3, false, {0, -0.5, 0}, 1, {0, 1.5, 0}, true, 1, 0, 0, Pi},
        // A locked centre does not fall towards the planet (mu = 3).
        OrbitCase{"locked centre", 3, true, {0, 9, 0}, 1, {0, std::sqrt(3.0), 0}, true, 1, 0, 0, 2 * Pi / std::sqrt(3.0)},
        OrbitCase{"hyperbola", 1, false, {}, 0, {0, 2, 0}, false, NaN, 3, 0, NaN},
        OrbitCase{"radial fall", 1, false, {}, 0, {0.5, 0, 0}, true, 1 / 1.75, 1, NaN, 2 * Pi * std::pow(1 / 1.75, 1.5)}),
    [](const testing::TestParamInfo<OrbitCase>& info) {
        // gtest parameter names allow only letters, digits and underscores, so "two masses"
        // becomes "two_masses".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(OrbitalElements, NotApplicableWhereNoKeplerOrbitExists)
{
    // Planet 1 is massless at (1, 0, 0), planet 2 sits exactly on the centre and planet 3 has mass
    // -1. Each call below hits one status: an index paired with itself, index 4 past the end of
    // four planets, zero separation, and a total mass below zero.
    CSimulationSettings settings;
    CPlanetArray planets;
    planets.Add(MakePlanet("centre", 1, 0, CVector3()));
    planets.Add(MakePlanet("planet", 0, 0, CVector3(1, 0, 0), CVector3(0, 1, 0)));
    planets.Add(MakePlanet("on the centre", 1, 0, CVector3()));
    planets.Add(MakePlanet("repelling", -1, 0, CVector3(0, 2, 0)));

    EXPECT_EQ(ComputeOrbitalElements(planets, settings, 1, 1).Status, OrbitStatus::SamePlanet);
    EXPECT_EQ(ComputeOrbitalElements(planets, settings, 1, 4).Status, OrbitStatus::NoPlanet);
    EXPECT_EQ(ComputeOrbitalElements(planets, settings, 2, 0).Status, OrbitStatus::Coincident);
    EXPECT_EQ(ComputeOrbitalElements(planets, settings, 1, 3).Status, OrbitStatus::NoAttraction);
    // Locking both planets also yields no attraction, and so does a negative G.
    planets[0].Locked = planets[1].Locked = true;
    EXPECT_EQ(ComputeOrbitalElements(planets, settings, 1, 0).Status, OrbitStatus::NoAttraction);
    planets[0].Locked = planets[1].Locked = false;
    settings.G = -1;
    EXPECT_EQ(ComputeOrbitalElements(planets, settings, 1, 0).Status, OrbitStatus::NoAttraction);
    settings.G = 1;
    // Only an exponent of exactly 2 is accepted, so 2.0000001 is rejected just like 1 and 3.
    for (double exponent : {1.0, 3.0, 2.0000001}) {
        settings.DistanceExponent = exponent;
        EXPECT_EQ(ComputeOrbitalElements(planets, settings, 1, 0).Status, OrbitStatus::NotInverseSquare) << exponent;
    }
}

TEST(OrbitalElements, TheHeaviestPlanetIsTheFirstOfTheLargestMasses)
{
    CPlanetArray planets;
    // An empty array has no heaviest planet. With masses -9, 2, 5, 5 the answer is index 2, so
    // masses compare by sign rather than magnitude, and the first of two equal masses wins.
    EXPECT_FALSE(HeaviestPlanet(planets).has_value());
    for (double mass : {-9.0, 2.0, 5.0, 5.0})
        planets.Add(MakePlanet("p", mass, 0, CVector3()));
    EXPECT_EQ(HeaviestPlanet(planets), 2u);
}

} // namespace
