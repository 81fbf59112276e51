// The simulation thread: the same doubles as ticks run in place, commands
// between steps, ticks that end early, and snapshots of older generations
// never handed out.
#include "SimTestSupport.h"
#include "SteppingScenes.h"

#include "doc/LiveScene.h"
#include "run/SimulationRunner.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

class SimulationRunnerTest : public testing::Test
{
protected:
    // A snapshot after every step, so that a test sees a tick move.
    CSimulationRunner Runner{0ms};
    CSimulationSettings Settings;
    CDrawingSettings Drawing;

    void Commit(const CPlanetArray& planets)
    {
        Runner.SetSettings(Settings, Drawing);
        Runner.CommitPlanets(planets, 0, 0.0);
    }

    std::unique_ptr<CSceneSnapshot> WholeTick()
    {
        EXPECT_TRUE(Runner.StartTick());
        Runner.WaitForTick();
        return Runner.TakeSnapshot();
    }

    // A tick of a few seconds at least: as many steps as a tick may take,
    // each summing a million pairs.
    const CPlanetArray SlowScene = CSteppingSceneMaker(7).Swarm(1500);

    void StartSlowTick()
    {
        Settings.AnimationSpeed = 1e9;
        Commit(SlowScene);
        ASSERT_TRUE(Runner.StartTick());
        WaitUntilStepped();
    }

    // Until a snapshot of the running tick shows steps taken.
    void WaitUntilStepped()
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (;;) {
            const std::unique_ptr<CSceneSnapshot> snapshot = Runner.TakeSnapshot();
            if (snapshot && snapshot->StepCount > 0) {
                ASSERT_FALSE(snapshot->TickEnded);
                return;
            }
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the tick never stepped";
            std::this_thread::sleep_for(1ms);
        }
    }
};

class SameAsTicksInPlaceTest : public SimulationRunnerTest, public testing::WithParamInterface<ECollisionType>
{
protected:
    CPlanetArray Shown;

    // Runs a tick and follows it as the view does, taking snapshots while
    // it runs, each bringing Shown up to date; returns the last one.
    std::unique_ptr<CSceneSnapshot> FollowTick()
    {
        EXPECT_TRUE(Runner.StartTick());
        std::unique_ptr<CSceneSnapshot> last;
        for (bool ticking = true; ticking;) {
            ticking = Runner.IsTicking();
            if (std::unique_ptr<CSceneSnapshot> snapshot = Runner.TakeSnapshot()) {
                snapshot->ApplyTo(Shown);
                last = std::move(snapshot);
            }
        }
        return last;
    }
};

// The user interface restarts the run past the step limit, as the view
// does, and changes the law and the trail length halfway; what it is shown
// must be the very same doubles as a scene ticked in place, trails and
// their bounds included.
TEST_P(SameAsTicksInPlaceTest, EveryTickGivesTheSameDoubles)
{
    CSteppingSceneMaker maker(11);
    maker.ChooseSettings(Settings, Drawing);
    Settings.CollisionType = GetParam();
    Settings.Timestep = maker.Timestep();
    Settings.AnimationSpeed = 97;
    // Past the trail bound (1000 points and a quarter), then restarted.
    Settings.MaxSimulationSteps = 1400;
    const CPlanetArray planets = maker.Swarm(400);

    CLiveScene inPlace;
    inPlace.SimulationSettings = Settings;
    inPlace.DrawingSettings = Drawing;
    inPlace.Planets = planets;
    inPlace.CommitPlanets();
    Commit(planets);

    for (int tick = 1; tick <= 17; ++tick) {
        if (tick == 8 || tick == 16) {
            Settings.DistanceExponent = tick == 8 ? 1.7 : 2.0;
            Drawing.TrailLength = tick == 8 ? 1100 : 500;
            inPlace.SimulationSettings = Settings;
            inPlace.DrawingSettings = Drawing;
            Runner.SetSettings(Settings, Drawing);
        }
        inPlace.RunTick();
        const std::unique_ptr<CSceneSnapshot> last = FollowTick();
        ASSERT_TRUE(last);
        ASSERT_TRUE(last->TickEnded);
        if (last->StepCount > Settings.MaxSimulationSteps) {
            // The next tick shows whether both restarted alike.
            ASSERT_EQ(inPlace.Simulation.StepCount, 0) << "tick " << tick;
            Runner.CommitPlanets(planets, 0, 0.0);
            continue;
        }
        ASSERT_EQ(FirstDifference(inPlace.Planets, Shown), "") << "tick " << tick;
        for (std::size_t i = 0; i < Shown.GetSize(); ++i) {
            const CVector3Array& expected = inPlace.Planets[i].PositionHistory;
            const CVector3Array& trail = Shown[i].PositionHistory;
            ASSERT_EQ(trail.GetFirstIndex(), expected.GetFirstIndex()) << "tick " << tick << " planet " << i;
            for (std::size_t k = 0; k < trail.GetSize(); ++k)
                ASSERT_EQ(trail[k], expected[k]) << "tick " << tick << " planet " << i << " point " << k;
        }
        ASSERT_EQ(last->StepCount, inPlace.Simulation.StepCount) << "tick " << tick;
        ASSERT_EQ(last->ElapsedTime, inPlace.Simulation.ElapsedTime) << "tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Collisions, SameAsTicksInPlaceTest,
                         testing::Values(ECollisionType::Ghost, ECollisionType::Elastic, ECollisionType::Inelastic));

TEST_F(SimulationRunnerTest, StopEndsATickAfterItsStepAndNoTickWaitsBehindIt)
{
    StartSlowTick();
    EXPECT_FALSE(Runner.StartTick());
    Runner.StopTick();
    Runner.WaitForTick();
    EXPECT_FALSE(Runner.IsTicking());
    const std::unique_ptr<CSceneSnapshot> stopped = Runner.TakeSnapshot();
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->TickEnded);
    EXPECT_GT(stopped->StepCount, 0);
    EXPECT_LT(stopped->StepCount, CLiveScene::MaxStepsPerTick);
    // The refused tick did not run afterwards.
    EXPECT_FALSE(Runner.TakeSnapshot());
}

