// Undo and redo of every kind of change the pages make: each puts back the
// exact scene a save would write, refreshes the pages and follows the
// modified state.
#include "PageDriving.h"

#include "pages/EnvironmentSettingsPage.h"
#include "pages/FunControlsPage.h"
#include "pages/RenderingSettingsPage.h"
#include "pages/ScalingControlsPage.h"
#include "pages/ViewControlsPage.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QUndoStack>

#include <initializer_list>
#include <ostream>

namespace {

// Declared ahead so that CUndoCase can hold pointers to its member functions.
class UndoTest;

// One parameter row: Action changes the scene as a user would, and Shown reads back what the page
// shows of that value, compared before, after, on undo and on redo.
struct CUndoCase {
    const char* Name;
    // Does what a user does on a page.
    void (UndoTest::*Action)();
    // What the page shows of the changed value.
    QString (UndoTest::*Shown)();
};

// gtest prints parameters with PrintTo in test output and failure messages; printing only Name
// avoids a dump of the member pointers' bytes.
void PrintTo(const CUndoCase& c, std::ostream* out)
{
    *out << c.Name;
}

class UndoTest : public CPagesTest, public ::testing::WithParamInterface<CUndoCase>
{
public:
    // A Sun and a Moon, every page shown once, the Moon selected on the
    // Planets page.
    void OpenScene()
    {
        // The scene is written to a file and then opened, so the baseline is a just-opened,
        // unmodified scene; planet row 0 is the Sun and row 1 the Moon.
        ASSERT_NO_FATAL_FAILURE(OpenControls(WriteSceneFile(ScenePath("moon.ovs"), [](COrbivistaDoc& doc) {
            doc.Planets.Add(MakePlanet("Sun", 1.0, 0.5, CVector3()));
            doc.Planets.Add(MakePlanet("Moon", 0.2, 0.1, CVector3(10.0, 0.0, 0.0), CVector3(0.0, 0.3, 0.0)));
        })));
        // Every page is shown before the test records its baseline bytes and shown value.
        for (COrbivistaPage* page : std::initializer_list<COrbivistaPage*>{
                 Pages().SimulationPage, Pages().DrawingPage, Pages().ScalingPage, Pages().EnvironmentPage, Pages().ViewPage,
                 Pages().FunPage, Pages().PlanetEditorPage})
            ASSERT_NO_FATAL_FAILURE(ShowPage(*page));
        // Selecting row 1, the Moon, makes the planet edits below act on the second planet.
        ClickRow(PlanetList(), 1);
    }

    // Bytes formatted from the captured state, so comparing two of these compares whole scenes
    // rather than single fields.
    std::string SceneBytes() { return FormatScene(Scene().CaptureState()); }

    // Matches the Edit menu by its exact text, mnemonic included, then takes the first entry whose
    // text begins with prefix, so text after the prefix is allowed; with no match it throws, which
    // gtest reports as a failure of the running test.
    QAction& EditCommand(const QString& prefix)
    {
        for (QAction* menu : Frame().menuBar()->actions())
            if (menu->text() == "&Edit")
                for (QAction* action : menu->menu()->actions())
                    if (action->text().startsWith(prefix))
                        return *action;
        throw std::runtime_error("no Edit command " + prefix.toStdString());
    }

    // Holding the slider down while the values change, then releasing it, makes the moves one
    // drag; the test expects one undo step for it, not one per value.
    void Drag(QSlider& slider, std::initializer_list<int> positions)
    {
        slider.setSliderDown(true);
        for (int position : positions)
            slider.setValue(position);
        slider.setSliderDown(false);
    }

