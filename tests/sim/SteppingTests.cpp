/*
 * Unit tests of single steps of CSimulation: the semi-implicit Euler update, how Step treats tiny,
 * negative and repeated timesteps, the power-law pair force and its summation, locked planets, and
 * the strict touch test under true and drawn radii. Most tests build planets with MakePlanet(name,
 * mass, radius, position[, velocity]) inside the SimulationTest fixture and reach private steps
 * through helpers such as PlanetsOverlap(Simulation, …). Numbers are chosen so expected values can
 * be worked by hand.
 */
#include "SimTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// v = (0,1,0) + 0.1·(-1,0,0) = (-0.1,1,0), then p = (1,0,0) + 0.1·v = (0.99,0.1,0). Plain Euler
// would give x = 1.
TEST(AdvancePlanet, SemiImplicitEulerUsesTheNewVelocityForThePosition)
{
    CPlanet planet = MakePlanet("p", 1, 0, CVector3(1, 0, 0), CVector3(0, 1, 0));
    AdvancePlanet(planet, CVector3(-1, 0, 0), 0.1);
    EXPECT_VECTOR_NEAR(planet.Velocity, CVector3(-0.1, 1, 0), 1e-15);
    EXPECT_VECTOR_NEAR(planet.GetPosition(), CVector3(0.99, 0.1, 0), 1e-15);
    EXPECT_EQ(planet.Acceleration, CVector3(-1, 0, 0));
    ASSERT_EQ(planet.PositionHistory.GetSize(), 2u);
    EXPECT_EQ(planet.PositionHistory[0], CVector3(1, 0, 0));
}

// Even the stale acceleration (0,0,3) must survive, and no history entry is added.
TEST(AdvancePlanet, LockedPlanetKeepsEverything)
{
    CPlanet planet = MakePlanet("p", 1, 0, CVector3(1, 0, 0), CVector3(0, 1, 0));
    planet.Locked = true;
    planet.Acceleration = CVector3(0, 0, 3);
    AdvancePlanet(planet, CVector3(-1, 0, 0), 0.1);
    EXPECT_EQ(planet.Velocity, CVector3(0, 1, 0));
    EXPECT_EQ(planet.Acceleration, CVector3(0, 0, 3));
    EXPECT_EQ(planet.PositionHistory.GetSize(), 1u);
}

// A massive sun at the origin and a massless probe at (2,0,0) moving along +y.
class StepTimestepTest : public SimulationTest
{
protected:
    void SetUp() override
    {
        Planets.Add(MakePlanet("sun", 1, 0, CVector3()));
        Planets.Add(MakePlanet("probe", 0, 0, CVector3(2, 0, 0), CVector3(0, 1, 0)));
    }
};

// 5e-14 is inside the tolerance. The loop steps repeatedly, so each of these timesteps must leave
// everything unchanged.
TEST_F(StepTimestepTest, TimestepInsideTheToleranceDoesNothing)
{
    for (double dt : {0.0, 5e-14, -5e-14}) {
        Simulation.Step(dt);
        EXPECT_EQ(Simulation.StepCount, 0) << dt;
        EXPECT_EQ(Simulation.ElapsedTime, 0.0) << dt;
        EXPECT_EQ(Planets[1].PositionHistory.GetSize(), 1u) << dt;
        EXPECT_EQ(Planets[1].Velocity, CVector3(0, 1, 0)) << dt;
    }
}

// With velocity (0,1,0) and dt = -0.01, the probe moves to negative y. The step still counts, and
// time goes negative.
TEST_F(StepTimestepTest, NegativeTimestepRunsBackwardsAndCounts)
{
    Simulation.Step(-0.01);
    EXPECT_EQ(Simulation.StepCount, 1);
    EXPECT_DOUBLE_EQ(Simulation.ElapsedTime, -0.01);
    ASSERT_EQ(Planets[1].PositionHistory.GetSize(), 2u);
    EXPECT_LT(Planets[1].GetPosition().y, 0.0);
}

