/*
 * Tests the scene that advances planets tick by tick: how many steps a tick takes for an animation
 * speed, when the step limit sends the run back to its committed start state, and how
 * accelerations, merges and trail histories come out. Each fixture edits Planets and settings,
 * then calls CommitPlanets and RefreshAccelerations in that order, so the start state holds the
 * edits and the accelerations match them. RunTickSteps only steps, and the caller checks
 * StepLimitExceeded and calls Restart. RunTick does both itself.
 */
#include "SimTestSupport.h"

#include "run/LiveScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A small moving system, committed as the start state.
class LiveSceneTest : public testing::Test
{
protected:
    CLiveScene Scene;

    void SetUp() override
    {
        Scene.Planets.Add(MakePlanet("sun", 1, 0, CVector3()));
        Scene.Planets.Add(MakePlanet("earth", 0.001, 0, CVector3(1, 0, 0), CVector3(0, 1, 0)));
        Scene.CommitPlanets();
        // The earth's acceleration comes out as (-1, 0, 0): the sun's mass 1 over a distance of 1
        // squared, pointing at the sun. Later tests compare against this value after a restart.
        Scene.RefreshAccelerations();
    }

    // What the view does on every timer tick.
    int Tick()
    {
        const int steps = Scene.RunTickSteps();
        // This is checked after the steps, so the tick that crosses the limit still runs all its
        // steps before the restart.
        if (Scene.StepLimitExceeded())
            Scene.Restart();
        return steps;
    }

    // The two planets, one apart, get this radius and merge when they touch.
    void MergeTouchingPlanetsOfRadius(double radius)
    {
        Scene.SimulationSettings.CollisionType = ECollisionType::Inelastic;
        Scene.Planets[0].Radius = radius;
        Scene.Planets[1].Radius = radius;
        // Committing again makes the new radii and collision type part of the start state that
        // Restart returns to.
        Scene.CommitPlanets();
        Scene.RefreshAccelerations();
    }

    void ExpectAtStartState()
    {
        EXPECT_EQ(Scene.StepCount, 0);
        EXPECT_EQ(Scene.ElapsedTime, 0.0);
        // Only history sizes are compared, not their points.
        ASSERT_EQ(Scene.Planets.GetSize(), Scene.StartPlanets.GetSize());
        for (std::size_t i = 0; i < Scene.Planets.GetSize(); ++i) {
            EXPECT_EQ(Scene.Planets[i].PositionHistory.GetSize(), Scene.StartPlanets[i].PositionHistory.GetSize());
            EXPECT_EQ(Scene.Planets[i].GetPosition(), Scene.StartPlanets[i].GetPosition());
            EXPECT_EQ(Scene.Planets[i].Velocity, Scene.StartPlanets[i].Velocity);
        }
    }
};

struct SpeedCase {
    double speed;
    int steps;
};

class TickStepsTest : public LiveSceneTest, public testing::WithParamInterface<SpeedCase> {};