    // Default positions 3, 7 and 12; the drag ends on the last one given.
    void ShowAndDrag(COrbivistaPage& page, const char* slider, std::initializer_list<int> positions = {3, 7, 12})
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(page));
        Drag(ByCaption<QSlider>(page, slider), positions);
    }

    QString SliderShown(COrbivistaPage& page, const char* slider)
    {
        // The slider position as text, so slider cases compare the same way as the text cases.
        return QString::number(ByCaption<QSlider>(page, slider).value());
    }

    QString CheckShown(COrbivistaPage& page, const char* check)
    {
        return ByCaption<QCheckBox>(page, check).isChecked() ? "checked" : "not checked";
    }

    QLineEdit& PlanetEdit(const char* name) { return Control<QLineEdit>(PlanetsPage(), name); }
    QListWidget& PlanetList() { return Control<QListWidget>(PlanetsPage(), "PlanetList"); }

    void AddPlanet() { Click(ByCaption<QPushButton>(PlanetsPage(), "Add")); }
    void RemovePlanet() { Click(ByCaption<QPushButton>(PlanetsPage(), "Remove")); }
    // Last row's text with the row count appended, so adding or removing a planet changes the
    // shown value.
    QString PlanetNames() { return Entries(PlanetList()).back() + QString::number(PlanetList().count()); }
    void ApplyPlanet()
    {
        // Type is wrapped because it may stop with a fatal failure; both fields are set before a
        // single Apply, which the test counts as one undo step.
        ASSERT_NO_FATAL_FAILURE(Type(PlanetEdit("MassEdit"), "1.23456789"));
        ASSERT_NO_FATAL_FAILURE(Type(PlanetEdit("PositionEdit"), "0.97000436,-0.24308753,0"));
        Click(ByCaption<QPushButton>(PlanetsPage(), "Apply"));
    }
    QString MassShown() { return PlanetEdit("MassEdit").text(); }
    void LockPlanet() { ClickIndicator(ByCaption<QCheckBox>(PlanetsPage(), "Locked")); }
    QString LockedShown() { return CheckShown(PlanetsPage(), "Locked"); }
    void HighlightPlanet() { ClickIndicator(ByCaption<QCheckBox>(PlanetsPage(), "Highlight selected planet")); }
    QString HighlightShown() { return CheckShown(PlanetsPage(), "Highlight selected planet"); }

    void ApplySimulation()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
        ASSERT_NO_FATAL_FAILURE(Type(Control<QLineEdit>(SimulationPage(), "GEdit"), "2.5"));
        Click(ByCaption<QPushButton>(SimulationPage(), "Apply"));
    }
    QString GShown() { return Control<QLineEdit>(SimulationPage(), "GEdit").text(); }
    void ChooseCollision()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
        // Each choice picks a fixed entry; the test asserts the saved bytes change, so the entry
        // must differ from the opened scene's.
        ASSERT_NO_FATAL_FAILURE(PickEntry(Control<QComboBox>(SimulationPage(), "CollisionList"), 0));
    }
    QString CollisionShown() { return Control<QComboBox>(SimulationPage(), "CollisionList").currentText(); }
    void ChooseIntegrator()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
        ASSERT_NO_FATAL_FAILURE(PickEntry(Control<QComboBox>(SimulationPage(), "IntegratorList"), 2));
    }
    QString IntegratorShown() { return Control<QComboBox>(SimulationPage(), "IntegratorList").currentText(); }
    void ChooseUnitSystem()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
        ASSERT_NO_FATAL_FAILURE(PickEntry(Control<QComboBox>(SimulationPage(), "UnitList"), 1));
    }
    QString UnitSystemShown() { return Control<QComboBox>(SimulationPage(), "UnitList").currentText(); }
    void DragSpeed()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
        // This slider is found by object name, while the other sliders are found by caption.
        Drag(Control<QSlider>(SimulationPage(), "SpeedSlider"), {3, 7, 12});
    }
    QString SpeedShown() { return QString::number(Control<QSlider>(SimulationPage(), "SpeedSlider").value()); }

    void CheckWireframe()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(*Pages().DrawingPage));
        ClickIndicator(ByCaption<QCheckBox>(*Pages().DrawingPage, "Wireframe Mode"));
    }
    QString WireframeShown() { return CheckShown(*Pages().DrawingPage, "Wireframe Mode"); }
    // Trail Size drags to 20, 25 and 30 instead of the defaults.
    void DragTrailSize() { ShowAndDrag(*Pages().DrawingPage, "Trail Size", {20, 25, 30}); }
    QString TrailSizeShown() { return SliderShown(*Pages().DrawingPage, "Trail Size"); }
    void DragRadiiFactor() { ShowAndDrag(*Pages().ScalingPage, "Radii Scaling Factor"); }
    QString RadiiFactorShown() { return SliderShown(*Pages().ScalingPage, "Radii Scaling Factor"); }

    void HideAxes()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(*Pages().EnvironmentPage));
        ClickIndicator(ByCaption<QCheckBox>(*Pages().EnvironmentPage, "Display Axes"));
    }
    QString AxesShown() { return CheckShown(*Pages().EnvironmentPage, "Display Axes"); }
    void TypeStarCount()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(*Pages().EnvironmentPage));
        ASSERT_NO_FATAL_FAILURE(Type(ByCaption<QLineEdit>(*Pages().EnvironmentPage, "Number of Stars"), "1234"));
    }
    QString StarCountShown() { return ByCaption<QLineEdit>(*Pages().EnvironmentPage, "Number of Stars").text(); }
    void ChooseFieldVisualization()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(*Pages().EnvironmentPage));
        ASSERT_NO_FATAL_FAILURE(PickEntry(ByCaption<QComboBox>(*Pages().EnvironmentPage, "Field Visualization"), 2));
    }
    QString FieldVisualizationShown()
    {
        return ByCaption<QComboBox>(*Pages().EnvironmentPage, "Field Visualization").currentText();
    }

    void LookAtTheMoon()
    {
        ASSERT_NO_FATAL_FAILURE(ShowPage(*Pages().ViewPage));
        // Entry 4 of the Look At Point list.
        ASSERT_NO_FATAL_FAILURE(PickEntry(ByCaption<QComboBox>(*Pages().ViewPage, "Look At Point"), 4));
    }
    QString LookAtShown() { return ByCaption<QComboBox>(*Pages().ViewPage, "Look At Point").currentText(); }
    void DragFieldOfView() { ShowAndDrag(*Pages().FunPage, "Field of View"); }
    QString FieldOfViewShown() { return SliderShown(*Pages().FunPage, "Field of View"); }
};

