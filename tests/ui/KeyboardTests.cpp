// R, T, A and P reach the view wherever the focus is, unless a text field has it.
#include "UiTestSupport.h"

#include "app/KeyRepeatFilter.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "pages/OrbivistaPage.h"
#include "view/OrbivistaControls.h"
#include "view/OrbivistaView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

class CTextFieldPage : public COrbivistaPage
{
public:
    CTextFieldPage() : Edit(new QLineEdit(this)), List(new QListWidget(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Edit);
        layout->addWidget(List);
        List->addItems({"alpha", "beta", "rho"});
        List->setCurrentRow(0);
    }
    QLineEdit* Edit;
    QListWidget* List;

protected:
    void LoadControls() override {}
};

// What the window system sends while a key is held: a release and a press,
// both marked as repeats.
void SendAutoRepeat(QWidget* target, Qt::Key key)
{
    // Qt::Key_A has the value of the character 'A', so QChar(key) is "A" and lowering it gives
    // "a", the text an unshifted key produces.
    const QString text = QString(QChar(key)).toLower();
    // The release comes before the press, and the last argument marks both as auto-repeats, so a
    // filter can recognise them from the flag alone, without timestamps.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(target, &release);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(target, &press);
}

// What the window system sends with a timestamp, unmarked, as some X servers
// do: a held key's repeats show only by the release and the press sharing one.
void SendStroke(QWidget* target, QEvent::Type type, Qt::Key key, quint64 timestamp)
{
    // No repeat flag is set here, so the only thing linking a repeat's release and press is the
    // timestamp, which has to be set after construction.
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key)).toLower());
    event.setTimestamp(timestamp);
    QApplication::sendEvent(target, &event);
}

// One input sequence for CKeyRepeatFilter, with the keys it should hand on in order.
struct KeyRepeatCase
{
    const char* Name;
    std::vector<CKeyStroke> Strokes;
    std::vector<CViewKey> Delivered; // including a release that waited to the end
};

// Short aliases so that each case below reads like a trace of strokes; Marked fills the stroke's
// repeat flag.
constexpr int A = Qt::Key_A;
constexpr int R = Qt::Key_R;
constexpr bool Down = true;
constexpr bool Up = false;
constexpr bool Marked = true;

// Trace of the first case: the release at 600 is followed by a press with the same time, so it is
// a repeat pair and only the press comes out as Down. The pair at 640 is handled the same way. The
// release at 900 has no press after it, so it waits, and only EndWait delivers it. In the "another
// key" case the press at 200 is R, not A, so A's release at 200 counts as real.
TEST(KeyRepeatFilter, RepeatPairsAreDroppedRealReleasesDelivered)
{
    const KeyRepeatCase cases[] = {
        {"A held, repeats unmarked",
         {{Down, A, 100}, {Up, A, 600}, {Down, A, 600}, {Up, A, 640}, {Down, A, 640}, {Up, A, 900}},
         {{Down, A}, {Down, A}, {Down, A}, {Up, A}}},
        {"A held, repeats marked",
         {{Down, A, 100}, {Up, A, 600, Marked}, {Down, A, 600, Marked}, {Up, A, 900}},
         {{Down, A}, {Down, A}, {Up, A}}},
        {"R held resets on every press", {{Down, R, 100}, {Up, R, 600}, {Down, R, 600}, {Up, R, 900}},
         {{Down, R}, {Down, R}, {Up, R}}},
        {"quick tap", {{Down, A, 100}, {Up, A, 150}}, {{Down, A}, {Up, A}}},
        {"two quick taps", {{Down, A, 100}, {Up, A, 150}, {Down, A, 200}, {Up, A, 250}},
         {{Down, A}, {Up, A}, {Down, A}, {Up, A}}},
        {"another key pressed at the release's time", {{Down, A, 100}, {Up, A, 200}, {Down, R, 200}},
         {{Down, A}, {Up, A}, {Down, R}}},
        {"synthetic strokes without time", {{Down, A}, {Up, A}, {Down, A}, {Up, A}},
         {{Down, A}, {Up, A}, {Down, A}, {Up, A}}},
    };
    // A fresh filter for each case, so a release held at the end of one case cannot leak into the
    // next.
    for (const KeyRepeatCase& test : cases) {
        CKeyRepeatFilter filter;
        std::vector<CViewKey> delivered;
        for (const CKeyStroke& stroke : test.Strokes)
            for (const CViewKey& key : filter.Take(stroke))
                delivered.push_back(key);
        // EndWait yields a release that is still held in case a press with its timestamp follows;
        // the final real release of most cases comes out only here.
        if (const std::optional<CViewKey> last = filter.EndWait())
            delivered.push_back(*last);
        EXPECT_EQ(delivered, test.Delivered) << test.Name;
        EXPECT_FALSE(filter.IsWaiting()) << test.Name;
    }
}

