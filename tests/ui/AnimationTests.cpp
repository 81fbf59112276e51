// The animation as the view drives it: the tick contract, the restart after
// the step limit and the timer.
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "../pages/ControlByCaption.h"

#include "app/MainFrame.h"
#include "view/OrbivistaControls.h"
#include "view/OrbivistaView.h"

#include <QPushButton>
#include <QTest>

#include <ostream>

namespace {

// Two planets moving in opposite directions, so any step changes their positions.
void TwoMovingPlanets(COrbivistaDoc& doc)
{
    doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(0.0, 1.0, 0.0)));
    doc.Planets.Add(MakePlanet(CVector3(-1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(0.0, -1.0, 0.0)));
}

class AnimationTest : public CFrameTest
{
protected:
    void StartMoving() { StartFrame(WriteSceneFile(ScenePath("moving.ovs"), TwoMovingPlanets)); }
    CLiveScene& Scene() { return View().Scene; }
};

// One animation speed, paired with the number of steps a single tick is expected to run.
struct CSpeedCase {
    double AnimationSpeed;
    int StepsPerTick;
};

// Makes gtest show the speed in parameterized test output instead of raw bytes.
void PrintTo(const CSpeedCase& speed, std::ostream* out)
{
    *out << "AnimationSpeed " << speed.AnimationSpeed;
}

class TickStepsTest : public AnimationTest, public ::testing::WithParamInterface<CSpeedCase>
{
};

// Per the cases: speed 2.5 runs ceil(2.5) = 3 steps per tick, 0.3 rounds up to 1, and zero or
// negative speeds run none.
TEST_P(TickStepsTest, TickRunsCeilingOfSpeedSteps)
{
    StartMoving();
    Scene().SimulationSettings.AnimationSpeed = GetParam().AnimationSpeed;
    ASSERT_TRUE(View().IsAtStart());
    View().AnimationTick();
    EXPECT_EQ(Scene().Simulation.StepCount, GetParam().StepsPerTick);
    // Even a tick without steps ends the start state.
    EXPECT_FALSE(View().IsAtStart());
    View().AnimationTick();
    // A second tick adds the same number again, so no fractional remainder carries over between
    // ticks.
    EXPECT_EQ(Scene().Simulation.StepCount, 2 * GetParam().StepsPerTick);
}

INSTANTIATE_TEST_SUITE_P(Speeds, TickStepsTest,
                         ::testing::Values(CSpeedCase{2.5, 3}, CSpeedCase{1.0, 1}, CSpeedCase{0.3, 1},
                                           CSpeedCase{0.0, 0}, CSpeedCase{-1.0, 0}));

TEST_F(AnimationTest, TickPastStepLimitRestartsFromStartState)
{
    StartMoving();
    Scene().SimulationSettings.MaxSimulationSteps = 100;
    Scene().SimulationSettings.AnimationSpeed = 3.0;
    const CVector3 start = Scene().Planets[0].GetPosition();
    // At 3 steps a tick, 33 ticks reach 99 steps without passing the limit of 100.
    for (int tick = 0; tick < 33; ++tick)
        View().AnimationTick();
    EXPECT_EQ(Scene().Simulation.StepCount, 99);
    EXPECT_NE(Scene().Planets[0].GetPosition(), start);

    View().AnimationTick(); // 102 > 100
    // Crossing the limit rewinds to the start state instead of stepping: count and time are zero
    // and the first planet is back where it began.
    EXPECT_EQ(Scene().Simulation.StepCount, 0);
    EXPECT_EQ(Scene().Simulation.ElapsedTime, 0.0);
    EXPECT_EQ(Scene().Planets[0].GetPosition(), start);
    EXPECT_TRUE(View().IsAtStart());

    // The tick after a restart steps normally again.
    View().AnimationTick();
    EXPECT_EQ(Scene().Simulation.StepCount, 3);
}

TEST_F(AnimationTest, TimerKeepsTickingThroughRestartsUntilStopped)
{
    StartMoving();
    // A limit of 3 makes restarts come within a few ticks.
    Scene().SimulationSettings.MaxSimulationSteps = 3;
    View().ToggleAnimation();
    ASSERT_TRUE(View().IsAnimating());

    int previous = 0;
    bool restarted = false;
    bool steppedAfterRestart = false;
    // The predicate samples the count at each poll: a drop below the previous sample marks a
    // restart, and a positive count after that shows the timer kept stepping past it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const int count = Scene().Simulation.StepCount;
            steppedAfterRestart = steppedAfterRestart || (restarted && count > 0);
            restarted = restarted || count < previous;
            previous = count;
            return steppedAfterRestart;
        }, PatientWaitMs));
    EXPECT_TRUE(View().IsAnimating());

    View().ToggleAnimation();
    EXPECT_FALSE(View().IsAnimating());
    const int stopped = Scene().Simulation.StepCount;
    // An active timer would have added steps within five tick intervals.
    QTest::qWait(5 * COrbivistaView::TickIntervalMs);
    EXPECT_EQ(Scene().Simulation.StepCount, stopped);
}

