// The controls window: where it opens, what it stores, its check mark, and
// when its pages are set up.
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "pages/FunControlsPage.h"
#include "pages/OrbivistaPage.h"
#include "pages/PlanetEditorPage.h"
#include "view/OrbivistaControls.h"
#include "view/OrbivistaView.h"
#include "view/ProfileSettings.h"

#include <QAction>
#include <QScopeGuard>
#include <QApplication>
#include <QTimer>
#include <QWindow>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <ostream>

namespace {

// Counts the calls to the two page hooks, so the tab test can tell setting a page up (once) from
// loading its controls (on each showing).
class CCountingPage : public COrbivistaPage
{
public:
    int Setups = 0;
    int Loads = 0;

protected:
    void InitializePage() override { ++Setups; }
    void LoadControls() override { ++Loads; }
};

// Reads one key from the window-settings group of the profile store, as text, to check what
// closing the frame wrote; a key that was never written gives an empty string.
QString StoredSetting(const char* key)
{
    QSettings settings(ProfileOrganization, ProfileApplication);
    settings.beginGroup(WindowSettingsSection);
    return settings.value(key).toString();
}

// Writes both keys before StartFrame, so the frame finds them when it starts; the values are plain
// strings, so malformed ones can be stored too.
void StoreSettings(const QString& placement, const QString& show)
{
    QSettings settings(ProfileOrganization, ProfileApplication);
    settings.beginGroup(WindowSettingsSection);
    settings.setValue("ControlsPlacement", placement);
    settings.setValue("ShowControls", show);
}

class ControlsWindowTest : public CFrameTest
{
protected:
    COrbivistaControls& Controls() { return View().Controls(); }
};

// With nothing stored, the window opens shown as a non-modal tool window, and its menu command
// starts checked.
TEST_F(ControlsWindowTest, FirstStartOpensVisibleBesideTheView)
{
    StartFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Controls(), PatientWaitMs));
    EXPECT_EQ(Controls().windowTitle(), "Orbivista Controls");
    EXPECT_TRUE(Controls().windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(Controls().isModal());
    EXPECT_TRUE(Frame().ControlsCommand()->isChecked());
    // The 640 x 480 frame leaves room on the screen right of the view.
    const QRect view(View().mapToGlobal(QPoint(0, 0)), View().size());
    const QRect controls = Controls().frameGeometry();
    EXPECT_FALSE(controls.intersects(view)) << "the controls hide none of the scene";
    // QRect::right() is left + width - 1, so view.right() + 1 is the first column outside the
    // view; 2 pixels of slack allow for the window frame.
    EXPECT_NEAR(controls.left(), view.right() + 1, 2);
}

TEST_F(ControlsWindowTest, PlacementAndHiddenStateSurviveRestart)
{
    StartFrame();
    Controls().move(100, 120);
    Controls().resize(700, 650);
    Controls().close();
    CloseFrame();
    // The placement is stored as left, top, right and bottom: 100 + 700 = 800 and 120 + 650 = 770.
    EXPECT_EQ(StoredSetting("ControlsPlacement"), "100,120,800,770");
    EXPECT_EQ(StoredSetting("ShowControls"), "false");

    StartFrame();
    // The stored "false" keeps the window hidden at the next start; showing it then uses the
    // stored place and size, not a place beside the view.
    EXPECT_FALSE(Controls().isVisible());
    EXPECT_FALSE(Frame().ControlsCommand()->isChecked());
    View().ToggleControls();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Controls(), PatientWaitMs));
    EXPECT_EQ(Controls().pos(), QPoint(100, 120));
    EXPECT_EQ(Controls().size(), QSize(700, 650));
    CloseFrame();
    // Closing with the window shown stores "true" and the same placement again.
    EXPECT_EQ(StoredSetting("ControlsPlacement"), "100,120,800,770");
    EXPECT_EQ(StoredSetting("ShowControls"), "true");
}

// A drag by the user: the window system moves the window, which Qt does not
// count as a move by the program.
void DragWindowTo(QWidget& window, const QPoint& position)
{
    // Moves the window through its QWindow, as the window system would; QTRY_COMPARE keeps
    // processing events until pos() reports the new place.
    window.windowHandle()->setPosition(position);
    QTRY_COMPARE(window.pos(), position);
}

TEST_F(ControlsWindowTest, KeepsItsPlaceWhenHiddenAndShownAgain)
{
    StartFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Controls(), PatientWaitMs));
    // Offset from where the window opened, so a window put back beside the view would fail the
    // check below.
    const QPoint aside = Controls().pos() + QPoint(120, 60);
    DragWindowTo(Controls(), aside);
    // A T key press hides the window; the second press shows it again, and it must come back at
    // the dragged place.
    View().OnViewKey(true, Qt::Key_T);
    EXPECT_FALSE(Controls().isVisible());
    View().OnViewKey(true, Qt::Key_T);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Controls(), PatientWaitMs));
    EXPECT_EQ(Controls().pos(), aside);
}

