/*
 * Tests the three collision modes: elastic bounces through a table of hand-worked velocity cases
 * and short runs, ghost mode where overlapping planets neither bounce nor attract, and inelastic
 * merging through MergeCollidedPlanets and MergePlanets. KineticEnergy and Momentum supply
 * conservation checks for the bounces. Each fixture sets CollisionType in SetUp before the test
 * body. The merge tests pin the merged planet's position, velocity, mass, radius, colour blend and
 * flags, and its place at the end of the array.
 */
#include "SimTestSupport.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class ElasticTest : public SimulationTest
{
protected:
    void SetUp() override { Settings.CollisionType = ECollisionType::Elastic; }
};

// One bounce of planet A (index 0, at the origin) and planet B (index 1),
// both of radius 0.6, with the velocities worked out by hand.
struct BounceCase {
    const char* Name;
    double MassA, MassB;
    // When true, B acts as a wall: its velocity neither enters the bounce nor changes.
    bool LockedB;
    CVector3 PositionB, VelocityA, VelocityB;
    CVector3 ExpectedA, ExpectedB;
};

// Locked planets are skipped because they count as at rest, so a wall's stored velocity, 3 in
// OffALockedWall, does not spoil the energy comparison.
double KineticEnergy(const CPlanetArray& planets)
{
    double energy = 0.0;
    for (const CPlanet& planet : planets)
        if (!planet.Locked)
            energy += 0.5 * planet.Mass * Dot(planet.Velocity, planet.Velocity);
    return energy;
}

// Unlike KineticEnergy this sums locked planets too, which is why the momentum check below runs
// only when B is free.
CVector3 Momentum(const CPlanetArray& planets)
{
    CVector3 momentum;
    for (const CPlanet& planet : planets)
        momentum += planet.Mass * planet.Velocity;
    return momentum;
}

class BounceTableTest : public ElasticTest, public testing::WithParamInterface<BounceCase>
{
};

TEST_P(BounceTableTest, ExchangesNormalVelocitiesKeepingEnergyAndMomentum)
{
    const BounceCase& c = GetParam();
    Planets.Add(MakePlanet("A", c.MassA, 0.6, CVector3(), c.VelocityA));
    Planets.Add(MakePlanet("B", c.MassB, 0.6, c.PositionB, c.VelocityB));
    Planets[1].Locked = c.LockedB;
    const double energy = KineticEnergy(Planets);
    const CVector3 momentum = Momentum(Planets);

    // Called directly rather than through Step, so no positions move and no history point is
    // added.
    ResolveElasticCollisions(Simulation);

    EXPECT_VECTOR_NEAR(Planets[0].Velocity, c.ExpectedA, 1e-14);
    EXPECT_VECTOR_NEAR(Planets[1].Velocity, c.ExpectedB, 1e-14);
    // The tolerance is relative to the energy once that exceeds 1, and absolute below.
    EXPECT_NEAR(KineticEnergy(Planets), energy, 1e-14 * std::max(1.0, energy));
    if (!c.LockedB) {
        EXPECT_VECTOR_NEAR(Momentum(Planets), momentum, 1e-14);
    }
    EXPECT_EQ(Planets[1].GetPosition(), c.PositionB); // positions are not touched
    // A single history point confirms that resolving collisions does not record a step.
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 1u);
}

