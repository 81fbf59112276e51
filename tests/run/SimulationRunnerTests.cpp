// The simulation thread: the same doubles as ticks run in place, commands
// between steps, ticks that end early, snapshots of older generations never
// handed out, and everything that sums pairs done on the thread.
#include "SimTestSupport.h"
#include "SteppingScenes.h"

#include "run/LiveScene.h"
#include "run/SimulationRunner.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using CSnapshots = std::vector<std::unique_ptr<const CSceneSnapshot>>;

class SimulationRunnerTest : public testing::Test
{
protected:
    // A snapshot after every step, so that a test sees a tick move.
    std::atomic<int> Notes{0};
    CSimulationRunner Runner{0ms, [this] { ++Notes; }};
    CSimulationSettings Settings;
    CDrawingSettings Drawing;
    // The planets as the user interface keeps them.
    CPlanetArray Shown;

    void Commit(const CPlanetArray& planets)
    {
        Runner.SetSettings(Settings, Drawing);
        Runner.CommitPlanets(planets, 0, 0.0);
        Shown = planets;
    }

    // The same settings and planets in a scene stepped on this thread, as the
    // runner's reference.
    void StartInPlace(CLiveScene& scene, const CPlanetArray& planets) const
    {
        scene.SimulationSettings = Settings;
        scene.DrawingSettings = Drawing;
        scene.Planets = planets;
        scene.CommitPlanets();
        scene.RefreshAccelerations();
    }

    std::size_t PointsKept() const
    {
        return TrailPointsKept(Drawing, Shown.GetSize(), DefaultTrailMemoryBudget).Kept;
    }

    // Applies the snapshots as the view does; returns the last one.
    std::unique_ptr<const CSceneSnapshot> Show(CSnapshots snapshots)
    {
        std::unique_ptr<const CSceneSnapshot> last;
        for (std::unique_ptr<const CSceneSnapshot>& snapshot : snapshots) {
            snapshot->ApplyTo(Shown, PointsKept());
            last = std::move(snapshot);
        }
        return last;
    }

    std::unique_ptr<const CSceneSnapshot> WholeTick()
    {
        EXPECT_TRUE(Runner.StartTick());
        Runner.WaitForTick();
        return Show(Runner.TakeSnapshots());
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
            const std::unique_ptr<const CSceneSnapshot> snapshot = Show(Runner.TakeSnapshots());
            if (snapshot && snapshot->StepCount > 0) {
                ASSERT_FALSE(snapshot->TickEnded);
                return;
            }
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the tick never stepped";
            std::this_thread::sleep_for(1ms);
        }
    }

    // Until a snapshot arrives; null after a minute.
    std::unique_ptr<const CSceneSnapshot> AwaitSnapshot()
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::unique_ptr<const CSceneSnapshot> snapshot = Show(Runner.TakeSnapshots()))
                return snapshot;
            std::this_thread::sleep_for(1ms);
        }
        return nullptr;
    }
};

struct CFollowCase {
    const char* Name;
    ECollisionType Collisions;
    // Whether the user interface takes snapshots while a tick runs, or only
    // once it has ended, when several wait.
    bool WhileTicking;
};

class SameAsTicksInPlaceTest : public SimulationRunnerTest, public testing::WithParamInterface<CFollowCase>
{
protected:
    // Runs a tick and follows it as the view does; returns the last snapshot.
    std::unique_ptr<const CSceneSnapshot> FollowTick()
    {
        EXPECT_TRUE(Runner.StartTick());
        std::unique_ptr<const CSceneSnapshot> last;
        for (bool ticking = true; ticking;) {
            ticking = Runner.IsTicking();
            if (!GetParam().WhileTicking && ticking)
                continue;
            if (std::unique_ptr<const CSceneSnapshot> snapshot = Show(Runner.TakeSnapshots()))
                last = std::move(snapshot);
        }
        return last;
    }
};

