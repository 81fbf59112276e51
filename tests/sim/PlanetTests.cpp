/*
 * Pins down how CPlanet and CPlanetArray behave: a new planet's defaults, how SetPosition edits
 * the position history, and that copies and assignments own separate histories. It also covers the
 * volume formula, the array's MaxAbsMass bookkeeping, ordered removal, range checks and deep
 * assignment. Planets made by MakePlanet start with a one-point history, and the history sizes
 * below count on it.
 */
#include "SimTestSupport.h"

#include <stdexcept>
#include <vector>

namespace {

TEST(PlanetDefaults, NewPlanetIsAGreenPlanetAtRestAtTheOrigin)
{
    const CPlanet planet;
    EXPECT_EQ(planet.Name, "planet");
    EXPECT_EQ(planet.Radius, 0.0);
    EXPECT_EQ(planet.Mass, 0.0);
    EXPECT_TRUE(planet.PositionHistory.IsEmpty());
    EXPECT_EQ(planet.GetPosition(), CVector3());
    EXPECT_EQ(planet.GetVelocity(), CVector3());
    EXPECT_EQ(planet.Acceleration, CVector3());
    EXPECT_EQ(planet.Orientation, CVector3(1, 1, 6));
    EXPECT_FALSE(planet.Locked);
    EXPECT_FALSE(planet.HasRings);
    EXPECT_FALSE(planet.LightSource);
    EXPECT_EQ(planet.Color.Ambient, (Rgba{0, 1, 0, 1}));
    EXPECT_EQ(planet.Color.Diffuse, (Rgba{0, 1, 0, 1}));
    EXPECT_EQ(planet.Color.Specular, (Rgba{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(planet.Color.Emission, (Rgba{0, 0, 0, 0}));
}

TEST(PlanetPosition, SetPositionOnAnEmptyHistoryAppendsOnePoint)
{
    CPlanet planet;
    // With no history yet there is no newest point to overwrite, so one point is added.
    planet.SetPosition(CVector3(1, 2, 3));
    ASSERT_EQ(planet.PositionHistory.GetSize(), 1u);
    EXPECT_EQ(planet.GetPosition(), CVector3(1, 2, 3));
}

TEST(PlanetPosition, SetPositionMovesOnlyTheNewestPoint)
{
    CPlanet planet;
    for (int i = 0; i < 500; ++i)
        planet.PositionHistory.Add(CVector3(i, 0, 0));
    // Of the 500 points only index 499 changes, and the count stays at 500.
    planet.SetPosition(CVector3(-1, -1, -1));
    ASSERT_EQ(planet.PositionHistory.GetSize(), 500u);
    EXPECT_EQ(planet.PositionHistory[499], CVector3(-1, -1, -1));
    EXPECT_EQ(planet.PositionHistory[498], CVector3(498, 0, 0));
    EXPECT_EQ(planet.PositionHistory[0], CVector3(0, 0, 0));
    EXPECT_EQ(planet.GetPosition(), CVector3(-1, -1, -1));
}

TEST(PlanetCopy, CopyAndAssignmentOwnTheirHistory)
{
    CPlanet source = MakePlanet("source", 2, 1, CVector3());
    for (int i = 1; i < 10000; ++i)
        source.PositionHistory.Add(CVector3(i, i, i));
    ASSERT_EQ(source.PositionHistory.GetSize(), 10000u);

    // The copy grows to 10001 points and the assigned planet rewrites its first point. The source
    // still keeps 10000 points ending at (9999, 9999, 9999), with its first point at the origin.
    CPlanet copy = source;
    copy.PositionHistory.Add(CVector3(-5, 0, 0));
    copy.SetPosition(CVector3(7, 7, 7));
    CPlanet assigned;
    assigned = source;
    assigned.PositionHistory[0] = CVector3(42, 0, 0);

    EXPECT_EQ(source.PositionHistory.GetSize(), 10000u);
    EXPECT_EQ(source.GetPosition(), CVector3(9999, 9999, 9999));
    EXPECT_EQ(source.PositionHistory[0], CVector3());
    EXPECT_EQ(copy.PositionHistory.GetSize(), 10001u);
    EXPECT_EQ(assigned.Name, "source");
    EXPECT_EQ(assigned.Mass, 2.0);
}

TEST(PlanetVolume, IsTheCubeTimesSinglePrecisionFourThirdsPi)
{
    CPlanet planet;
    planet.Radius = 2.0;
    // The expected value is 2^3 = 8 times four thirds of pi rounded to float and widened back. It
    // is compared exactly, so computing the constant in double would fail.
    EXPECT_EQ(planet.GetVolume(), 8 * 4.188790321350098);
}

struct MaxMassCase {
    std::vector<double> masses;
    double expected;
};

class UpdateMaxAbsMassTest : public testing::TestWithParam<MaxMassCase> {};

TEST_P(UpdateMaxAbsMassTest, TakesTheLargestAbsoluteMass)
{
    CPlanetArray planets;
    // Seeded with 123 so that each case proves the value is recomputed from the masses rather than
    // merged with the old one.
    planets.MaxAbsMass = 123.0;
    for (double mass : GetParam().masses)
        planets.Add(MakePlanet("planet", mass, 0, CVector3()));
    planets.UpdateMaxAbsMass();
    EXPECT_EQ(planets.MaxAbsMass, GetParam().expected);
}

// A negative mass counts by magnitude, so -7 gives 7. An empty array gives 0, and a NaN mass is
// passed over, which leaves 4.
INSTANTIATE_TEST_SUITE_P(Masses, UpdateMaxAbsMassTest,
                         testing::Values(MaxMassCase{{5, -7, 3}, 7}, MaxMassCase{{}, 0}, MaxMassCase{{-2}, 2},
                                         MaxMassCase{{0, 0}, 0}, MaxMassCase{{NAN, 4}, 4}));

TEST(PlanetArray, MaxAbsMassChangesOnlyThroughUpdateOrAssignment)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("heavy", 50, 0, CVector3()));
    // Add leaves MaxAbsMass alone, and a later change of mass after the update does not touch it
    // either.
    EXPECT_EQ(planets.MaxAbsMass, 0.0);
    planets.UpdateMaxAbsMass();
    planets[0].Mass = 1;
    EXPECT_EQ(planets.MaxAbsMass, 50.0);

    CPlanetArray copy;
    copy.Add(MakePlanet("other", 1, 0, CVector3()));
    // Assignment replaces the target's own planet and carries MaxAbsMass over.
    copy = planets;
    EXPECT_EQ(copy.MaxAbsMass, 50.0);
    ASSERT_EQ(copy.GetSize(), 1u);
    EXPECT_EQ(copy[0].Name, "heavy");
}

CPlanetArray NamedPlanets(std::initializer_list<const char*> names)
{
    CPlanetArray planets;
    for (const char* name : names)
        planets.Add(MakePlanet(name, 1, 0, CVector3()));
    return planets;
}

TEST(PlanetArray, RemoveAtKeepsTheOrderOfTheRest)
{
    CPlanetArray planets = NamedPlanets({"A", "B", "C"});
    planets.RemoveAt(1);
    EXPECT_EQ(Names(planets), (std::vector<std::string>{"A", "C"}));

    CPlanetArray four = NamedPlanets({"A", "B", "C", "D"});
    // The second argument is a count, so two planets go from index 1, which leaves A and D.
    four.RemoveAt(1, 2);
    EXPECT_EQ(Names(four), (std::vector<std::string>{"A", "D"}));
}

TEST(PlanetArray, AddKeepsRepeatedNamesAndAppendsLast)
{
    CPlanetArray planets = NamedPlanets({"planet", "planet"});
    planets.Add(MakePlanet("last", 1, 0, CVector3()));
    EXPECT_EQ(Names(planets), (std::vector<std::string>{"planet", "planet", "last"}));
}

TEST(PlanetArray, OutOfRangeAccessAndRemovalAreInvalidArguments)
{
    CPlanetArray planets = NamedPlanets({"A", "B"});
    // Index 2 of two planets is already out of range, and removing two from index 1 would run past
    // the end. The failed removals leave both planets in place.
    EXPECT_THROW(planets[2], std::invalid_argument);
    const CPlanetArray& constPlanets = planets;
    EXPECT_THROW(constPlanets[5], std::invalid_argument);
    EXPECT_THROW(planets.RemoveAt(2), std::invalid_argument);
    EXPECT_THROW(planets.RemoveAt(1, 2), std::invalid_argument);
    EXPECT_EQ(planets.GetSize(), 2u);
}

TEST(PlanetArray, AssignmentCopiesPlanetsDeeply)
{
    CPlanetArray source = NamedPlanets({"A", "B"});
    CPlanetArray copy;
    copy = source;
    // Changing the copy's history and name must leave the source's one-point history and its name
    // unchanged.
    copy[0].PositionHistory.Add(CVector3(1, 1, 1));
    copy[1].Name = "changed";
    EXPECT_EQ(source[0].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(source[1].Name, "B");
}

} // namespace
