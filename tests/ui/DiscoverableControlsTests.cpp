// What shows a newcomer how to drive the program: the animation commands in
// the View menu and on the toolbar with their keys beside them, and the
// mouse and key help.
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "app/MouseAndKeysDlg.h"
#include "view/OrbivistaView.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class DiscoverableControlsTest : public CFrameTest
{
protected:
    void StartMovingScene()
    {
        StartFrame(WriteSceneFile(ScenePath("moving.ovs"), [](COrbivistaDoc& doc) {
            doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(0, 1, 0)));
        }));
    }
    QToolButton* ToolButton(QAction* action)
    {
        return qobject_cast<QToolButton*>(Frame().findChild<QToolBar*>()->widgetForAction(action));
    }
};

// The keys are shown in the menu but stay the key filter's: a shortcut would
// take A, R and T from the text fields and fire a second time beside it.
TEST_F(DiscoverableControlsTest, MenuShowsTheKeysWithoutMakingThemShortcuts)
{
    StartFrame();
    for (QAction* action : {Frame().ControlsCommand(), Frame().StartStopCommand(), Frame().ResetCommand()}) {
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_TRUE(action->shortcut().isEmpty());
        EXPECT_EQ(action->text().count('\t'), 1);
    }
    Frame().activateWindow();
    View().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), PatientWaitMs));
    QTest::keyClick(&View(), Qt::Key_A);
    EXPECT_TRUE(View().IsAnimating());
    EXPECT_TRUE(Frame().StartStopCommand()->isChecked());
}

TEST_F(DiscoverableControlsTest, StartStopFollowsTheAnimationWhoeverTogglesIt)
{
    StartMovingScene();
    QAction* startStop = Frame().StartStopCommand();
    QToolButton* button = ToolButton(startStop);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(startStop->isChecked());
    EXPECT_EQ(button->toolTip(), "Start the animation (A)");

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(View().IsAnimating());
    EXPECT_TRUE(startStop->isChecked());
    EXPECT_EQ(button->toolTip(), "Stop the animation (A)");

    // The Simulation page's Stop and the A key toggle the same state.
    View().ToggleAnimation();
    EXPECT_FALSE(startStop->isChecked());
    View().OnViewKey(false, Qt::Key_A);
    EXPECT_TRUE(startStop->isChecked());
    startStop->trigger();
    EXPECT_FALSE(View().IsAnimating());
    EXPECT_FALSE(startStop->isChecked());
}

TEST_F(DiscoverableControlsTest, ResetCommandReturnsToTheStartAndLeavesTheAnimationAlone)
{
    StartMovingScene();
    Frame().StartStopCommand()->trigger();
    View().AnimationTick();
    View().AnimationTick();
    ASSERT_EQ(View().Scene.Simulation.StepCount, 2);
    QTest::mouseClick(ToolButton(Frame().ResetCommand()), Qt::LeftButton);
    EXPECT_EQ(View().Scene.Simulation.StepCount, 0);
    EXPECT_EQ(View().Scene.Planets[0].GetPosition(), CVector3(1.0, 0.0, 0.0));
    EXPECT_TRUE(View().IsAnimating());
}

TEST_F(DiscoverableControlsTest, HelpCommandShowsTheMouseAndTheKeys)
{
    StartFrame();
    CMouseAndKeysDlg& help = Frame().MouseAndKeysHelp();
    EXPECT_FALSE(help.isVisible());
    Frame().MouseAndKeysCommand()->trigger();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    const QString text = help.findChild<QLabel*>()->text();
    for (const char* topic : {"Left button", "Right button", "Wheel", "<b>A</b>", "<b>R</b>", "<b>T</b>"})
        EXPECT_TRUE(text.contains(topic)) << topic;
}

} // namespace