TEST_F(StepTimestepTest, CountsStepsAndSumsTime)
{
    for (int i = 0; i < 3; ++i)
        Simulation.Step(0.25);
    EXPECT_EQ(Simulation.StepCount, 3);
    EXPECT_DOUBLE_EQ(Simulation.ElapsedTime, 0.75);
    // The sun also gains an entry each step even though the massless probe gives it zero
    // acceleration: 1 start + 3 steps = 4.
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 4u);
    EXPECT_EQ(Planets[1].PositionHistory.GetSize(), 4u);
}

TEST_F(StepTimestepTest, StepCountWrapsInsteadOfOverflowing)
{
    Simulation.StepCount = std::numeric_limits<std::int32_t>::max();
    Simulation.Step(0.01);
    EXPECT_EQ(Simulation.StepCount, std::numeric_limits<std::int32_t>::min());
}

struct PairCase {
    double g;
    double exponent;
    double heavyMass;
    // Equals -g·heavyMass / 2^exponent, since the light planet's own mass never enters.
    double expectedLightX; // acceleration of the massless planet at (2, 0, 0)
};

class PairAccelerationTest : public SimulationTest, public testing::WithParamInterface<PairCase> {};

TEST_P(PairAccelerationTest, OnlyTheOtherPlanetsMassPulls)
{
    const PairCase& c = GetParam();
    Settings.G = c.g;
    Settings.DistanceExponent = c.exponent;
    Planets.Add(MakePlanet("heavy", c.heavyMass, 0, CVector3()));
    Planets.Add(MakePlanet("light", 0, 0, CVector3(2, 0, 0)));
    Simulation.UpdateAccelerations();
    EXPECT_VECTOR_NEAR(Planets[1].Acceleration, CVector3(c.expectedLightX, 0, 0), 1e-15);
    // The light planet has mass 0, so the heavy one feels nothing.
    EXPECT_EQ(Planets[0].Acceleration, CVector3());
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 1u); // nothing moves
    EXPECT_EQ(Simulation.StepCount, 0);
}

// For example, g = 2, mass 3, exponent 2 gives 6/4 = 1.5 toward the origin. A mass of -1 pushes
// away with +0.25. Exponent 0 gives -1 whatever the distance.
INSTANTIATE_TEST_SUITE_P(ForceLaw, PairAccelerationTest,
                         testing::Values(PairCase{1, 2, 1, -0.25}, PairCase{1, 1, 1, -0.5},
                                         PairCase{1, 3, 1, -0.125}, PairCase{1, 1.5, 1, -1 / std::pow(2, 1.5)},
                                         PairCase{2, 2, 3, -1.5}, PairCase{1, 2, -1, 0.25},
                                         PairCase{1, 0, 1, -1}));

TEST_F(SimulationTest, AccelerationsAreSummedOverAllOtherPlanets)
{
    Planets.Add(MakePlanet("left", 1, 0, CVector3(-1, 0, 0)));
    Planets.Add(MakePlanet("middle", 1, 0, CVector3()));
    Planets.Add(MakePlanet("up", 2, 0, CVector3(0, 1, 0)));
    const std::vector<CVector3> acc = ComputeAccelerations(Simulation);
    ASSERT_EQ(acc.size(), 3u);
    // Left, at distance 1, pulls 1 toward -x, and up, of mass 2 at distance 1, pulls 2 toward +y.
    EXPECT_VECTOR_NEAR(acc[1], CVector3(-1, 2, 0), 1e-15);
    const double diagonal = 2.0 / 2.0 / std::sqrt(2.0); // mass 2 at distance sqrt 2
    EXPECT_VECTOR_NEAR(acc[0], CVector3(1 + diagonal, diagonal, 0), 1e-15);
}