// For ThreeDimensional the normal is (1,1,1)/√3, so A's normal speed is 1 and B's is 1/√3. A loses
// 2·1/3·(1 − 1/√3) along the normal, which is 2/9(√3 − 1) per axis, and B, with half A's mass,
// gains 4/9(√3 − 1) per axis.
const double Sqrt3 = std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Bounces, BounceTableTest,
    testing::Values(
        // The classic example: equal masses head on swap their velocities.
        BounceCase{"EqualMassesHeadOn", 1, 1, false, {1, 0, 0}, {2, 0, 0}, {}, {0, 0, 0}, {2, 0, 0}},
        BounceCase{"EqualMassesHeadOnFasterSecond", 1, 1, false, {1, 0, 0}, {}, {-2, 0, 0}, {-2, 0, 0}, {}},
        // 1 at speed 1 on 2 at rest: -1/3 and 2/3, kinetic energy 1/2 kept.
        BounceCase{"LightOnHeavyAtRest", 1, 2, false, {1, 0, 0}, {1, 0, 0}, {}, {-1.0 / 3, 0, 0}, {2.0 / 3, 0, 0}},
        // 1 and 3 at 2 and -1: -2.5 and 0.5, kinetic energy 3.5 kept.
        BounceCase{"OneAndThreeHeadOn", 1, 3, false, {1, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {-2.5, 0, 0}, {0.5, 0, 0}},
        // At 45 degrees: only the component along the line of centres changes.
        BounceCase{"Glancing", 1, 3, false, {1, 0, 0}, {1, 1, 0}, {}, {-0.5, 1, 0}, {0.5, 0, 0}},
        // Along the diagonal of the cube, one moving across it too.
        BounceCase{"ThreeDimensional", 2, 1, false, {0.5, 0.5, 0.5}, {Sqrt3, 0, 0}, {0, 0, 1},
                   {Sqrt3 - 2.0 / 9 * (Sqrt3 - 1), -2.0 / 9 * (Sqrt3 - 1), -2.0 / 9 * (Sqrt3 - 1)},
                   {4.0 / 9 * (Sqrt3 - 1), 4.0 / 9 * (Sqrt3 - 1), 1 + 4.0 / 9 * (Sqrt3 - 1)}},
        // A locked planet is a wall: A's normal velocity is reflected, the
        // wall's own (meaningless) velocity neither enters nor changes.
        BounceCase{"OffALockedWall", 1, 5, true, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {-2, 1, 0}, {3, 0, 0}},
        BounceCase{"MasslessPassesThrough", 1, 0, false, {1, 0, 0}, {2, 0, 0}, {}, {2, 0, 0}, {}},
        BounceCase{"OppositeMassesSummingToZeroPassThrough", 1, -1, false, {1, 0, 0}, {2, 0, 0}, {0, 1, 0},
                   {2, 0, 0}, {0, 1, 0}},
        // Overlapping but already moving apart: left alone.
        BounceCase{"OverlappingAndSeparating", 1, 2, false, {1, 0, 0}, {-1, 0, 0}, {1, 1, 0}, {-1, 0, 0}, {1, 1, 0}},
        BounceCase{"OverlappingSideBySide", 1, 2, false, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}},
        BounceCase{"NotTouching", 1, 1, false, {1.2, 0, 0}, {2, 0, 0}, {}, {2, 0, 0}, {}}),
    [](const testing::TestParamInfo<BounceCase>& info) { return std::string(info.param.Name); });

// The light ball used to bounce again at every step while the pair
// overlapped, gaining energy and passing through the heavy one.
TEST_F(ElasticTest, AnOverlappingPairBouncesOnceAndSeparates)
{
    // With gravity off, only the bounce can change velocities, so the end values must equal the
    // single-bounce LightOnHeavyAtRest result.
    Settings.G = 0.0;
    Planets.Add(MakePlanet("light", 1, 0.6, CVector3(), CVector3(1, 0, 0)));
    // Centres 1.15 apart with radii summing to 1.2 means the pair overlaps before the first step.
    Planets.Add(MakePlanet("heavy", 2, 0.6, CVector3(1.15, 0, 0)));
    for (int i = 0; i < 100; ++i)
        Simulation.Step(0.01);
    EXPECT_VECTOR_NEAR(Planets[0].Velocity, CVector3(-1.0 / 3, 0, 0), 1e-14);
    EXPECT_VECTOR_NEAR(Planets[1].Velocity, CVector3(2.0 / 3, 0, 0), 1e-14);
    // The light planet ending left of the heavy one shows it did not pass through.
    EXPECT_LT(Planets[0].GetPosition().x, Planets[1].GetPosition().x);
}

// A bounce changes the velocities before the same step moves the planets.
TEST_F(ElasticTest, LockedWallStaysWhereItIs)
{
    // The ball reaches the wall during a step of 0.1 only if the bounce is applied first; the wall
    // must end with zero velocity at x = 1.
    Planets.Add(MakePlanet("ball", 1, 0.6, CVector3(), CVector3(2, 0, 0)));
    Planets.Add(MakePlanet("wall", 1, 0.6, CVector3(1, 0, 0)));
    Planets[1].Locked = true;
    Simulation.Step(0.1);
    EXPECT_LT(Planets[0].Velocity.x, 0.0);
    EXPECT_EQ(Planets[1].Velocity, CVector3());
    EXPECT_EQ(Planets[1].GetPosition(), CVector3(1, 0, 0));
}

