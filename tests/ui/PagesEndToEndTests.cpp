// The pages in the running program: a user builds, runs, resets and saves a
// scene with the widgets of the controls window, and the view follows.
#include "PageDriving.h"

#include "PatientWait.h"
#include "doc/ValueText.h"
#include "pages/EnvironmentSettingsPage.h"
#include "pages/ViewControlsPage.h"
#include "sim/Collisions.h"

#include <QCheckBox>
#include <QPushButton>

#include <initializer_list>
#include <vector>

namespace {

// Tests that drive the controls window's pages the way a user would.
class PagesEndToEndTest : public CPagesTest
{
};

// Builds a two-planet scene through the page widgets, runs it, resets it, and checks the saved
// file.
TEST_F(PagesEndToEndTest, SceneBuiltOnThePlanetsPageRunsResetsAndSaves)
{
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    CPlanetEditorPage& page = PlanetsPage();
    auto& list = Control<QListWidget>(page, "PlanetList");
    auto& name = Control<QLineEdit>(page, "NameEdit");
    auto& mass = Control<QLineEdit>(page, "MassEdit");
    auto& radius = Control<QLineEdit>(page, "RadiusEdit");
    auto& position = Control<QLineEdit>(page, "PositionEdit");
    auto& velocity = Control<QLineEdit>(page, "VelocityEdit");
    auto& orbit = Control<QComboBox>(page, "OrbitList");
    // ByCaption finds a control by its visible text, while Control finds it by object name.
    auto& add = ByCaption<QPushButton>(page, "Add");
    auto& apply = ByCaption<QPushButton>(page, "Apply");
    auto& ringed = ByCaption<QCheckBox>(page, "Ringed");
    CPlanetArray& planets = Scene().Planets;
    CPlanetArray& start = Scene().StartPlanets;

    // A heavy Sun; every edit becomes part of the start state at once.
    Click(add);
    // Add appends a planet named "planet" without selecting it, so the row is clicked before
    // typing.
    ASSERT_EQ(Entries(list), std::vector<QString>{"planet"});
    ClickRow(list, 0);
    ASSERT_NO_FATAL_FAILURE(Type(name, "Sun"));
    ASSERT_NO_FATAL_FAILURE(Type(mass, "1000"));
    ASSERT_NO_FATAL_FAILURE(Type(radius, "0.5"));
    Click(apply);
    // Apply writes straight into StartPlanets, the state that Reset returns to.
    EXPECT_EQ(start[0].Name, "Sun");
    EXPECT_EQ(start[0].Mass, 1000.0);
    EXPECT_EQ(start[0].Radius, 0.5);

    // A Moon 10 units out, set on a circular orbit around the Sun.
    Click(add);
    ASSERT_EQ(Entries(list), (std::vector<QString>{"Sun", "planet"}));
    ClickRow(list, 1);
    ASSERT_NO_FATAL_FAILURE(Type(name, "Moon"));
    ASSERT_NO_FATAL_FAILURE(Type(mass, "1"));
    ASSERT_NO_FATAL_FAILURE(Type(radius, "0.2"));
    ASSERT_NO_FATAL_FAILURE(Type(position, "10,0,0"));
    Click(apply);
    EXPECT_EQ(start[1].GetPosition(), CVector3(10.0, 0.0, 0.0));
    EXPECT_EQ(Scene().DrawingSettings.SolarSystemScale, 0.5); // the farthest planet drawn 5 units out

    // sqrt(G M / d) = 10, counter-clockwise around the Sun seen from +z.
    ASSERT_NO_FATAL_FAILURE(PickEntry(orbit, 1));
    EXPECT_EQ(orbit.currentText(), "Sun");
    EXPECT_EQ(velocity.text(), "0,10,0");
    // While an orbit is chosen the velocity is computed, so its field cannot be edited.
    EXPECT_FALSE(velocity.isEnabled());
    Click(apply);
    EXPECT_EQ(start[1].Velocity, CVector3(0.0, 10.0, 0.0));

    // Colour and flags take effect without Apply.
    WhenDialogOpens<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(255, 128, 0));
        dialog.accept();
    });
    Click(ByCaption<QPushButton>(page, "Select Color"));
    // COLORREF stores red in the low byte: 255 gives FF, green 128 gives 80, and blue 0 gives 00.
    EXPECT_EQ(start[1].Color.ToColorRef(), 0x0080FFu);
    // A ring change applies at once, like the colour change.
    ClickIndicator(ringed);
    EXPECT_TRUE(start[1].HasRings);
    EXPECT_EQ(Entries(list), (std::vector<QString>{"Sun", "Moon"}));

    ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
    auto& startButton = ByCaption<QPushButton>(SimulationPage(), "Start");
    auto& stopButton = ByCaption<QPushButton>(SimulationPage(), "Stop");
    Click(startButton);
    EXPECT_TRUE(View().IsAnimating());
    EXPECT_FALSE(startButton.isEnabled());
    // At least ten steps, so the Moon has moved away from 10,0,0 before the page is shown again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Steps() >= 10; }, PatientWaitMs));

    // Running: the Moon is followed live and nothing can be edited.
    ASSERT_NO_FATAL_FAILURE(ShowPage(page));
    // The field already differs when the tab is shown, and it keeps changing after that, so the
    // page follows the running scene.
    const QString shownOnActivation = position.text();
    EXPECT_NE(shownOnActivation, "10,0,0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return position.text() != shownOnActivation; }, PatientWaitMs));
    EXPECT_EQ(list.currentRow(), 1);
    CVector3 shown;
    ASSERT_TRUE(ParseVector(position.text().toStdString(), shown)) << position.text().toStdString();
    // The text keeps six significant digits, which for coordinates around 10 is about 1e-4.
    EXPECT_VECTOR_NEAR(shown, planets[1].GetPosition(), 1e-4); // six significant digits
    for (QWidget* control : std::initializer_list<QWidget*>{&add, &ByCaption<QPushButton>(page, "Remove"), &name,
                                                             &position, &velocity, &orbit, &ringed})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // Stopped and reset: back at the start state, editable again.
    ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
    Click(stopButton);
    EXPECT_FALSE(View().IsAnimating());
    // Stopping must freeze the count: five tick intervals pass with no step.
    const int stopped = Steps();
    QTest::qWait(5 * COrbivistaView::TickIntervalMs);
    EXPECT_EQ(Steps(), stopped);

    // Reset brings back both the typed position and the velocity set by the orbit choice, and the
    // field shows the start state again.
    Click(ByCaption<QPushButton>(SimulationPage(), "Reset"));
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(planets[1].GetPosition(), CVector3(10.0, 0.0, 0.0));
    EXPECT_EQ(planets[1].Velocity, CVector3(0.0, 10.0, 0.0));
    EXPECT_EQ(position.text(), "10,0,0");
    EXPECT_TRUE(name.isEnabled());

    // G is typed on the Simulation page and applied with its own Apply button.
    ASSERT_NO_FATAL_FAILURE(Type(Control<QLineEdit>(SimulationPage(), "GEdit"), "2.5"));
    Click(ByCaption<QPushButton>(SimulationPage(), "Apply"));
    EXPECT_EQ(Scene().SimulationSettings.G, 2.5);

    // The file holds the scene as the pages built it.
    const QString path = ScenePath("built.ovs");
    // The file is saved, read back, and checked against what the pages built.
    ASSERT_TRUE(Frame().SaveDocumentFile(path));
    const COrbivistaDoc saved = ReadSceneFile(path);
    EXPECT_EQ(saved.SimulationSettings.G, 2.5);
    EXPECT_EQ(saved.DrawingSettings.SolarSystemScale, 0.5);
    ASSERT_EQ(saved.Planets.GetSize(), 2u);
    const CPlanet& sun = saved.Planets[0];
    EXPECT_EQ(sun.Name, "Sun");
    EXPECT_EQ(sun.Mass, 1000.0);
    EXPECT_EQ(sun.Radius, 0.5);
    // The Sun's position was never typed, so it stays at the origin.
    EXPECT_EQ(sun.GetPosition(), CVector3());
    const CPlanet& moon = saved.Planets[1];
    EXPECT_EQ(moon.Name, "Moon");
    EXPECT_EQ(moon.Mass, 1.0);
    EXPECT_EQ(moon.Radius, 0.2);
    EXPECT_EQ(moon.GetPosition(), CVector3(10.0, 0.0, 0.0));
    EXPECT_EQ(moon.Velocity, CVector3(0.0, 10.0, 0.0));
    EXPECT_EQ(moon.Color.ToColorRef(), 0x0080FFu);
    EXPECT_TRUE(moon.HasRings);
    EXPECT_FALSE(sun.HasRings);
}

