#include "SimTestSupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class ElasticTest : public SimulationTest
{
protected:
    void SetUp() override { Settings.CollisionType = ECollisionType::Elastic; }
};

TEST_F(ElasticTest, HeadOnEqualMassesSwapVelocities)
{
    for (bool fastFirst : {true, false}) {
        Planets.RemoveAll();
        const CPlanet fast = MakePlanet("fast", 1, 0.6, CVector3(), CVector3(2, 0, 0));
        const CPlanet slow = MakePlanet("slow", 1, 0.6, CVector3(1, 0, 0));
        Planets.Add(fastFirst ? fast : slow);
        Planets.Add(fastFirst ? slow : fast);
        ResolveElasticCollisions(Simulation);
        const CPlanet& f = Planets[fastFirst ? 0 : 1];
        const CPlanet& s = Planets[fastFirst ? 1 : 0];
        EXPECT_VECTOR_NEAR(f.Velocity, CVector3(0, 0, 0), 1e-12) << fastFirst;
        EXPECT_VECTOR_NEAR(s.Velocity, CVector3(2, 0, 0), 1e-12) << fastFirst;
        EXPECT_EQ(f.GetPosition(), CVector3()); // positions are not touched
        EXPECT_EQ(f.PositionHistory.GetSize(), 1u);
    }
}

TEST_F(ElasticTest, GlancingBounceReversesTheComponentAlongTheLineOfCentres)
{
    Planets.Add(MakePlanet("F", 1, 0.6, CVector3(), CVector3(1, 1, 0)));
    Planets.Add(MakePlanet("S", 3, 0.6, CVector3(1, 0, 0)));
    ResolveElasticCollisions(Simulation);
    // Direction (-1, 1, 0)/sqrt 2, speed (sqrt 2 x (1 - 3) + 0) / 4.
    EXPECT_VECTOR_NEAR(Planets[0].Velocity, CVector3(0.5, -0.5, 0), 1e-6);
    EXPECT_VECTOR_NEAR(Planets[1].Velocity, CVector3(1.0 / 6, 0.5, 0), 1e-6);
    const CVector3 momentum = 1.0 * Planets[0].Velocity + 3.0 * Planets[1].Velocity;
    EXPECT_VECTOR_NEAR(momentum, CVector3(1, 1, 0), 1e-12);
}

TEST_F(ElasticTest, EqualSpeedsMakeTheLowerIndexThePlanetThatBounces)
{
    Planets.Add(MakePlanet("j", 1, 0.6, CVector3(), CVector3(1, 0, 0)));
    Planets.Add(MakePlanet("i", 3, 0.6, CVector3(1, 0, 0), CVector3(-1, 0, 0)));
    ResolveElasticCollisions(Simulation);
    // With planet 1 as F the results would be (-5, 0, 0) and (1, 0, 0).
    EXPECT_VECTOR_NEAR(Planets[0].Velocity, CVector3(-1, 0, 0), 1e-12);
    EXPECT_VECTOR_NEAR(Planets[1].Velocity, CVector3(-1.0 / 3, 0, 0), 1e-12);
}

TEST_F(ElasticTest, MasslessPlanetPassesThroughWithoutGravity)
{
    Planets.Add(MakePlanet("heavy", 1, 0.6, CVector3(), CVector3(0.5, 0, 0)));
    Planets.Add(MakePlanet("ghost", 0, 0.6, CVector3(1, 0, 0), CVector3(-1, 0, 0)));
    Simulation.Step(0.1);
    EXPECT_EQ(Planets[0].Velocity, CVector3(0.5, 0, 0));
    EXPECT_EQ(Planets[1].Velocity, CVector3(-1, 0, 0));
    EXPECT_EQ(Planets[1].Acceleration, CVector3());
}

TEST_F(ElasticTest, SeparatedPlanetsDoNotBounce)
{
    Planets.Add(MakePlanet("a", 1, 0.5, CVector3(), CVector3(2, 0, 0)));
    Planets.Add(MakePlanet("b", 1, 0.5, CVector3(1, 0, 0)));
    ResolveElasticCollisions(Simulation);
    EXPECT_EQ(Planets[0].Velocity, CVector3(2, 0, 0));
    EXPECT_EQ(Planets[1].Velocity, CVector3());
}