TEST_F(SimulationTest, CoincidentPlanetsExertNoForce)
{
    // Radius 0 means no overlap, so this reaches the failed normalisation rather than the touch
    // test.
    Planets.Add(MakePlanet("a", 5, 0, CVector3(1, 1, 1)));
    Planets.Add(MakePlanet("b", 5, 0, CVector3(1, 1, 1)));
    Simulation.UpdateAccelerations();
    EXPECT_EQ(Planets[0].Acceleration, CVector3());
    EXPECT_EQ(Planets[1].Acceleration, CVector3());
}

TEST_F(SimulationTest, AllAccelerationsComeFromTheStartOfTheStep)
{
    Planets.Add(MakePlanet("a", 1, 0, CVector3()));
    Planets.Add(MakePlanet("b", 1, 0, CVector3(2, 0, 0)));
    Simulation.Step(0.1);
    // Both feel 1/4 towards the other; had b seen a's new position it would
    // feel 1/1.9975^2 instead.
    EXPECT_DOUBLE_EQ(Planets[0].Velocity.x, 0.025);
    EXPECT_DOUBLE_EQ(Planets[1].Velocity.x, -0.025);
    // 0.0025 = 0.1 · 0.025, the new velocity times dt.
    EXPECT_DOUBLE_EQ(Planets[0].GetPosition().x, 0.0025);
    EXPECT_DOUBLE_EQ(Planets[1].GetPosition().x, 1.9975);
}

CPlanetArray ThreeBodies()
{
    CPlanetArray planets;
    // Unequal masses, an out-of-plane moon and a drifting sun give non-zero terms on all three
    // axes.
    planets.Add(MakePlanet("sun", 10, 0, CVector3(), CVector3(0, 0, 0.1)));
    planets.Add(MakePlanet("earth", 1, 0, CVector3(3, 0, 0), CVector3(0, 1.8, 0)));
    planets.Add(MakePlanet("moon", 0.1, 0, CVector3(3.3, 0.1, -0.2), CVector3(0.2, 2.5, 0)));
    return planets;
}

TEST(SimulationOrder, PlanetOrderDoesNotInfluenceTheMotion)
{
    CSimulationSettings settings;
    CPlanetArray forward = ThreeBodies();
    CPlanetArray reversed;
    // `i-- > 0` runs from size-1 down to 0 without unsigned underflow.
    for (std::size_t i = forward.GetSize(); i-- > 0;)
        reversed.Add(forward[i]);
    CSimulation forwardRun(settings, forward);
    CSimulation reversedRun(settings, reversed);
    for (int step = 0; step < 200; ++step) {
        forwardRun.Step(0.01);
        reversedRun.Step(0.01);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const CPlanet& a = forward[i];
        const CPlanet& b = reversed[2 - i];
        // Only the order of the summed terms differs.
        EXPECT_VECTOR_NEAR(a.GetPosition(), b.GetPosition(), 1e-12) << a.Name;
        EXPECT_VECTOR_NEAR(a.Velocity, b.Velocity, 1e-12) << a.Name;
    }
}

TEST_F(SimulationTest, LockedPlanetStaysButStillPulls)
{
    Planets.Add(MakePlanet("anchor", 1, 0, CVector3(), CVector3(0, 3, 0)));
    Planets.Add(MakePlanet("free", 0, 0, CVector3(2, 0, 0)));
    Planets[0].Locked = true;
    Planets[0].Acceleration = CVector3(9, 9, 9);
    Simulation.UpdateAccelerations();
    EXPECT_EQ(Planets[0].Acceleration, CVector3()); // refreshed, locked or not
    // The anchor's Acceleration stays zero through the steps below because AdvancePlanet returns
    // before storing it for locked planets. Only UpdateAccelerations shows the new pull.
    Planets[1].Mass = 4;                             // from now on it pulls the anchor

    for (int i = 0; i < 5; ++i)
        Simulation.Step(0.1);
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(Planets[0].Velocity, CVector3(0, 3, 0));
    EXPECT_EQ(Planets[0].Acceleration, CVector3());
    EXPECT_EQ(Planets[1].PositionHistory.GetSize(), 6u);
    // Six history entries are the start plus five steps, and the free planet is drawn toward the
    // anchor.
    EXPECT_LT(Planets[1].GetPosition().x, 2.0);

    Simulation.UpdateAccelerations();
    EXPECT_GT(Planets[0].Acceleration.x, 0.0);
}