TEST_F(SimulationRunnerTest, SettingsCountFromTheNextStepOfARunningTick)
{
    StartSlowTick();
    Settings.AnimationSpeed = 1.0;
    Runner.SetSettings(Settings, Drawing);
    Runner.WaitForTick();
    const std::unique_ptr<CSceneSnapshot> ended = Runner.TakeSnapshot();
    ASSERT_TRUE(ended);
    EXPECT_LT(ended->StepCount, CLiveScene::MaxStepsPerTick);
}

struct CNewGenerationCase {
    const char* Name;
    bool OtherPlanets;
};

class NewGenerationTest : public SimulationRunnerTest, public testing::WithParamInterface<CNewGenerationCase>
{
};

// A reset commits the start planets again, a load or an edit other ones.
// Whatever the cut-short tick computed, before or after the commit, is
// never handed out; the next tick runs from the new start.
TEST_P(NewGenerationTest, CutsARunningTickShortAndDropsItsSnapshots)
{
    StartSlowTick();
    CPlanetArray planets = SlowScene;
    if (GetParam().OtherPlanets) {
        planets.RemoveAll();
        planets.Add(MakePlanet("a", 1, 0, CVector3(1, 0, 0)));
        planets.Add(MakePlanet("b", 1, 0, CVector3(-1, 0, 0)));
    }
    Settings.AnimationSpeed = 1.0;
    Commit(planets);
    Runner.WaitForTick();
    EXPECT_FALSE(Runner.TakeSnapshot());

    const std::unique_ptr<CSceneSnapshot> next = WholeTick();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->StepCount, 1);
    ASSERT_TRUE(next->Whole);
    EXPECT_EQ(next->Planets.GetSize(), planets.GetSize());
}

INSTANTIATE_TEST_SUITE_P(Commits, NewGenerationTest,
                         testing::Values(CNewGenerationCase{"Reset", false}, CNewGenerationCase{"Load", true}),
                         [](const testing::TestParamInfo<CNewGenerationCase>& info) { return info.param.Name; });

TEST_F(SimulationRunnerTest, SnapshotOfAnEndedTickIsDroppedByALaterCommit)
{
    const CPlanetArray planets = CSteppingSceneMaker(3).Swarm(10);
    Commit(planets);
    ASSERT_TRUE(Runner.StartTick());
    Runner.WaitForTick();
    Commit(planets);
    EXPECT_FALSE(Runner.TakeSnapshot());
}

TEST_F(SimulationRunnerTest, DestroyedWhileATickRuns)
{
    auto runner = std::make_unique<CSimulationRunner>();
    runner->SetSettings(Settings, Drawing);
    Settings.AnimationSpeed = 1e9;
    runner->SetSettings(Settings, Drawing);
    runner->CommitPlanets(CSteppingSceneMaker(5).Swarm(1500), 0, 0.0);
    ASSERT_TRUE(runner->StartTick());
    runner.reset(); // ends after the current step instead of hanging
}

// The status overlay learns from the snapshot that the adaptive integrator's
// sub-step met its floor (a planet passing through another, where the force
// jumps); a commit, as a reset makes, starts the count again.
TEST_F(SimulationRunnerTest, SnapshotsCarryTheSubstepFloorCount)
{
    Settings.Integrator = EIntegrator::Adaptive;
    Settings.CollisionsUseTrueRadii = true;
    Settings.AnimationSpeed = 100;
    CPlanetArray planets;
    planets.Add(MakePlanet("big", 1, 0.5, CVector3()));
    planets.Add(MakePlanet("through", 0, 0, CVector3(-2, 0.1, 0), CVector3(4, 0, 0)));
    Commit(planets);
    const std::unique_ptr<CSceneSnapshot> passed = WholeTick();
    ASSERT_TRUE(passed);
    EXPECT_GE(passed->FloorStepCount, 1);

    Runner.CommitPlanets(planets, 0, 0.0);
    Settings.AnimationSpeed = 1;
    Runner.SetSettings(Settings, Drawing);
    const std::unique_ptr<CSceneSnapshot> restarted = WholeTick();
    ASSERT_TRUE(restarted);
    EXPECT_EQ(restarted->FloorStepCount, 0);
}

} // namespace
