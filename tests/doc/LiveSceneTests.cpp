/*
 * Tests the running scene. CommitPlanets copies the planets into StartPlanets and refreshes
 * accelerations. RunTickSteps takes the ceiling of a positive animation speed as its step count,
 * capped at MaxStepsPerTick. StepLimitExceeded compares the step count with the limit, and
 * RestoreStartState returns the planets and the clock to the committed state. The fixture's Tick
 * mirrors the view's cycle: run a tick, then restore if the limit was passed. Further tests cover
 * merging by drawn radii, position histories that stay bounded in memory, and FitSystemScale.
 */
#include "SimTestSupport.h"

#include "doc/LiveScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A small moving system, committed as the start state.
class LiveSceneTest : public testing::Test
{
protected:
    CLiveScene Scene;

    void SetUp() override
    {
        // The earth sits one unit from the unit-mass sun, so its start acceleration is (-1, 0, 0),
        // as the step-limit and restore tests check.
        Scene.Planets.Add(MakePlanet("sun", 1, 0, CVector3()));
        Scene.Planets.Add(MakePlanet("earth", 0.001, 0, CVector3(1, 0, 0), CVector3(0, 1, 0)));
        // Committing after both planets are added puts them into the start state that later
        // restores return to.
        Scene.CommitPlanets();
    }

    // What the view does on every timer tick.
    int Tick()
    {
        // The steps run before the limit is checked, so the step that passes the limit is taken
        // first and then undone by the restore.
        const int steps = Scene.RunTickSteps();
        if (Scene.StepLimitExceeded())
            Scene.RestoreStartState();
        return steps;
    }

    // The two planets, one apart, get this radius and merge when they touch.
    void MergeTouchingPlanetsOfRadius(double radius)
    {
        // Inelastic collisions make touching planets merge into one, which the tests detect as a
        // drop in planet count.
        Scene.SimulationSettings.CollisionType = ECollisionType::Inelastic;
        Scene.Planets[0].Radius = radius;
        Scene.Planets[1].Radius = radius;
        // The radii are committed too, so a restore brings back planets of the same size.
        Scene.CommitPlanets();
    }