struct OverlapCase {
    double distance;
    bool trueRadii;
    double radiiScalingFactor;
    double userFactor;
    bool overlaps;
};

class PlanetsOverlapTest : public SimulationTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(PlanetsOverlapTest, DistanceMustBeStrictlyBelowTheRadiiSum)
{
    const OverlapCase& c = GetParam();
    Settings.CollisionsUseTrueRadii = c.trueRadii;
    Drawing.RadiiScalingFactor = c.radiiScalingFactor;
    Drawing.SolarSystemUserFactor = c.userFactor;
    PassDrawingToEngine();
    // Both radii are 1, so the true radii sum is 2. Checking both argument orders tests symmetry.
    const CPlanet a = MakePlanet("a", 1, 1, CVector3(1, 1, 1));
    const CPlanet b = MakePlanet("b", 1, 1, CVector3(1 + c.distance, 1, 1));
    EXPECT_EQ(PlanetsOverlap(Simulation, a, b), c.overlaps);
    EXPECT_EQ(PlanetsOverlap(Simulation, b, a), c.overlaps);
}

INSTANTIATE_TEST_SUITE_P(
    TouchTest, PlanetsOverlapTest,
    testing::Values(OverlapCase{2.0, false, 1, 1, false}, OverlapCase{2.0 - 1e-9, false, 1, 1, true},
                    OverlapCase{2.0, true, 1, 1, false}, OverlapCase{2.0 - 1e-9, true, 1, 1, true},
                    // Drawn radii follow the radius scaling; true radii do not.
                    OverlapCase{3.9, false, 2, 1, true}, OverlapCase{4.0, false, 2, 1, false},
                    OverlapCase{3.9, true, 2, 1, false},
                    // The display scale cancels out for true radii.
                    OverlapCase{1.9, true, 1, 3, true}, OverlapCase{2.1, true, 1, 3, false},
                    // Scale 0: nothing ever touches.
                    OverlapCase{0.5, false, 1, 0, false}, OverlapCase{0.5, true, 1, 0, false}));

TEST_F(SimulationTest, UniformDrawnRadiiDecideTouchingOnTheDrawing)
{
    Drawing.RadiiScaling = 1.0; // every planet drawn with radius 0.1
    Drawing.SolarSystemScale = 2.0;
    PassDrawingToEngine();
    const CPlanet a = MakePlanet("a", 1, 50, CVector3());
    // The radii of 50 are ignored, so the drawn sum is 0.2. Scaled distances are 2·0.099 = 0.198,
    // which touches, and 2·0.101 = 0.202, which does not.
    EXPECT_TRUE(PlanetsOverlap(Simulation, a, MakePlanet("b", 1, 50, CVector3(0.099, 0, 0))));
    EXPECT_FALSE(PlanetsOverlap(Simulation, a, MakePlanet("b", 1, 50, CVector3(0.101, 0, 0))));
}

TEST_F(SimulationTest, PlanetsOfRadiusZeroNeverTouch)
{
    const CPlanet a = MakePlanet("a", 1, 0, CVector3());
    // Coincident planets with radius 0 give 0 < 0, which is false in both radius modes.
    EXPECT_FALSE(PlanetsOverlap(Simulation, a, MakePlanet("b", 1, 0, CVector3())));
    Settings.CollisionsUseTrueRadii = true;
    EXPECT_FALSE(PlanetsOverlap(Simulation, a, MakePlanet("b", 1, 0, CVector3())));
}

} // namespace