TEST_P(UndoTest, UndoAndRedoPutTheExactSceneBackAndShowIt)
{
    const CUndoCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenScene());
    // Baseline of the opened scene: its bytes, the shown value and the unmodified state.
    const std::string opened = SceneBytes();
    const QString shownBefore = (this->*c.Shown)();
    ASSERT_FALSE(View().IsModified());

    // Calls the row's Action through the member pointer on this fixture.
    ASSERT_NO_FATAL_FAILURE((this->*c.Action)());
    const std::string changed = SceneBytes();
    const QString shownAfter = (this->*c.Shown)();
    // Without a real change, the checks after undo would pass trivially.
    ASSERT_NE(changed, opened);
    EXPECT_TRUE(Frame().isWindowModified());
    EXPECT_EQ(View().UndoStack().count(), 1); // a drag, or typing a number, is one step

    // Undo must bring back the opened bytes and the shown value and clear the window's modified
    // mark, since the stack is back where it was on opening.
    EditCommand("&Undo").trigger();
    EXPECT_EQ(SceneBytes(), opened);
    EXPECT_EQ((this->*c.Shown)(), shownBefore);
    EXPECT_FALSE(Frame().isWindowModified());
    // The running planets are reset to the start planets, so no animated positions survive the
    // undo.
    EXPECT_EQ(FormatPlanets(Scene().Planets), FormatPlanets(Scene().StartPlanets));

    // Redo restores exactly the changed bytes and shown value and marks the window modified again.
    EditCommand("&Redo").trigger();
    EXPECT_EQ(SceneBytes(), changed);
    EXPECT_EQ((this->*c.Shown)(), shownAfter);
    EXPECT_TRUE(Frame().isWindowModified());
}