TEST_F(ElasticTest, MasslessPlanetPassesThroughWithoutGravity)
{
    // After the step the pair is still 0.85 apart, inside the radius sum of 1.2. A touching pair
    // adds no force and a massless planet gets no bounce, so both velocities and the ghost's
    // acceleration stay as they were.
    Planets.Add(MakePlanet("heavy", 1, 0.6, CVector3(), CVector3(0.5, 0, 0)));
    Planets.Add(MakePlanet("ghost", 0, 0.6, CVector3(1, 0, 0), CVector3(-1, 0, 0)));
    Simulation.Step(0.1);
    EXPECT_EQ(Planets[0].Velocity, CVector3(0.5, 0, 0));
    EXPECT_EQ(Planets[1].Velocity, CVector3(-1, 0, 0));
    EXPECT_EQ(Planets[1].Acceleration, CVector3());
}

TEST_F(SimulationTest, GhostPlanetsMoveThroughEachOtherUnaffected)
{
    // The planets approach at a combined speed of 2 and cross after 0.5 time units, overlapping
    // throughout the first five steps, so neither a bounce nor gravity may alter them.
    Settings.CollisionType = ECollisionType::Ghost;
    Planets.Add(MakePlanet("a", 1, 0.6, CVector3(), CVector3(1, 0, 0)));
    Planets.Add(MakePlanet("b", 1, 0.6, CVector3(1, 0, 0), CVector3(-1, 0, 0)));
    for (int i = 0; i < 5; ++i)
        Simulation.Step(0.1); // they stay overlapping: at most 1 apart
    ASSERT_EQ(Planets.GetSize(), 2u);
    EXPECT_EQ(Planets[0].Velocity, CVector3(1, 0, 0));
    EXPECT_EQ(Planets[1].Velocity, CVector3(-1, 0, 0));
    // 5 steps × 0.1 × speed 1 put a at x = 0.5.
    EXPECT_VECTOR_NEAR(Planets[0].GetPosition(), CVector3(0.5, 0, 0), 1e-12);

    for (int i = 0; i < 15; ++i)
        Simulation.Step(0.1); // now 2 apart: gravity is back
    // Once the pair is apart, b, now behind a, pulls it back, so a's x velocity falls below 1.
    EXPECT_LT(Planets[0].Velocity.x, 1.0);
}

class MergeTest : public SimulationTest
{
protected:
    void SetUp() override { Settings.CollisionType = ECollisionType::Inelastic; }

    // Red, ringed, with an orientation and a two-point trail, so the merge test can see which of
    // these the merged planet keeps.
    static CPlanet PlanetA()
    {
        CPlanet a = MakePlanet("A", 1, 1, CVector3(), CVector3(1, 0, 0));
        a.Color = CMaterial(Rgba{1, 0, 0, 1});
        a.HasRings = true;
        a.Orientation = CVector3(0, 0, 1);
        a.PositionHistory.Add(CVector3()); // a trail of two points
        return a;
    }
    // Blue, three times A's mass, with a nonzero acceleration that the merged planet must not
    // inherit.
    static CPlanet PlanetB()
    {
        CPlanet b = MakePlanet("B", 3, 1, CVector3(1, 0, 0), CVector3(-1, 0, 0));
        b.Color = CMaterial(Rgba{0, 0, 1, 1});
        b.Acceleration = CVector3(5, 5, 5);
        return b;
    }
};