// The user interface restarts the run past the step limit, as the view
// does, and changes the law and the trail length halfway; what it is shown
// must be the very same doubles as a scene ticked in place, trails and
// their first indices included, merges too.
TEST_P(SameAsTicksInPlaceTest, EveryTickGivesTheSameDoubles)
{
    CSteppingSceneMaker maker(11);
    maker.ChooseSettings(Settings, Drawing);
    Settings.CollisionType = GetParam().Collisions;
    Settings.Timestep = maker.Timestep();
    Settings.AnimationSpeed = 97;
    // Past the trail's points kept (500 and a quarter), then restarted.
    Settings.MaxSimulationSteps = 1400;
    const CPlanetArray planets = maker.Swarm(400);

    CLiveScene inPlace;
    StartInPlace(inPlace, planets);
    Commit(planets);

    for (int tick = 1; tick <= 17; ++tick) {
        if (tick == 8 || tick == 16) {
            Settings.DistanceExponent = tick == 8 ? 1.7 : 2.0;
            Drawing.TrailLength = tick == 8 ? 700 : 400;
            inPlace.SimulationSettings = Settings;
            inPlace.DrawingSettings = Drawing;
            Runner.SetSettings(Settings, Drawing);
        }
        inPlace.RunTick();
        const std::unique_ptr<const CSceneSnapshot> last = FollowTick();
        ASSERT_TRUE(last);
        ASSERT_TRUE(last->TickEnded);
        if (last->StepCount > Settings.MaxSimulationSteps) {
            // The next tick shows whether both restarted alike.
            ASSERT_EQ(inPlace.StepCount, 0) << "tick " << tick;
            Runner.CommitPlanets(planets, 0, 0.0);
            Shown = planets;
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
        ASSERT_EQ(last->StepCount, inPlace.StepCount) << "tick " << tick;
        ASSERT_EQ(last->ElapsedTime, inPlace.ElapsedTime) << "tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Collisions, SameAsTicksInPlaceTest,
                         testing::Values(CFollowCase{"Ghost", ECollisionType::Ghost, true},
                                         CFollowCase{"Elastic", ECollisionType::Elastic, true},
                                         CFollowCase{"Inelastic", ECollisionType::Inelastic, true},
                                         CFollowCase{"InelasticTakenAfterTheTick", ECollisionType::Inelastic, false}),
                         [](const testing::TestParamInfo<CFollowCase>& info) { return info.param.Name; });

// The user interface sums no pairs: the accelerations of the planets it
// committed come with a snapshot, and it is told one waits.
TEST_F(SimulationRunnerTest, ACommitIsAnsweredWithTheAccelerations)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("sun", 4, 0, CVector3()));
    planets.Add(MakePlanet("earth", 0, 0, CVector3(2, 0, 0)));
    Commit(planets);
    const std::unique_ptr<const CSceneSnapshot> answer = AwaitSnapshot();
    ASSERT_TRUE(answer);
    EXPECT_GE(Notes.load(), 1);
    EXPECT_EQ(answer->Steps, 0u);
    EXPECT_FALSE(answer->TickEnded);
    EXPECT_VECTOR_NEAR(Shown[1].Acceleration, CVector3(-1, 0, 0), 1e-15);
    EXPECT_EQ(Shown[1].PositionHistory.GetSize(), 1u);
}

// Diagnostics are computed on the thread, for the planets as they stand and
// for the start planets sent along, under the run's law.
TEST_F(SimulationRunnerTest, DiagnosticsComeWithASnapshot)
{
    CSteppingSceneMaker maker(5);
    maker.ChooseSettings(Settings, Drawing);
    Settings.AnimationSpeed = 3;
    const CPlanetArray planets = maker.Swarm(50);
    Commit(planets);
    WholeTick();
    Runner.RequestDiagnostics(planets);
    std::unique_ptr<const CSceneSnapshot> answer = AwaitSnapshot();
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->Diagnostics);

    CLiveScene inPlace;
    StartInPlace(inPlace, planets);
    const double startTotal = ComputeDiagnostics(inPlace.Simulation).Total;
    inPlace.RunTick();
    inPlace.PrepareEngine();
    const CDiagnostics now = ComputeDiagnostics(inPlace.Simulation);
    EXPECT_EQ(answer->Diagnostics->Values.Total, now.Total);
    EXPECT_EQ(answer->Diagnostics->Values.Momentum, now.Momentum);
    ASSERT_TRUE(answer->Diagnostics->StartTotal);
    EXPECT_EQ(*answer->Diagnostics->StartTotal, startTotal);

    Runner.RequestDiagnostics();
    answer = AwaitSnapshot();
    ASSERT_TRUE(answer && answer->Diagnostics);
    EXPECT_FALSE(answer->Diagnostics->StartTotal);
}