// The animation steps the planets the user sees: after an undo or a redo of
// a planet edit, the next tick starts from the start state it put back.
TEST_F(UndoTest, TicksRunFromTheStartStateThatUndoAndRedoPutBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenScene());
    // Names of the start planets as opened, before a planet is added.
    const std::vector<std::string> opened = Names(Scene().StartPlanets);
    ASSERT_NO_FATAL_FAILURE(AddPlanet());
    const std::vector<std::string> added = Names(Scene().StartPlanets);
    ASSERT_NE(added, opened);
    for (const char* command : {"&Undo", "&Redo"}) {
        // Each command is followed by one animation tick: a StepCount of 1 shows the count started
        // again from the restored start state, and the ticked planets' names show which start
        // state that was.
        EditCommand(command).trigger();
        View().AnimationTick();
        EXPECT_EQ(Scene().StepCount, 1) << command;
        // After undo the ticked planets are the opened ones; after redo they include the added
        // planet.
        EXPECT_EQ(Names(Scene().Planets), std::string(command) == "&Undo" ? opened : added) << command;
    }
}

// The last argument names each instance by its Name, so a failure reads like
// Changes/UndoTest.UndoAndRedoPutTheExactSceneBackAndShowIt/AddPlanet.
INSTANTIATE_TEST_SUITE_P(
    Changes, UndoTest,
    ::testing::Values(CUndoCase{"AddPlanet", &UndoTest::AddPlanet, &UndoTest::PlanetNames},
                      CUndoCase{"RemovePlanet", &UndoTest::RemovePlanet, &UndoTest::PlanetNames},
                      CUndoCase{"ApplyPlanet", &UndoTest::ApplyPlanet, &UndoTest::MassShown},
                      CUndoCase{"LockPlanet", &UndoTest::LockPlanet, &UndoTest::LockedShown},
                      CUndoCase{"Highlight", &UndoTest::HighlightPlanet, &UndoTest::HighlightShown},
                      CUndoCase{"ApplySimulation", &UndoTest::ApplySimulation, &UndoTest::GShown},
                      CUndoCase{"CollisionType", &UndoTest::ChooseCollision, &UndoTest::CollisionShown},
                      CUndoCase{"Integrator", &UndoTest::ChooseIntegrator, &UndoTest::IntegratorShown},
                      CUndoCase{"UnitSystem", &UndoTest::ChooseUnitSystem, &UndoTest::UnitSystemShown},
                      CUndoCase{"SpeedDrag", &UndoTest::DragSpeed, &UndoTest::SpeedShown},
                      CUndoCase{"Wireframe", &UndoTest::CheckWireframe, &UndoTest::WireframeShown},
                      CUndoCase{"TrailSizeDrag", &UndoTest::DragTrailSize, &UndoTest::TrailSizeShown},
                      CUndoCase{"ScalingDrag", &UndoTest::DragRadiiFactor, &UndoTest::RadiiFactorShown},
                      CUndoCase{"Axes", &UndoTest::HideAxes, &UndoTest::AxesShown},
                      CUndoCase{"StarCount", &UndoTest::TypeStarCount, &UndoTest::StarCountShown},
                      CUndoCase{"FieldVisualization", &UndoTest::ChooseFieldVisualization,
                                &UndoTest::FieldVisualizationShown},
                      CUndoCase{"LookAt", &UndoTest::LookAtTheMoon, &UndoTest::LookAtShown},
                      CUndoCase{"FieldOfViewDrag", &UndoTest::DragFieldOfView, &UndoTest::FieldOfViewShown}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