// Worked: position (1·0 + 3·1)/4 = 0.75, velocity (1·1 + 3·(−1))/4 = −0.5, mass 4, radius ∛(1³ +
// 1³) = ∛2. Colour is 1/4 red and 3/4 blue. The merged planet goes after "far", and its trail is
// reset to one point.
TEST_F(MergeTest, TouchingPlanetsBecomeOneCollidedPlanetAtTheEnd)
{
    Planets.Add(PlanetA());
    Planets.Add(PlanetB());
    Planets.Add(MakePlanet("far", 1, 1, CVector3(100, 0, 0)));
    MergeCollidedPlanets(Simulation);

    ASSERT_EQ(Names(Planets), (std::vector<std::string>{"far", "Collided Planet"}));
    const CPlanet& m = Planets[1];
    EXPECT_VECTOR_NEAR(m.GetPosition(), CVector3(0.75, 0, 0), 1e-15);
    EXPECT_VECTOR_NEAR(m.Velocity, CVector3(-0.5, 0, 0), 1e-15);
    EXPECT_EQ(m.Mass, 4.0);
    EXPECT_NEAR(m.Radius, std::cbrt(2.0), 1e-7);
    EXPECT_EQ(m.PositionHistory.GetSize(), 1u);
    const Rgba blended{0.25f, 0, 0.75f, 1};
    for (const Rgba& quad : {m.Color.Ambient, m.Color.Diffuse, m.Color.Specular}) {
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(quad[c], blended[c]) << c;
    }
    EXPECT_EQ(m.Color.Emission, (Rgba{0, 0, 0, 0}));
    EXPECT_FALSE(m.HasRings);
    EXPECT_EQ(m.Orientation, CVector3(1, 1, 6));
    EXPECT_EQ(m.Acceleration, CVector3());
    EXPECT_FALSE(m.Locked);
    EXPECT_FALSE(m.LightSource);
}

// Volumes add, so the merged radius is the cube root of the sum of the cubed radii.
TEST_F(MergeTest, MergedVolumeIsTheSumOfVolumes)
{
    CPlanet a = MakePlanet("a", 1, 1.5, CVector3());
    CPlanet b = MakePlanet("b", 2, 0.7, CVector3(1, 0, 0));
    const CPlanet m = MergePlanets(a, b);
    EXPECT_NEAR(m.GetVolume(), a.GetVolume() + b.GetVolume(), 1e-9);
}

// A and B are 1 apart with radius 1 each and touch, while the rest are 100 away. The untouched
// planets keep their order and the merged one is appended last.
TEST_F(MergeTest, ThePlanetsBetweenAndAfterKeepTheirOrder)
{
    Planets.Add(MakePlanet("P0", 1, 1, CVector3(-100, 0, 0)));
    Planets.Add(MakePlanet("A", 1, 1, CVector3()));
    Planets.Add(MakePlanet("P2", 1, 1, CVector3(100, 0, 0)));
    Planets.Add(MakePlanet("B", 1, 1, CVector3(0, 1, 0)));
    Planets.Add(MakePlanet("P4", 1, 1, CVector3(0, 100, 0)));
    MergeCollidedPlanets(Simulation);
    EXPECT_EQ(Names(Planets), (std::vector<std::string>{"P0", "P2", "P4", "Collided Planet"}));
}

// B at x = 50 touches neither A nor C, so A and C merge into mass 4 and B shifts to index 0.
TEST_F(MergeTest, FarPlanetMovesAheadOfTheMergedPair)
{
    Planets.Add(MakePlanet("A", 1, 1, CVector3()));
    Planets.Add(MakePlanet("B", 7, 1, CVector3(50, 0, 0)));
    Planets.Add(MakePlanet("C", 3, 1, CVector3(1, 0, 0)));
    MergeCollidedPlanets(Simulation);
    ASSERT_EQ(Names(Planets), (std::vector<std::string>{"B", "Collided Planet"}));
    EXPECT_EQ(Planets[1].Mass, 4.0);
    EXPECT_EQ(Planets[0].Mass, 7.0);
}

// A touches B at distance 1, and C at (0.5,1) is about 1.12 from each, so all three merge in one
// step. The mass is 6 and the radius is ∛3. The centre of mass is ((2·1 + 3·0.5)/6, 3·1/6) =
// (3.5/6, 0.5), and the step after the merge adds the second history point.
TEST_F(MergeTest, ChainOfThreeEndsAsOnePlanetInOneStep)
{
    Planets.Add(MakePlanet("A", 1, 1, CVector3()));
    Planets.Add(MakePlanet("B", 2, 1, CVector3(1, 0, 0)));
    Planets.Add(MakePlanet("C", 3, 1, CVector3(0.5, 1, 0)));
    Simulation.Step(0.01);
    ASSERT_EQ(Planets.GetSize(), 1u);
    EXPECT_EQ(Planets[0].Name, "Collided Planet");
    EXPECT_EQ(Planets[0].Mass, 6.0);
    EXPECT_NEAR(Planets[0].Radius, std::cbrt(3.0), 1e-7);
    // The merged planet then takes the step's move: at rest at the centre of mass.
    EXPECT_VECTOR_NEAR(Planets[0].GetPosition(), CVector3(3.5 / 6, 0.5, 0), 1e-12);
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 2u);
    EXPECT_EQ(Simulation.StepCount, 1);
}