// Two planets share a name; the look-at list must still address each one by its index.
TEST_F(PagesEndToEndTest, LookingAtAPlanetMovesTheCameraTargetThereInTheNextFrame)
{
    ASSERT_NO_FATAL_FAILURE(OpenControls(WriteSceneFile(ScenePath("twins.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet("Sun", 1.0, 0.1, CVector3()));
        doc.Planets.Add(MakePlanet("Twin", 1.0, 0.1, CVector3(2.0, 0.0, 0.0)));
        doc.Planets.Add(MakePlanet("Twin", 1.0, 0.1, CVector3(0.0, 3.0, 0.0)));
    })));
    CViewControlsPage& page = *Pages().ViewPage;
    ASSERT_NO_FATAL_FAILURE(ShowPage(page));
    auto& lookAt = ByCaption<QComboBox>(page, "Look At Point");
    ASSERT_EQ(Entries(lookAt), (std::vector<QString>{"Origin (0,0,0)", "Mouse controlled", "Direction of motion",
                                                     "Planet: Sun", "Planet: Twin", "Planet: Twin"}));
    // The camera target is the planet's position times the drawing distance scale.
    const double scale = Scene().DrawingSettings.GetDistanceScale();

    // The first three entries are fixed options, so entry 5 is planet 5 − 3 = 2.
    ASSERT_NO_FATAL_FAILURE(PickEntry(lookAt, 5));
    EXPECT_EQ(Scene().ViewSettings.LookAtOption, LookAtPlanetOption);
    EXPECT_EQ(Scene().ViewSettings.LookAtPlanet, 2);
    // The camera takes up the new target when a frame is rendered.
    View().RenderFrame();
    EXPECT_EQ(View().Camera.LookAtPoint, scale * CVector3(0.0, 3.0, 0.0));

    // The other planet of the same name is a target of its own.
    ASSERT_NO_FATAL_FAILURE(PickEntry(lookAt, 4));
    View().RenderFrame();
    EXPECT_EQ(View().Camera.LookAtPoint, scale * CVector3(2.0, 0.0, 0.0));
}