// A user interface that falls far behind gets the steps it missed without
// the positions no trail keeps: the snapshot stays as small as the trails,
// and what it shows is still the run's.
TEST_F(SimulationRunnerTest, StepsBeyondTheTrailsAreSkippedNotKept)
{
    CSteppingSceneMaker maker(3);
    maker.ChooseSettings(Settings, Drawing);
    Settings.CollisionType = ECollisionType::Ghost;
    Settings.AnimationSpeed = 5000;
    Drawing.TrailLength = 20;
    const CPlanetArray planets = maker.Swarm(30);
    CLiveScene inPlace;
    StartInPlace(inPlace, planets);
    inPlace.RunTickSteps();
    Commit(planets);

    ASSERT_TRUE(Runner.StartTick());
    Runner.WaitForTick();
    CSnapshots snapshots = Runner.TakeSnapshots();
    ASSERT_FALSE(snapshots.empty());
    std::size_t skipped = 0;
    for (const auto& snapshot : snapshots) {
        skipped += snapshot->SkippedSteps;
        EXPECT_LE(snapshot->NewPositions.size(), 2 * PointsKept() * planets.GetSize());
    }
    EXPECT_GT(skipped, 0u);
    Show(std::move(snapshots));

    ASSERT_EQ(Shown.GetSize(), inPlace.Planets.GetSize());
    for (std::size_t i = 0; i < Shown.GetSize(); ++i) {
        const CVector3Array& expected = inPlace.Planets[i].PositionHistory;
        const CVector3Array& trail = Shown[i].PositionHistory;
        ASSERT_EQ(trail.GetFirstIndex() + trail.GetSize(), expected.GetFirstIndex() + expected.GetSize());
        if (Shown[i].Locked)
            continue;
        ASSERT_GE(trail.GetSize(), PointsKept());
        for (std::size_t k = 1; k <= PointsKept(); ++k)
            ASSERT_EQ(trail[trail.GetSize() - k], expected[expected.GetSize() - k]) << "planet " << i;
        ASSERT_EQ(Shown[i].Velocity, inPlace.Planets[i].Velocity);
    }
}

TEST_F(SimulationRunnerTest, StopEndsATickAfterItsStepAndNoTickWaitsBehindIt)
{
    StartSlowTick();
    EXPECT_FALSE(Runner.StartTick());
    Runner.StopTick();
    Runner.WaitForTick();
    EXPECT_FALSE(Runner.IsTicking());
    const std::unique_ptr<const CSceneSnapshot> stopped = Show(Runner.TakeSnapshots());
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->TickEnded);
    EXPECT_GT(stopped->StepCount, 0);
    EXPECT_LT(stopped->StepCount, CLiveScene::MaxStepsPerTick);
    // The refused tick did not run afterwards.
    EXPECT_TRUE(Runner.TakeSnapshots().empty());
}

TEST_F(SimulationRunnerTest, SettingsCountFromTheNextStepOfARunningTick)
{
    StartSlowTick();
    Settings.AnimationSpeed = 1.0;
    Runner.SetSettings(Settings, Drawing);
    Runner.WaitForTick();
    const std::unique_ptr<const CSceneSnapshot> ended = Show(Runner.TakeSnapshots());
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
    for (const auto& snapshot : Runner.TakeSnapshots())
        EXPECT_EQ(snapshot->StepCount, 0) << "only the commit's answer";

    const std::unique_ptr<const CSceneSnapshot> next = WholeTick();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->StepCount, 1);
    EXPECT_EQ(Shown.GetSize(), planets.GetSize());
    EXPECT_EQ(Shown[0].PositionHistory.GetSize(), planets[0].PositionHistory.GetSize() + 1);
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
    for (const auto& snapshot : Runner.TakeSnapshots())
        EXPECT_EQ(snapshot->StepCount, 0) << "only the commit's answer";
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
    const std::unique_ptr<const CSceneSnapshot> passed = WholeTick();
    ASSERT_TRUE(passed);
    EXPECT_GE(passed->FloorStepCount, 1);

    Runner.CommitPlanets(planets, 0, 0.0);
    Settings.AnimationSpeed = 1;
    Runner.SetSettings(Settings, Drawing);
    const std::unique_ptr<const CSceneSnapshot> restarted = WholeTick();
    ASSERT_TRUE(restarted);
    EXPECT_EQ(restarted->FloorStepCount, 0);
}

} // namespace