// Frame tests for the view's keys, working on a running frame with a one-planet scene.
class KeyboardTest : public CFrameTest
{
protected:
    // The scene has one planet so that AnimationTick has something to step. The window has to be
    // active and the view has to hold the focus before any key is sent.
    void StartWithFocusOnView()
    {
        StartFrame(WriteSceneFile(ScenePath("keys.ovs"), [](COrbivistaDoc& doc) {
            doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(0, 1, 0)));
        }));
        Frame().activateWindow();
        View().setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), PatientWaitMs));
        ASSERT_EQ(QApplication::focusWidget(), &View());
    }
    // Steps counts the simulation steps of the view's scene, which the R key resets to 0 and each
    // AnimationTick raises by one.
    int Steps() { return View().Scene.StepCount; }
};

// Trace: tick gives 1, R pressed resets to 0; tick gives 1, the marked repeat press resets to 0
// again, so repeats are not dropped for R; tick gives 1, and the release leaves it at 1.
TEST_F(KeyboardTest, REveryPressIncludingRepeatsResets)
{
    StartWithFocusOnView();
    View().AnimationTick();
    QTest::keyPress(&View(), Qt::Key_R);
    EXPECT_EQ(Steps(), 0);
    View().AnimationTick();
    SendAutoRepeat(&View(), Qt::Key_R);
    EXPECT_EQ(Steps(), 0);
    View().AnimationTick();
    QTest::keyRelease(&View(), Qt::Key_R);
    EXPECT_EQ(Steps(), 1);
}

// T acts on the press only, so the release must not toggle back; Shift+T still counts as T.
TEST_F(KeyboardTest, TTogglesControlsOnPress)
{
    StartWithFocusOnView();
    const COrbivistaControls& controls = View().Controls();
    const bool shown = controls.isVisible();
    QTest::keyPress(&View(), Qt::Key_T);
    EXPECT_EQ(controls.isVisible(), !shown);
    QTest::keyRelease(&View(), Qt::Key_T);
    EXPECT_EQ(controls.isVisible(), !shown);
    QTest::keyClick(&View(), Qt::Key_T, Qt::ShiftModifier);
    EXPECT_EQ(controls.isVisible(), shown);
}

// Marked repeats: the three pairs leave the animation as it was, the real release starts it once,
// and one more tap stops it.
TEST_F(KeyboardTest, AHeldDownTogglesOnceOnTheRealRelease)
{
    StartWithFocusOnView();
    QTest::keyPress(&View(), Qt::Key_A);
    for (int repeat = 0; repeat < 3; ++repeat)
        SendAutoRepeat(&View(), Qt::Key_A);
    EXPECT_FALSE(View().IsAnimating());
    QTest::keyRelease(&View(), Qt::Key_A);
    EXPECT_TRUE(View().IsAnimating());
    QTest::keyClick(&View(), Qt::Key_A);
    EXPECT_FALSE(View().IsAnimating());
}