// A positive speed gives its ceiling, so 2.5 gives 3 and 0.3 gives 1. Zero, negative and NaN
// speeds give 0, and anything past the cap gives MaxStepsPerTick.
TEST_P(TickStepsTest, PerformsTheCeilingOfAPositiveSpeed)
{
    Scene.SimulationSettings.AnimationSpeed = GetParam().speed;
    EXPECT_EQ(Scene.RunTickSteps(), GetParam().steps);
    EXPECT_EQ(Scene.StepCount, GetParam().steps);
    const CVector3Array& history = Scene.Planets[1].PositionHistory;
    // First index plus size counts every point ever added, even after old ones are dropped: the
    // start point and one per step, so speed 2.5 gives 1 + 3 = 4.
    EXPECT_EQ(history.GetFirstIndex() + history.GetSize(), 1u + GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, TickStepsTest,
    testing::Values(SpeedCase{2.5, 3}, SpeedCase{1.0, 1}, SpeedCase{0.3, 1}, SpeedCase{0.2, 1},
                    SpeedCase{3.0, 3}, SpeedCase{50.0, 50}, SpeedCase{0.0, 0}, SpeedCase{-1.0, 0},
                    SpeedCase{std::numeric_limits<double>::quiet_NaN(), 0},
                    // Absurd speeds from a scene file stop at the cap instead of freezing the program.
                    SpeedCase{1e9, CLiveScene::MaxStepsPerTick},
                    SpeedCase{std::numeric_limits<double>::infinity(), CLiveScene::MaxStepsPerTick}));

TEST_F(LiveSceneTest, StepLimitTenWithSpeedOneResetsOnTheEleventhTick)
{
    Scene.SimulationSettings.MaxSimulationSteps = 10;
    for (int tick = 1; tick <= 10; ++tick) {
        Tick();
        EXPECT_EQ(Scene.StepCount, tick);
    }
    // Step 11 is the first count above the limit of 10, so this tick restarts.
    Tick();
    ExpectAtStartState();
    EXPECT_VECTOR_NEAR(Scene.Planets[1].Acceleration, CVector3(-1, 0, 0), 1e-15);
}

TEST_F(LiveSceneTest, StepLimitHundredWithSpeedThreeResetsAtStepCount102)
{
    Scene.SimulationSettings.MaxSimulationSteps = 100;
    Scene.SimulationSettings.AnimationSpeed = 3;
    for (int tick = 1; tick <= 33; ++tick)
        Tick();
    // 33 ticks of 3 steps make 99, which is not above 100; the 34th tick ends at 102.
    EXPECT_EQ(Scene.StepCount, 99);
    EXPECT_EQ(Scene.RunTickSteps(), 3);
    EXPECT_EQ(Scene.StepCount, 102);
    EXPECT_TRUE(Scene.StepLimitExceeded());
    Scene.Restart();
    ExpectAtStartState();
    Tick();
    EXPECT_EQ(Scene.StepCount, 3);
}

TEST_F(LiveSceneTest, StepLimitIsStrictlyGreater)
{
    Scene.SimulationSettings.MaxSimulationSteps = 2;
    Scene.SimulationSettings.AnimationSpeed = 2;
    Scene.RunTickSteps();
    // A count of 2 against a limit of 2 is not exceeded; the next tick's 4 is.
    EXPECT_FALSE(Scene.StepLimitExceeded());
    Scene.RunTickSteps();
    EXPECT_TRUE(Scene.StepLimitExceeded());
}

// Accelerations come from the engine, after a commit as after a step.
TEST_F(LiveSceneTest, RefreshAfterACommitGivesTheCommittedPlanetsAccelerations)
{
    Scene.RunTickSteps();
    Scene.Planets[0].Mass = -8;
    Scene.Planets[1].SetPosition(CVector3(2, 0, 0));
    Scene.CommitPlanets();
    Scene.RefreshAccelerations();

    EXPECT_EQ(Scene.StepCount, 1); // untouched
    // -8 / 2^2, repelling; the sun has moved by about 1e-7 in the tick.
    EXPECT_VECTOR_NEAR(Scene.Planets[1].Acceleration, CVector3(2, 0, 0), 1e-6);
    EXPECT_EQ(Scene.Planets[1].PositionHistory.GetSize(), 2u); // nothing moved
}

TEST_F(LiveSceneTest, RestoreBringsMergedPlanetsBack)
{
    // Radii of 0.6 on planets one apart make 1.2, more than their distance, so the first step
    // merges them.
    MergeTouchingPlanetsOfRadius(0.6);
    Scene.RunTickSteps();
    ASSERT_EQ(Scene.Planets.GetSize(), 1u);

    Scene.Restart();
    ExpectAtStartState();
    EXPECT_EQ(Scene.Planets[1].Name, "earth");
}

TEST_F(LiveSceneTest, RestoreRefreshesAccelerationsFromTheStartPositions)
{
    Scene.StartPlanets[1].Acceleration = CVector3(5, 5, 5); // stale
    Scene.Restart();
    EXPECT_VECTOR_NEAR(Scene.Planets[1].Acceleration, CVector3(-1, 0, 0), 1e-15);
}

TEST_F(LiveSceneTest, ChangedDrawingScalesDecideTouchingAtTheNextTick)
{
    // Radii of 0.3 make 0.6, less than 1, so the first tick keeps both planets.
    MergeTouchingPlanetsOfRadius(0.3);
    Scene.RunTickSteps();
    ASSERT_EQ(Scene.Planets.GetSize(), 2u);
    Scene.DrawingSettings.RadiiScalingFactor = 2.0; // drawn radii 0.6 each, one apart
    Scene.RunTickSteps();
    EXPECT_EQ(Scene.Planets.GetSize(), 1u);
}

TEST_F(LiveSceneTest, TicksCountOnlyTheStepsTaken)
{
    Scene.SimulationSettings.AnimationSpeed = 3;
    Scene.SimulationSettings.Timestep = 0.0;
    // With a zero timestep, a step makes no progress, so RunStep reports false and neither the
    // tick nor StepCount counts anything.
    EXPECT_EQ(Scene.RunTickSteps(), 0);
    EXPECT_FALSE(Scene.RunStep());
    EXPECT_EQ(Scene.StepCount, 0);
}

// However long a run lasts, each history holds what its trail can draw and
// a margin, in memory that stops growing; a longer trail keeps more, unless
// the trail memory cannot hold that much for every planet.
TEST_F(LiveSceneTest, LongRunsKeepHistoriesInFlatMemoryWithinTheBudget)
{
    // 200 ticks of 100 steps make 20000 steps per case. The limit of a million is never reached,
    // so the three cases add up to the 60000 checked at the end.
    Scene.SimulationSettings.AnimationSpeed = 100;
    Scene.SimulationSettings.MaxSimulationSteps = 1000000;
    const struct {
        std::int32_t TrailLength;
        std::size_t Budget;
        // Kept is TrailLength + 1 while the budget allows it. The last case's budget holds 50
        // points for each of the two planets.
        std::size_t Kept;
    } cases[] = {
        {10, DefaultTrailMemoryBudget, 11},
        {3000, DefaultTrailMemoryBudget, 3001},
        {3000, 2 * 50 * TrailBytesPerPoint, 50}, // two planets
    };
    for (const auto& c : cases) {
        Scene.DrawingSettings.TrailLength = c.TrailLength;
        Scene.TrailMemoryBudget = c.Budget;
        std::size_t mostRoom = 0;
        for (int tick = 0; tick < 200; ++tick) {
            Tick();
            for (const CPlanet& planet : Scene.Planets)
                mostRoom = std::max(mostRoom, planet.PositionHistory.GetCapacity());
        }
        for (const CPlanet& planet : Scene.Planets)
            EXPECT_GE(planet.PositionHistory.GetSize(), c.Kept) << c.TrailLength;
        // Capacity may exceed what is kept by at most a quarter: 3001 allows up to 3751.
        EXPECT_LE(mostRoom, c.Kept + c.Kept / 4) << c.TrailLength;
        // The factor 2 is the two planets.
        EXPECT_LE(2 * mostRoom * sizeof(CVector3), c.Budget) << c.TrailLength;
    }
    const CVector3Array& history = Scene.Planets[1].PositionHistory;
    EXPECT_EQ(history.GetFirstIndex() + history.GetSize(), 1u + 60000u);
}

// The tick contract and the step limit hold whatever the integrator: a tick
// of speed 2.5 is three steps of exactly Timestep, and the run restarts
// after the limit, where it steps to the very same doubles again.
class EveryIntegratorTickTest : public testing::TestWithParam<EIntegrator>
{
};

TEST_P(EveryIntegratorTickTest, TicksAndTheStepLimitKeepTheirMeaning)
{
    CLiveScene scene;
    scene.SimulationSettings.Integrator = GetParam();
    scene.SimulationSettings.Timestep = 0.3;
    scene.SimulationSettings.AnimationSpeed = 2.5;
    scene.SimulationSettings.MaxSimulationSteps = 10;
    scene.Planets.Add(MakePlanet("sun", 1, 0, CVector3()));
    scene.Planets.Add(MakePlanet("probe", 0, 0, CVector3(0.4, 0, 0), CVector3(0, 2, 0)));
    scene.CommitPlanets();
    scene.RefreshAccelerations();

    std::vector<CVector3> firstRun;
    for (int tick = 1; tick <= 3; ++tick) {
        // Speed 2.5 makes 3 steps of 0.3, so each tick adds 0.9 to ElapsedTime and three points to
        // the history.
        EXPECT_EQ(scene.RunTick(), 3);
        EXPECT_EQ(scene.StepCount, 3 * tick);
        EXPECT_DOUBLE_EQ(scene.ElapsedTime, 0.9 * tick);
        EXPECT_EQ(scene.Planets[1].PositionHistory.GetSize(), 1u + 3 * tick);
        firstRun.push_back(scene.Planets[1].GetPosition());
    }
    // RunTick restarts by itself, unlike RunTickSteps. Step 12 is over the limit, so the count and
    // the history go back to the start.
    scene.RunTick(); // step 12 passes the limit of 10
    EXPECT_EQ(scene.StepCount, 0);
    EXPECT_EQ(scene.Planets[1].PositionHistory.GetSize(), 1u);
    for (const CVector3& expected : firstRun) {
        scene.RunTick();
        // After the restart, the replay must reach exactly the same doubles as the first run did.
        EXPECT_EQ(scene.Planets[1].GetPosition(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Integrators, EveryIntegratorTickTest,
                         testing::Values(EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive),
                         [](const testing::TestParamInfo<EIntegrator>& info) {
                             // Each instance is named by its integrator's keyword.
                             return std::string(IntegratorKeyword(info.param));
                         });

} // namespace