// Typing a star count applies it without Apply and marks the stars for regeneration in the next
// frame.
TEST_F(PagesEndToEndTest, TypedStarCountIsStoredAndRegeneratesTheStars)
{
    ASSERT_NO_FATAL_FAILURE(OpenControls());
    CEnvironmentSettingsPage& page = *Pages().EnvironmentPage;
    ASSERT_NO_FATAL_FAILURE(ShowPage(page));
    View().RenderFrame();
    // No stars are pending before the count is typed.
    ASSERT_FALSE(View().EnvironmentRenderer.StarsDirty);

    auto& count = ByCaption<QLineEdit>(page, "Number of Stars");
    ASSERT_NO_FATAL_FAILURE(Type(count, "1234"));
    EXPECT_EQ(count.text(), "1234");
    EXPECT_EQ(Scene().EnvironmentSettings.StarsNumber, 1234);
    EXPECT_TRUE(View().EnvironmentRenderer.StarsDirty);
    View().RenderFrame();
    EXPECT_FALSE(View().EnvironmentRenderer.StarsDirty);
}

TEST_F(PagesEndToEndTest, FieldVisualizationChosenOnTheEnvironmentPageIsDrawnAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(OpenControls(WriteSceneFile(ScenePath("field.ovs"), [](COrbivistaDoc& doc) {
        MakeBareScene(doc);
        doc.Planets.Add(MakePlanet(CVector3(), 0.2, {1.0f, 1.0f, 1.0f, 1.0f}));
    })));
    CEnvironmentSettingsPage& page = *Pages().EnvironmentPage;
    ASSERT_NO_FATAL_FAILURE(ShowPage(page));
    // A pixel counts as blue when blue > 2·red + 40. For example, (10, 0, 70) counts because 70 >
    // 60, while the white planet (255, 255, 255) does not.
    const auto blueCount = [this] {
        const QImage frame = GrabFrame();
        int count = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                count += frame.pixelColor(x, y).blue() > 2 * frame.pixelColor(x, y).red() + 40;
        return count;
    };
    // With the first visualization entry the frame has no blue pixels at all.
    EXPECT_EQ(blueCount(), 0);

    ASSERT_NO_FATAL_FAILURE(PickEntry(ByCaption<QComboBox>(page, "Field Visualization"), 1));
    EXPECT_EQ(Scene().EnvironmentSettings.FieldVisualizationType, 1);
    // Six field lines leave the planet along the axes.
    EXPECT_GT(blueCount(), 200);

    const QString path = ScenePath("saved.ovs");
    ASSERT_TRUE(Frame().SaveDocumentFile(path));
    EXPECT_EQ(ReadSceneFile(path).EnvironmentSettings.FieldVisualizationType, 1);
}