// Merging does not recompute MaxAbsMass, so it stays at the 3 set by UpdateMaxAbsMass, even though
// the merged mass is 4.
TEST_F(MergeTest, MaxAbsMassKeepsItsCommittedValue)
{
    Planets.Add(MakePlanet("A", 1, 1, CVector3()));
    Planets.Add(MakePlanet("B", 3, 1, CVector3(1, 0, 0)));
    Planets.UpdateMaxAbsMass();
    MergeCollidedPlanets(Simulation);
    EXPECT_EQ(Planets.MaxAbsMass, 3.0);
}

// a sets A's Locked and B's LightSource, and b sets the reverse, so across the four cases each
// flag comes from each side.
struct FlagCase {
    bool a;
    bool b;
};

class MergeFlagsTest : public MergeTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(MergeFlagsTest, LockedAndLightSourceSurviveFromEitherSide)
{
    CPlanet a = PlanetA();
    CPlanet b = PlanetB();
    a.Locked = GetParam().a;
    b.Locked = GetParam().b;
    a.LightSource = GetParam().b;
    b.LightSource = GetParam().a;
    const CPlanet m = MergePlanets(a, b);
    EXPECT_EQ(m.Locked, GetParam().a || GetParam().b);
    EXPECT_EQ(m.LightSource, GetParam().a || GetParam().b);
}

INSTANTIATE_TEST_SUITE_P(Flags, MergeFlagsTest,
                         testing::Values(FlagCase{false, false}, FlagCase{true, false}, FlagCase{false, true},
                                         FlagCase{true, true}));

struct MassSumCase {
    const char* name;
    double massA;
    double massB;
    float expectedRedWeightOfA; // A red, B blue
};

class MergeMassSumTest : public MergeTest, public testing::WithParamInterface<MassSumCase> {};

// Without a usable total mass the merged planet stands where A stood.
TEST_P(MergeMassSumTest, NearZeroTotalKeepsThePositionAndVelocityOfA)
{
    CPlanet a = PlanetA();
    CPlanet b = PlanetB();
    a.Mass = GetParam().massA;
    b.Mass = GetParam().massB;
    const CPlanet m = MergePlanets(a, b);
    EXPECT_EQ(m.GetPosition(), a.GetPosition());
    EXPECT_EQ(m.Velocity, a.Velocity);
    EXPECT_EQ(m.Mass, a.Mass + b.Mass);
    EXPECT_FLOAT_EQ(m.Color.Diffuse[0], GetParam().expectedRedWeightOfA);
    EXPECT_FLOAT_EQ(m.Color.Diffuse[2], 1.0f - GetParam().expectedRedWeightOfA);
}

INSTANTIATE_TEST_SUITE_P(
    Masses, MergeMassSumTest,
    testing::Values(MassSumCase{"BothMassless", 0, 0, 1.0f}, MassSumCase{"Opposite", 1, -1, 1.0f},
                    MassSumCase{"OppositeOtherWay", -1, 1, 1.0f},
                    // The colour weight is still B's share, 2/3.
                    MassSumCase{"Tiny", 1e-14, 2e-14, 1.0f / 3}),
    [](const testing::TestParamInfo<MassSumCase>& info) { return std::string(info.param.name); });

// The colour weight is B's mass over the total, clamped to the range 0 to 1, so 1.5 gives B's
// colour and −0.5 gives A's.
TEST_F(MergeTest, ColourWeightIsClampedForOppositeMasses)
{
    CPlanet a = PlanetA();
    CPlanet b = PlanetB();
    a.Mass = -1;
    b.Mass = 3; // weight 1.5 → B's colour
    EXPECT_EQ(MergePlanets(a, b).Color.Diffuse, b.Color.Diffuse);
    b.Mass = -3;
    a.Mass = 1; // weight 1.5 again
    EXPECT_EQ(MergePlanets(a, b).Color.Diffuse, b.Color.Diffuse);
    a.Mass = 3;
    b.Mass = -1; // weight -0.5 → A's colour
    EXPECT_EQ(MergePlanets(a, b).Color.Diffuse, a.Color.Diffuse);
}

} // namespace