// Qt closes the remaining windows when the program quits, after the main
// window has gone; that is no hide by the user.
TEST_F(ControlsWindowTest, StaysRememberedAsShownWhenTheProgramQuitsWithItVisible)
{
    StartFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Controls(), PatientWaitMs));
    // File > Exit closes the main window; the last window closed ends the
    // loop, as in the program (the other tests close frames with no loop to end).
    QApplication::setQuitOnLastWindowClosed(true);
    // Puts back the setting the other tests rely on, even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(false); });
    // Queued with no delay, so the close runs inside the event loop that exec starts below.
    QTimer::singleShot(0, &Frame(), &QWidget::close);
    QTimer stuck;
    // If the loop is still running after PatientWaitMs, it exits with 1 and the ASSERT fails
    // rather than hanging.
    QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
    stuck.start(PatientWaitMs);
    ASSERT_EQ(QApplication::exec(), 0);
    CloseFrame();
    EXPECT_EQ(StoredSetting("ShowControls"), "true");

    StartFrame();
    EXPECT_TRUE(Controls().isVisible());
    EXPECT_TRUE(Frame().ControlsCommand()->isChecked());
}

// One stored pair of setting values and the expected result; Placed means the window sits at 10,20
// with size 700 x 600.
struct CStoredCase {
    const char* Name;
    const char* Placement;
    const char* Show;
    bool Placed;
    bool Visible;
};

// Lets gtest name a failing case by the two stored strings.
void PrintTo(const CStoredCase& stored, std::ostream* out)
{
    *out << '"' << stored.Placement << "\" \"" << stored.Show << '"';
}

class StoredPlacementTest : public ControlsWindowTest, public ::testing::WithParamInterface<CStoredCase>
{
};

TEST_P(StoredPlacementTest, RestoresOnlyACompletePlacement)
{
    StoreSettings(GetParam().Placement, GetParam().Show);
    StartFrame();
    EXPECT_EQ(Controls().isVisible(), GetParam().Visible);
    EXPECT_EQ(Controls().pos() == QPoint(10, 20), GetParam().Placed);
    if (GetParam().Placed) {
        // From "10,20,710,620": 710 - 10 = 700 wide and 620 - 20 = 600 high.
        EXPECT_EQ(Controls().size(), QSize(700, 600));
    }
}

// A placement of three numbers is not applied, and the window shows despite "false". Only the
// exact text "true" shows the window, so "True" and an empty value hide it. Blanks and trailing
// text around four numbers still place it.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredPlacementTest,
    ::testing::Values(CStoredCase{"ThreeNumbers", "10,20,300", "false", false, true},
                      CStoredCase{"Shown", "10,20,710,620", "true", true, true},
                      CStoredCase{"CapitalTrue", "10,20,710,620", "True", true, false},
                      CStoredCase{"EmptyShow", "10,20,710,620", "", true, false},
                      CStoredCase{"BlanksAndTrailingText", " 10, 20, 710, 620 px", "true", true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The menu check mark must match visibility whether the menu command, the close box or the T key
// changed it.
TEST_F(ControlsWindowTest, CheckMarkFollowsVisibilityWhoeverChangesIt)
{
    StartFrame();
    QAction* command = Frame().ControlsCommand();
    ASSERT_TRUE(Controls().isVisible());
    command->trigger();
    EXPECT_FALSE(Controls().isVisible());
    EXPECT_FALSE(command->isChecked());
    command->trigger();
    EXPECT_TRUE(Controls().isVisible());
    EXPECT_TRUE(command->isChecked());

    // The close box hides without destroying.
    Controls().close();
    EXPECT_FALSE(Controls().isVisible());
    EXPECT_FALSE(command->isChecked());
    View().OnViewKey(true, Qt::Key_T);
    EXPECT_TRUE(Controls().isVisible());
    EXPECT_TRUE(command->isChecked());
}

TEST_F(ControlsWindowTest, HoldsTheSevenPagesAndSetsEachUpWhenItsTabIsFirstSelected)
{
    StartFrame();
    auto* tabs = Controls().findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    EXPECT_EQ(titles, QStringList({"Planets", "Simulation", "Drawing", "Scaling", "Environment", "Views", "Fun"}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Only the page of the first, current tab is set up at start.
    EXPECT_TRUE(Pages().PlanetEditorPage->Initialized);
    EXPECT_FALSE(Pages().FunPage->Initialized);

    auto* counting = new CCountingPage;
    counting->Owner = &View();
    Controls().AddPage(counting, "Counting");
    EXPECT_FALSE(counting->Initialized);
    // A page not yet set up loads nothing on Refresh.
    counting->Refresh();
    EXPECT_EQ(counting->Loads, 0);
    tabs->setCurrentWidget(counting);
    EXPECT_EQ(counting->Setups, 1);
    EXPECT_EQ(counting->Loads, 1);
    tabs->setCurrentIndex(0);
    // Selecting the page again loads its controls a second time but does not set it up again.
    tabs->setCurrentWidget(counting);
    EXPECT_EQ(counting->Setups, 1);
    EXPECT_EQ(counting->Loads, 2);

    // Loading a scene refreshes the pages: the Fun page shows the new field of view.
    tabs->setCurrentWidget(Pages().FunPage);
    auto* fieldOfView = Pages().FunPage->findChild<QSlider*>();
    ASSERT_NE(fieldOfView, nullptr);
    // Widens the field of view and refreshes, so the slider leaves the value a new scene gives;
    // OnFileNew must then move it back.
    View().Scene.FunSettings.FieldOfView = 100.0f;
    Pages().FunPage->Refresh();
    const int widened = fieldOfView->value();
    Frame().OnFileNew();
    EXPECT_NE(fieldOfView->value(), widened);
    EXPECT_EQ(View().Scene.FunSettings.FieldOfView, 60.0f);
}

} // namespace