// An inelastic merge during the run must rebuild the planet list and the orbit list on the same
// tick, and keep the selection.
TEST_F(PagesEndToEndTest, InelasticMergeWhileRunningRebuildsThePlanetListOnItsTick)
{
    // Two planets heading for each other, a third far away; the file keeps
    // the default "Ghost", so the merge is the page's choice.
    ASSERT_NO_FATAL_FAILURE(OpenControls(WriteSceneFile(ScenePath("collision.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet("Far", 1.0, 0.1, CVector3(0.0, 50.0, 0.0)));
        doc.Planets.Add(MakePlanet("Left", 1.0, 0.1, CVector3(-1.0, 0.0, 0.0), CVector3(5.0, 0.0, 0.0)));
        doc.Planets.Add(MakePlanet("Right", 1.0, 0.1, CVector3(1.0, 0.0, 0.0), CVector3(-5.0, 0.0, 0.0)));
    })));
    // Left and Right must not touch at the start, so any merge comes from the running simulation.
    const CPlanetTouch touch{Scene().DrawingSettings.GetTouchScale(), Scene().SimulationSettings.CollisionsUseTrueRadii};
    ASSERT_FALSE(touch(Scene().Planets[1], Scene().Planets[2]));
    auto& list = Control<QListWidget>(PlanetsPage(), "PlanetList");
    auto& orbit = Control<QComboBox>(PlanetsPage(), "OrbitList");
    // Far is selected first, so the test can check the selection survives the rebuild.
    ClickRow(list, 0);

    ASSERT_NO_FATAL_FAILURE(ShowPage(SimulationPage()));
    // Entry 0 of the collision list is Inelastic.
    ASSERT_NO_FATAL_FAILURE(PickEntry(Control<QComboBox>(SimulationPage(), "CollisionList"), 0));
    EXPECT_EQ(Scene().SimulationSettings.CollisionType, ECollisionType::Inelastic);
    Click(ByCaption<QPushButton>(SimulationPage(), "Start"));

    // The tick whose step merged the two also refreshed the page.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Scene().Planets.GetSize() == 2; }, PatientWaitMs));
    EXPECT_GT(Steps(), 1);
    // The two merged planets are replaced by "Collided Planet" after Far; the orbit list keeps its
    // placeholder in front.
    EXPECT_EQ(Entries(list), (std::vector<QString>{"Far", "Collided Planet"}));
    EXPECT_EQ(Entries(orbit), (std::vector<QString>{"<select a planet to orbit>", "Far", "Collided Planet"}));
    // The selection stays on Far, and the name field still shows it.
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(Control<QLineEdit>(PlanetsPage(), "NameEdit").text(), "Far");
    Click(ByCaption<QPushButton>(SimulationPage(), "Stop"));
}

} // namespace