// Pairs come at 1500, 1540, ... 1660, and each release shares its press's timestamp. The release
// at 2000 is followed by nothing, so right after it the animation is still off. It starts only
// when the held release is delivered later, while the test just waits.
TEST_F(KeyboardTest, AHeldWithUnmarkedRepeatsTogglesOnceAfterTheRealRelease)
{
    StartWithFocusOnView();
    SendStroke(&View(), QEvent::KeyPress, Qt::Key_A, 1000);
    for (quint64 repeat = 1500; repeat < 1700; repeat += 40) {
        SendStroke(&View(), QEvent::KeyRelease, Qt::Key_A, repeat);
        SendStroke(&View(), QEvent::KeyPress, Qt::Key_A, repeat);
    }
    SendStroke(&View(), QEvent::KeyRelease, Qt::Key_A, 2000);
    EXPECT_FALSE(View().IsAnimating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return View().IsAnimating(); }, PatientWaitMs));
    // A tap: no press follows its release, which then counts.
    SendStroke(&View(), QEvent::KeyPress, Qt::Key_A, 3000);
    SendStroke(&View(), QEvent::KeyRelease, Qt::Key_A, 3050);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !View().IsAnimating(); }, PatientWaitMs));
}

TEST_F(KeyboardTest, MenuShortcutsStillWork)
{
    StartWithFocusOnView();
    // SceneChanged records the change of G, so Ctrl+Z brings back the earlier 1.0 and Ctrl+Shift+Z
    // restores 3.0.
    View().Scene.SimulationSettings.G = 3.0;
    View().SceneChanged("G", 0);
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(View().Scene.SimulationSettings.G, 1.0);
    QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(View().Scene.SimulationSettings.G, 3.0);

    // The scene is modified, so Ctrl+N asks to save; Discard is answered, and one more dialog
    // follows for the new scene.
    CMessageBoxCatcher prompt(QMessageBox::Discard);
    QTest::keyClick(&View(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(prompt.Text, "Save changes to keys.ovs?");
    EXPECT_EQ(prompt.OtherDialogs, 1); // the new scene's units
    EXPECT_EQ(Frame().windowTitle(), "Untitled[*] - Orbivista");
}

// Checks that keys go to a text field when it has focus and to the view when a list has focus.
TEST_F(KeyboardTest, TextFieldTakesTheKeys)
{
    StartWithFocusOnView();
    // The page is a bare edit and list inside the controls window; AddPage is handed the new page.
    auto* page = new CTextFieldPage;
    COrbivistaControls& controls = View().Controls();
    controls.AddPage(page, "Text");
    controls.show();
    controls.findChild<QTabWidget*>()->setCurrentWidget(page);
    controls.activateWindow();
    page->Edit->setFocus();
    // A tool window counts as active with its owner; wait for its own focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == page->Edit; }, PatientWaitMs));
    // One tick makes Steps 1, so an R reaching the view would show as 0.
    View().AnimationTick();

    // Each of r, t, a and the repeated a lands in the edit. Steps stays 1, the controls stay
    // visible and the animation stays off, so none of them reached the view.
    QTest::keyClicks(page->Edit, "rta");
    SendAutoRepeat(page->Edit, Qt::Key_A);
    EXPECT_EQ(page->Edit->text(), "rtaa");
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(controls.isVisible());
    EXPECT_FALSE(View().IsAnimating());

    // After a choice in a list the list keeps its arrow keys, and the
    // view's keys are the view's.
    page->List->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == page->List; }, PatientWaitMs));
    QTest::keyClick(page->List, Qt::Key_Down);
    EXPECT_EQ(page->List->currentRow(), 1);
    // R goes to the view and resets the steps. The row stays 1 although "rho" at row 2 is what a
    // keyboard search for R would select.
    QTest::keyClick(page->List, Qt::Key_R);
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(page->List->currentRow(), 1) << "R is no search for an entry";
    QTest::keyClick(page->List, Qt::Key_A);
    EXPECT_TRUE(View().IsAnimating());
    // The second A stops the animation again, and T then hides the controls window.
    QTest::keyClick(page->List, Qt::Key_A);
    QTest::keyClick(page->List, Qt::Key_T);
    EXPECT_FALSE(controls.isVisible());
}

} // namespace