TEST_F(ElasticTest, LockedPlanetReceivesAVelocityButDoesNotMove)
{
    Planets.Add(MakePlanet("fast", 1, 0.6, CVector3(), CVector3(2, 0, 0)));
    Planets.Add(MakePlanet("wall", 1, 0.6, CVector3(1, 0, 0)));
    Planets[1].Locked = true;
    Simulation.Step(0.1);
    EXPECT_VECTOR_NEAR(Planets[1].Velocity, CVector3(2, 0, 0), 1e-12);
    EXPECT_EQ(Planets[1].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(Planets[1].GetPosition(), CVector3(1, 0, 0));
}

TEST_F(ElasticTest, OppositeMassesThatSumToZeroPassThrough)
{
    Planets.Add(MakePlanet("plus", 1, 0.6, CVector3(), CVector3(2, 0, 0)));
    Planets.Add(MakePlanet("minus", -1, 0.6, CVector3(1, 0, 0), CVector3(0, 1, 0)));
    ResolveElasticCollisions(Simulation);
    EXPECT_EQ(Planets[0].Velocity, CVector3(2, 0, 0));
    EXPECT_EQ(Planets[1].Velocity, CVector3(0, 1, 0));
}

TEST_F(SimulationTest, GhostPlanetsMoveThroughEachOtherUnaffected)
{
    Settings.CollisionType = ECollisionType::Ghost;
    Planets.Add(MakePlanet("a", 1, 0.6, CVector3(), CVector3(1, 0, 0)));
    Planets.Add(MakePlanet("b", 1, 0.6, CVector3(1, 0, 0), CVector3(-1, 0, 0)));
    for (int i = 0; i < 5; ++i)
        Simulation.Step(0.1); // they stay overlapping: at most 1 apart
    ASSERT_EQ(Planets.GetSize(), 2u);
    EXPECT_EQ(Planets[0].Velocity, CVector3(1, 0, 0));
    EXPECT_EQ(Planets[1].Velocity, CVector3(-1, 0, 0));
    EXPECT_VECTOR_NEAR(Planets[0].GetPosition(), CVector3(0.5, 0, 0), 1e-12);

    for (int i = 0; i < 15; ++i)
        Simulation.Step(0.1); // now 2 apart: gravity is back
    EXPECT_LT(Planets[0].Velocity.x, 1.0);
}

class MergeTest : public SimulationTest
{
protected:
    void SetUp() override { Settings.CollisionType = ECollisionType::Inelastic; }

    static CPlanet PlanetA()
    {
        CPlanet a = MakePlanet("A", 1, 1, CVector3(), CVector3(1, 0, 0));
        a.Color = CMaterial(Rgba{1, 0, 0, 1});
        a.HasRings = true;
        a.Orientation = CVector3(0, 0, 1);
        a.PositionHistory.Add(CVector3()); // a trail of two points
        return a;
    }
    static CPlanet PlanetB()
    {
        CPlanet b = MakePlanet("B", 3, 1, CVector3(1, 0, 0), CVector3(-1, 0, 0));
        b.Color = CMaterial(Rgba{0, 0, 1, 1});
        b.Acceleration = CVector3(5, 5, 5);
        return b;
    }
};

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

TEST_F(MergeTest, MergedVolumeIsTheSumOfVolumes)
{
    CPlanet a = MakePlanet("a", 1, 1.5, CVector3());
    CPlanet b = MakePlanet("b", 2, 0.7, CVector3(1, 0, 0));
    const CPlanet m = MergePlanets(a, b);
    EXPECT_NEAR(m.GetVolume(), a.GetVolume() + b.GetVolume(), 1e-9);
}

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

TEST_F(MergeTest, MaxAbsMassKeepsItsCommittedValue)
{
    Planets.Add(MakePlanet("A", 1, 1, CVector3()));
    Planets.Add(MakePlanet("B", 3, 1, CVector3(1, 0, 0)));
    Planets.UpdateMaxAbsMass();
    MergeCollidedPlanets(Simulation);
    EXPECT_EQ(Planets.MaxAbsMass, 3.0);
}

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