    void ExpectAtStartState()
    {
        EXPECT_EQ(Scene.Simulation.StepCount, 0);
        EXPECT_EQ(Scene.Simulation.ElapsedTime, 0.0);
        ASSERT_EQ(Scene.Planets.GetSize(), Scene.StartPlanets.GetSize());
        for (std::size_t i = 0; i < Scene.Planets.GetSize(); ++i) {
            // Comparing history sizes shows that a restore also discards the trail points gathered
            // since the commit.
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

// The tick runs the ceiling of the speed: 2.5 gives 3, and 0.2 or 0.3 give 1. Zero, negative or
// NaN speeds give 0. Both 1e9 and infinity stop at MaxStepsPerTick.
TEST_P(TickStepsTest, PerformsTheCeilingOfAPositiveSpeed)
{
    Scene.SimulationSettings.AnimationSpeed = GetParam().speed;
    EXPECT_EQ(Scene.RunTickSteps(), GetParam().steps);
    EXPECT_EQ(Scene.Simulation.StepCount, GetParam().steps);
    const CVector3Array& history = Scene.Planets[1].PositionHistory;
    // The first index plus the size counts one start point plus one point per step, even when
    // older points have been dropped from the front.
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

// At the default speed of one step per tick, ten ticks reach a StepCount of 10, which does not
// exceed the limit of 10. The eleventh reaches 11 and restores, leaving the acceleration refreshed
// from the start positions.
TEST_F(LiveSceneTest, StepLimitTenWithSpeedOneResetsOnTheEleventhTick)
{
    Scene.SimulationSettings.MaxSimulationSteps = 10;
    for (int tick = 1; tick <= 10; ++tick) {
        Tick();
        EXPECT_EQ(Scene.Simulation.StepCount, tick);
    }
    Tick();
    ExpectAtStartState();
    EXPECT_VECTOR_NEAR(Scene.Planets[1].Acceleration, CVector3(-1, 0, 0), 1e-15);
}

// The limit is checked per tick, not per step. Thirty-three ticks of 3 reach 99, still within 100,
// and the next tick overshoots to 102 before the check. After the restore the count starts again
// from 0, so one tick gives 3.
TEST_F(LiveSceneTest, StepLimitHundredWithSpeedThreeResetsAtStepCount102)
{
    Scene.SimulationSettings.MaxSimulationSteps = 100;
    Scene.SimulationSettings.AnimationSpeed = 3;
    for (int tick = 1; tick <= 33; ++tick)
        Tick();
    EXPECT_EQ(Scene.Simulation.StepCount, 99);
    EXPECT_EQ(Scene.RunTickSteps(), 3);
    EXPECT_EQ(Scene.Simulation.StepCount, 102);
    EXPECT_TRUE(Scene.StepLimitExceeded());
    Scene.RestoreStartState();
    ExpectAtStartState();
    Tick();
    EXPECT_EQ(Scene.Simulation.StepCount, 3);
}

// Reaching the limit exactly is allowed: 2 steps against a limit of 2 is not exceeded, but 4 is.
TEST_F(LiveSceneTest, StepLimitIsStrictlyGreater)
{
    Scene.SimulationSettings.MaxSimulationSteps = 2;
    Scene.SimulationSettings.AnimationSpeed = 2;
    Scene.RunTickSteps();
    EXPECT_FALSE(Scene.StepLimitExceeded());
    Scene.RunTickSteps();
    EXPECT_TRUE(Scene.StepLimitExceeded());
}

TEST_F(LiveSceneTest, CommitTakesADeepCopyAndRefreshesAccelerations)
{
    Scene.RunTickSteps();
    Scene.Planets[0].Mass = -8;
    Scene.Planets[1].SetPosition(CVector3(2, 0, 0));
    Scene.Planets[1].Acceleration = CVector3(7, 7, 7);
    // The commit follows one tick, so the planets being committed carry a history and a step count
    // of their own.
    Scene.CommitPlanets();

    // Committing changes neither the step count nor the history (see below); it only copies
    // planets and refreshes accelerations.
    EXPECT_EQ(Scene.Simulation.StepCount, 1); // untouched
    // MaxAbsMass takes the absolute value, so the mass of -8 counts as 8 in both arrays.
    EXPECT_EQ(Scene.Planets.MaxAbsMass, 8.0);
    EXPECT_EQ(Scene.StartPlanets.MaxAbsMass, 8.0);
    // -8 / 2^2, repelling; the sun has moved by about 1e-7 in the tick.
    EXPECT_VECTOR_NEAR(Scene.Planets[1].Acceleration, CVector3(2, 0, 0), 1e-6);
    EXPECT_EQ(Scene.Planets[1].PositionHistory.GetSize(), 2u); // nothing moved

    Scene.Planets[1].PositionHistory.Add(CVector3(9, 9, 9));
    Scene.Planets[1].Name = "renamed";
    // The later edits to the history and the name do not reach StartPlanets, which shows that the
    // commit took a deep copy.
    EXPECT_EQ(Scene.StartPlanets[1].PositionHistory.GetSize(), 2u);
    EXPECT_EQ(Scene.StartPlanets[1].Name, "earth");
    EXPECT_EQ(Scene.StartPlanets[1].Acceleration, CVector3(7, 7, 7)); // copied before the refresh
}

TEST_F(LiveSceneTest, RestoreBringsMergedPlanetsBack)
{
    // Radii of 0.6 at a distance of one overlap by 0.2, so the first tick merges the two planets.
    MergeTouchingPlanetsOfRadius(0.6);
    Scene.RunTickSteps();
    ASSERT_EQ(Scene.Planets.GetSize(), 1u);

    Scene.RestoreStartState();
    ExpectAtStartState();
    EXPECT_EQ(Scene.Planets[1].Name, "earth");
}

TEST_F(LiveSceneTest, RestoreRefreshesAccelerationsFromTheStartPositions)
{
    // The stored acceleration is not trusted; restoring recomputes it from the start positions,
    // giving (-1, 0, 0).
    Scene.StartPlanets[1].Acceleration = CVector3(5, 5, 5); // stale
    Scene.RestoreStartState();
    EXPECT_VECTOR_NEAR(Scene.Planets[1].Acceleration, CVector3(-1, 0, 0), 1e-15);
}

TEST_F(LiveSceneTest, ChangedDrawingScalesDecideTouchingAtTheNextTick)
{
    // Radii of 0.3 add up to 0.6, short of the unit distance, so the first tick keeps both
    // planets.
    MergeTouchingPlanetsOfRadius(0.3);
    Scene.RunTickSteps();
    ASSERT_EQ(Scene.Planets.GetSize(), 2u);
    // Touching is judged from the drawing settings at the moment of the tick, so the planets merge
    // with no recommit.
    Scene.DrawingSettings.RadiiScalingFactor = 2.0; // drawn radii 0.6 each, one apart
    Scene.RunTickSteps();
    EXPECT_EQ(Scene.Planets.GetSize(), 1u);
}

TEST_F(LiveSceneTest, TicksCountOnlyTheStepsTaken)
{
    Scene.SimulationSettings.AnimationSpeed = 3;
    // With a zero timestep no step is taken, and the tick reports 0 steps even at speed 3.
    Scene.SimulationSettings.Timestep = 0.0;
    EXPECT_EQ(Scene.RunTickSteps(), 0);
    EXPECT_FALSE(Scene.RunStep());
    EXPECT_EQ(Scene.Simulation.StepCount, 0);
}

// However long a run lasts, each history holds what its trail can draw and
// a margin, in memory that stops growing; a longer trail keeps more.
TEST_F(LiveSceneTest, LongRunsKeepHistoriesInFlatMemory)
{
    // Running 200 ticks at 100 steps for each of two trail lengths gives 40,000 steps, far below
    // the limit, so no restore interrupts the run.
    Scene.SimulationSettings.AnimationSpeed = 100;
    Scene.SimulationSettings.MaxSimulationSteps = 1000000;
    const CVector3Array& history = Scene.Planets[1].PositionHistory;
    for (const std::int32_t trailLength : {10, 3000}) {
        Scene.DrawingSettings.TrailLength = trailLength;
        const std::size_t kept = Scene.DrawingSettings.GetTrailPointsKept();
        // The history has to hold at least the points that a trail of this length draws.
        ASSERT_GE(kept, static_cast<std::size_t>(trailLength) + 1);
        std::size_t mostRoom = 0;
        for (int tick = 0; tick < 200; ++tick) {
            Tick();
            // The largest capacity seen during the run is tracked, not just the final one, so a
            // short spike in growth would also fail the test.
            mostRoom = std::max(mostRoom, history.GetCapacity());
        }
        EXPECT_GE(history.GetSize(), kept);
        // Capacity stays within a quarter above the points kept. With a trail of 3000, kept is at
        // least 3001 and room at most kept plus kept / 4.
        EXPECT_LE(mostRoom, kept + kept / 4) << "trail length " << trailLength;
    }
    // Every step of both runs is counted, 2 x 200 x 100 = 40,000, plus the start point, even
    // though the early points were dropped.
    EXPECT_EQ(history.GetFirstIndex() + history.GetSize(), 1u + 40000u);
}

struct FitCase {
    const char* name;
    std::vector<CVector3> positions;
    double expectedScale; // the scale starts at 3
};

class FitSystemScaleTest : public testing::TestWithParam<FitCase> {};

// The base scale becomes 5 divided by the largest finite distance from the origin, and the user
// factor stays at 7. A planet at (3, 4, 0) is 5 out, giving 1, and one at (0, -10, 0) gives 0.5.
// With no planets, only points at or within 1e-14 of the origin, or only non-finite positions, the
// scale stays at 3.
TEST_P(FitSystemScaleTest, PutsTheFarthestPlanetFiveUnitsOut)
{
    CLiveScene scene;
    scene.DrawingSettings.SolarSystemScale = 3.0;
    scene.DrawingSettings.SolarSystemUserFactor = 7.0;
    for (const CVector3& position : GetParam().positions)
        scene.Planets.Add(MakePlanet("p", 1, 0, position));
    scene.FitSystemScale();
    EXPECT_DOUBLE_EQ(scene.DrawingSettings.SolarSystemScale, GetParam().expectedScale);
    EXPECT_EQ(scene.DrawingSettings.SolarSystemUserFactor, 7.0);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, FitSystemScaleTest,
    testing::Values(FitCase{"OnePlanet", {CVector3(3, 4, 0)}, 1.0}, FitCase{"NoPlanets", {}, 3.0},
                    FitCase{"AllAtTheOrigin", {CVector3(), CVector3()}, 3.0},
                    FitCase{"FarthestWins", {CVector3(1, 0, 0), CVector3(0, -10, 0), CVector3(2, 2, 2)}, 0.5},
                    FitCase{"WithinTolerance", {CVector3(1e-14, 0, 0)}, 3.0},
                    // Unusable positions are left out rather than shrinking the scene to nothing.
                    FitCase{"NonFiniteIgnored", {CVector3(Inf, 0, 0), CVector3(NaN, 0, 0), CVector3(0, 0, 2)}, 2.5},
                    FitCase{"OnlyNonFinite", {CVector3(0, Inf, 0)}, 3.0}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