// New and Open leave the animation stopped at the new scene's start, with
// its planets editable.
TEST_F(AnimationTest, NewAndOpenStopTheAnimationAtTheStartState)
{
    StartMoving();
    View().ToggleAnimation();
    QTest::qWait(5 * COrbivistaView::TickIntervalMs);
    const QString other = WriteSceneFile(ScenePath("single.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet(CVector3(2.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(0.0, 1.0, 0.0)));
    });
    ASSERT_TRUE(Frame().OpenDocumentFile(other));
    EXPECT_EQ(Scene().Planets.GetSize(), 1u);
    EXPECT_FALSE(View().IsAnimating());
    // Opening the file must also uncheck the start/stop command, keeping it in step with the view.
    EXPECT_FALSE(Frame().StartStopCommand()->isChecked());
    QTest::qWait(5 * COrbivistaView::TickIntervalMs);
    EXPECT_EQ(Scene().Simulation.StepCount, 0);
    EXPECT_TRUE(View().IsAtStart());

    View().ToggleAnimation();
    QTest::qWait(5 * COrbivistaView::TickIntervalMs);
    Frame().OnFileNew();
    EXPECT_FALSE(View().IsAnimating());
    EXPECT_TRUE(View().IsAtStart());
    // An empty new scene can be given planets at once.
    EXPECT_TRUE(ByCaption<QPushButton>(View().Controls(), "Add").isEnabled());
}

// A tick of many seconds: as many steps as a tick may take, each summing
// over a million pairs.
TEST_F(AnimationTest, StopAndResetActWhileATickRuns)
{
    StartFrame(WriteSceneFile(ScenePath("crowd.ovs"), [](COrbivistaDoc& doc) {
        doc.SimulationSettings.AnimationSpeed = 1e9;
        for (int i = 0; i < 1500; ++i)
            doc.Planets.Add(MakePlanet(CVector3(i % 40, i / 40, 0.0), 0.01, {1.0f, 1.0f, 1.0f, 1.0f}));
    }));
    // Planet 41 sits at (1, 1), inside the grid.
    const CVector3 start = Scene().Planets[41].GetPosition();
    const auto stepped = [&] { return Scene().Simulation.StepCount > 0; };
    Frame().StartStopCommand()->trigger();
    // The picture follows the running tick.
    ASSERT_TRUE(QTest::qWaitFor(stepped, PatientWaitMs));
    // Fewer steps than the per-tick maximum, so the count was seen in the middle of a tick rather
    // than after a finished one.
    EXPECT_LT(Scene().Simulation.StepCount, CLiveScene::MaxStepsPerTick);

    Frame().ResetCommand()->trigger();
    // Reset takes effect at once, while the tick is still running, without waiting for it to
    // finish.
    EXPECT_EQ(Scene().Simulation.StepCount, 0);
    EXPECT_EQ(Scene().Planets[41].GetPosition(), start);
    EXPECT_TRUE(View().IsAtStart());
    // The cut-short tick shows nothing of itself; the next one starts over.
    ASSERT_TRUE(QTest::qWaitFor(stepped, PatientWaitMs));
    EXPECT_LT(Scene().Simulation.StepCount, CLiveScene::MaxStepsPerTick);

    Frame().StartStopCommand()->trigger();
    EXPECT_FALSE(View().IsAnimating());
    const int stopped = Scene().Simulation.StepCount;
    // Stop also lands in the middle of a tick: the count never reaches a full tick's quota.
    EXPECT_LT(stopped, CLiveScene::MaxStepsPerTick);
    QTest::qWait(5 * COrbivistaView::TickIntervalMs);
    EXPECT_EQ(Scene().Simulation.StepCount, stopped);
}

} // namespace

namespace {

// The second planet drifts towards the largest double and overflows in the
// tenth step.
void RunawayPlanet(COrbivistaDoc& doc)
{
    // With G at zero there are no forces, so the second planet moves by exactly its velocity at
    // each step.
    doc.SimulationSettings.G = 0.0;
    doc.SimulationSettings.Timestep = 1.0;
    // Four steps a tick: the first run covers steps 1 to 4, then 5 to 8, and stops partway through
    // the third tick.
    doc.SimulationSettings.AnimationSpeed = 4.0;
    doc.Planets.Add(MakePlanet(CVector3(), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
    // Adding 1e306 a step: after nine steps 1.79e308 still fits under the largest double (about
    // 1.797e308), and at the tenth, 1.8e308 overflows to infinity.
    doc.Planets.Add(MakePlanet(CVector3(1.7e308, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(1e306, 0.0, 0.0)));
    doc.Planets[1].Name = "Secondary";
}

const QString RunawayStopped = "The simulation stopped at step 10: Secondary's position is no longer a finite "
                               "number. Reset (R) to start again.";

// The animation stops at the step that overflowed and says where; starting
// again without a reset stops at once with the same words, and a reset
// starts afresh.
TEST_F(AnimationTest, StopsAtANonFiniteNumberAndSaysWhere)
{
    StartFrame(WriteSceneFile(ScenePath("runaway.ovs"), RunawayPlanet));
    const auto stopped = [&] { return Frame().StoppedMessage() && Frame().StoppedMessage()->isVisible(); };
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "first run" : "started again without a reset");
        Frame().StartStopCommand()->trigger();
        ASSERT_TRUE(QTest::qWaitFor(stopped, PatientWaitMs));
        EXPECT_EQ(Frame().StoppedMessage()->text(), RunawayStopped);
        EXPECT_FALSE(View().IsAnimating());
        EXPECT_FALSE(Frame().StartStopCommand()->isChecked());
        EXPECT_EQ(Scene().Simulation.StepCount, 10);
        Frame().StoppedMessage()->close();
        // Waits until the message is gone, so the next attempt's wait cannot see the old one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().StoppedMessage(); }, PatientWaitMs));
    }

    // The R key resets the run: the count goes back to 0 and the non-finite flag is cleared, so
    // the next tick steps normally.
    View().OnViewKey(true, Qt::Key_R);
    EXPECT_EQ(Scene().Simulation.StepCount, 0);
    EXPECT_FALSE(Scene().Simulation.NonFinite);
    View().AnimationTick();
    EXPECT_EQ(Scene().Simulation.StepCount, 4);
}

} // namespace
