/*
 * Drives the planet editor page with real clicks and typing over a CShownScene, whose live planets
 * are edited in place. The recording owner acts like the view: commit copies the planets into the
 * start state, and fit rescales the drawing. A CSimulation steps the same planets as the view's
 * tick would. Tick and ResetScene copy the view's order of calls, so the tests can show how
 * editing locks once the scene runs and unlocks on reset. Each test opens the page first, either
 * with Open or with OpenWithSolarSystem. The checks cover the texts shown, the reading and
 * refusing of typed values, the recorded owner calls, and the changes reported for undo.
 */
#include "PageTestInput.h"
#include "RecordingOwner.h"
#include "SimTestSupport.h"

#include "doc/ShownScene.h"
#include "doc/ValueText.h"
#include "pages/NumberEdit.h"
#include "pages/PlanetEditorPage.h"
#include "sim/Simulation.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class PlanetPageTest : public ::testing::Test
{
protected:
    CShownScene Scene;
    // An alias into Scene, so direct edits in a test change the same planets the page shows.
    CPlanetArray& Planets = Scene.Planets;
    // Steps the planets as the simulation thread would.
    CSimulation Engine{Scene.SimulationSettings, Scene.Planets};
    CRecordingOwner Owner;
    // Built after Scene and Owner because it binds to the scene's arrays and settings. The control
    // lookups below need it to exist, and they throw if a name is missing.
    CPlanetEditorPage Page{Scene.Planets, Scene.DrawingSettings, Scene.SimulationSettings};

    QListWidget& PlanetList = Control<QListWidget>(Page, "PlanetList");
    QLineEdit& Name = Control<QLineEdit>(Page, "NameEdit");
    QLineEdit& Mass = Control<QLineEdit>(Page, "MassEdit");
    QLineEdit& Radius = Control<QLineEdit>(Page, "RadiusEdit");
    QLineEdit& Position = Control<QLineEdit>(Page, "PositionEdit");
    QLineEdit& Velocity = Control<QLineEdit>(Page, "VelocityEdit");
    QComboBox& OrbitList = Control<QComboBox>(Page, "OrbitList");
    QPushButton& SelectColor = Control<QPushButton>(Page, "SelectColorButton");
    QCheckBox& Highlight = Control<QCheckBox>(Page, "HighlightCheck");
    QCheckBox& LightSource = Control<QCheckBox>(Page, "LightSourceCheck");
    QCheckBox& Locked = Control<QCheckBox>(Page, "LockedCheck");
    QCheckBox& Ringed = Control<QCheckBox>(Page, "RingedCheck");
    QPushButton& Add = Control<QPushButton>(Page, "AddButton");
    QPushButton& Remove = Control<QPushButton>(Page, "RemoveButton");
    QPushButton& Apply = Control<QPushButton>(Page, "ApplyButton");
    QLabel& Hint = Control<QLabel>(Page, "HintLabel");

    void SetUp() override
    {
        // Set before any Open, so the page's first activation already reports to the recorder.
        Page.Owner = &Owner;
        // The view's effects that the tests look at: the start state and the scale.
        Owner.Reaction = [this](const std::string& call) {
            if (call == "CommitPlanets")
                Scene.CommitPlanets();
            else if (call == "FitSystemScale")
                Scene.FitSystemScale();
        };
    }

    // The scene is loaded and the page shown, as the view does at start-up.
    void Open()
    {
        // The start state must match the planets before the page shows them. Otherwise the first
        // reset or Apply would compare against an empty start.
        Scene.CommitPlanets();
        OpenPage(Page, Owner);
    }

    void OpenWithSolarSystem()
    {
        // The two planets named Earth differ only by mass, 0.001 and 0.002. This lets tests tell
        // the page picks by row, not by name.
        Planets.Add(MakePlanet("Sun", 4.0, {0.0, 0.0, 0.0}));
        Planets.Add(MakePlanet("Earth", 0.001, {0.0, 4.0, 0.0}, {-1.0, 0.0, 0.0}));
        Planets.Add(MakePlanet("Earth", 0.002, {5.0, 0.0, 0.0}));
        Open();
    }

    // The view's tick: steps, then the page follows the live values.
    void Tick(int steps = 1)
    {
        // Only the first tick after a start or reset does this. The Refresh tells the page the
        // scene has left its start, which locks editing.
        if (Owner.AtStart) {
            Owner.AtStart = false;
            Page.Refresh();
        }
        for (int i = 0; i < steps; ++i)
            Engine.Step(Scene.SimulationSettings.Timestep);
        Page.RefreshLive();
    }

    // The view's reset.
    void ResetScene()
    {
        // Same order as the view: the planets go back first, then AtStart, then both refreshes.
        // Each refresh then shows the restored values.
        Scene.RestoreStartState();
        Owner.AtStart = true;
        Page.Refresh();
        Page.RefreshLive();
    }

    void Click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

    std::vector<QString> Entries(const QListWidget& list) const
    {
        std::vector<QString> texts;
        for (int i = 0; i < list.count(); ++i)
            texts.push_back(list.item(i)->text());
        return texts;
    }

    std::vector<QString> Entries(const QComboBox& list) const
    {
        std::vector<QString> texts;
        for (int i = 0; i < list.count(); ++i)
            texts.push_back(list.itemText(i));
        return texts;
    }

    // Controls that need both a selected planet and a scene at its start. Add, Apply, Highlight
    // and the list itself follow other rules, so they are left out.
    std::vector<QWidget*> EditingControls()
    {
        return {&Remove, &Name, &Mass, &Radius, &Position, &Velocity, &SelectColor, &OrbitList,
                &LightSource, &Locked, &Ringed};
    }
};

TEST_F(PlanetPageTest, ListsThePlanetsWithNothingSelected)
{
    OpenWithSolarSystem();
    EXPECT_EQ(Entries(PlanetList), (std::vector<QString>{"Sun", "Earth", "Earth"}));
    // Entry 0 is a placeholder, so the orbit entry for planet i is i + 1. ChooseEntry calls later
    // depend on this offset.
    EXPECT_EQ(Entries(OrbitList), (std::vector<QString>{"<select a planet to orbit>", "Sun", "Earth", "Earth"}));
    EXPECT_EQ(OrbitList.currentIndex(), 0);
    EXPECT_TRUE(PlanetList.selectedItems().isEmpty());
    EXPECT_EQ(Name.text(), "");
    EXPECT_EQ(Position.text(), "");
    EXPECT_TRUE(Add.isEnabled());
    EXPECT_FALSE(Apply.isEnabled());
    for (QWidget* control : EditingControls())
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    // Planets are told apart by their place, not their names.
    ClickRow(PlanetList, 2);
    EXPECT_EQ(Mass.text(), "0.002");
    ClickRow(PlanetList, 1);
    EXPECT_EQ(Mass.text(), "0.001");
}

TEST_F(PlanetPageTest, SelectingAPlanetShowsItsValues)
{
    Planets.Add(MakePlanet("Sun", 4.0, {0.0, 0.0, 0.0}));
    CPlanet moon = MakePlanet("Moon", 1234567.0, {1.5, -2.0, 0.0}, {0.0, 0.25, 1e-5});
    moon.Radius = 0.1;
    moon.Locked = true;
    moon.HasRings = true;
    Planets.Add(moon);
    Open();

    ClickRow(PlanetList, 1);
    EXPECT_EQ(Name.text(), "Moon");
    EXPECT_EQ(Mass.text(), "1234567");
    EXPECT_EQ(Radius.text(), "0.1");
    EXPECT_EQ(Position.text(), "1.5,-2,0");
    EXPECT_EQ(Velocity.text(), "0,0.25,1e-005");
    EXPECT_FALSE(LightSource.isChecked());
    EXPECT_TRUE(Locked.isChecked());
    EXPECT_TRUE(Ringed.isChecked());
    for (QWidget* control : EditingControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(Apply.isEnabled());
    // Selecting only redraws. The Highlight check is off, so the selection does not become the
    // highlighted planet.
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, -1); // not highlighted

    // A refresh keeps the selection.
    Page.Refresh();
    EXPECT_EQ(PlanetList.currentRow(), 1);
    EXPECT_EQ(Name.text(), "Moon");
}

// Every value shows with the digits it needs to read back as the same
// double, however long the text: rounding them moved planets on Apply.
TEST_F(PlanetPageTest, ValuesShowExactlyAndApplyingThemUnchangedChangesNothing)
{
    struct Case {
        CVector3 Vector;
        const char* Text;
    };
    const Case cases[] = {
        {{1.0, 2.0, 3.0}, "1,2,3"},
        {{-51878684696.16, -142535514753.70, 0.0}, "-51878684696.16,-142535514753.7,0"},
        {{0.1 + 0.2, 1.0 / 3.0, -0.0}, "0.30000000000000004,0.3333333333333333,-0"},
        {{-1.23457e-10, 2.5e+20, 1e-300}, "-1.23457e-010,2.5e+020,1e-300"},
        {{1.7976931348623157e308, 4.9e-324, 123456789.0}, "1.7976931348623157e+308,4.94066e-324,123456789"},
    };
    for (const Case& c : cases) {
        // The vector's y is the mass and its x is the radius, so scalar fields get extreme values
        // too.
        CPlanet planet = MakePlanet("p", c.Vector.y, c.Vector, c.Vector);
        planet.Radius = c.Vector.x;
        Planets.Add(planet);
    }
    Open();
    const CPlanetArray before = Planets;
    for (int row = 0; row < PlanetList.count(); ++row) {
        ClickRow(PlanetList, row);
        EXPECT_EQ(Position.text(), cases[row].Text) << row;
        EXPECT_EQ(Velocity.text(), cases[row].Text) << row;
        // Apply with untouched texts must give back the same doubles. Comparing exact texts also
        // tells -0 from 0, which == treats as equal.
        Click(Apply);
        const CPlanet& p = Planets[static_cast<std::size_t>(row)];
        const CPlanet& b = before[static_cast<std::size_t>(row)];
        EXPECT_EQ(FormatExactVector(p.GetPosition()), FormatExactVector(b.GetPosition())) << row;
        EXPECT_EQ(FormatExactVector(p.Velocity), FormatExactVector(b.Velocity)) << row;
        EXPECT_EQ(FormatExactDouble(p.Mass), FormatExactDouble(b.Mass)) << row;
        EXPECT_EQ(FormatExactDouble(p.Radius), FormatExactDouble(b.Radius)) << row;
    }
}

TEST_F(PlanetPageTest, ApplyWritesTheTextsIntoTheStartState)
{
    OpenWithSolarSystem();
    CPlanet& earth = Planets[1];
    // With the starting point, the history holds three points: start, (7,7,7) and the newest,
    // (0,4,0).
    earth.PositionHistory.Add({7.0, 7.0, 7.0});
    earth.PositionHistory.Add({0.0, 4.0, 0.0});
    Scene.CommitPlanets();
    ClickRow(PlanetList, 1);
    Owner.Calls.clear();

    TypeInto(Name, "Mars");
    TypeInto(Mass, "0.5");
    TypeInto(Radius, "0.2");
    TypeInto(Position, "(10, 0, 0)");
    TypeInto(Velocity, "0,1,0");
    ASSERT_TRUE(Apply.isEnabled());
    Click(Apply);

    EXPECT_EQ(earth.Name, "Mars");
    EXPECT_EQ(earth.Mass, 0.5);
    EXPECT_EQ(earth.Radius, 0.2);
    EXPECT_EQ(earth.GetPosition(), CVector3(10.0, 0.0, 0.0));
    EXPECT_EQ(earth.Velocity, CVector3(0.0, 1.0, 0.0));
    // Only the newest point of the history moves.
    ASSERT_EQ(earth.PositionHistory.GetSize(), 3u);
    EXPECT_EQ(earth.PositionHistory[1], CVector3(7.0, 7.0, 7.0));
    EXPECT_EQ(Scene.StartPlanets[1].Name, "Mars");
    // The scale is 5 drawing units over the farthest distance: 5 / 10 = 0.5. In the Add test a
    // planet at 5 gives 1.0.
    EXPECT_EQ(Scene.DrawingSettings.SolarSystemScale, 0.5); // farthest planet at 10

    // The commit comes before the fit and the redraws, so the scale is fitted to the new start
    // state.
    EXPECT_EQ(Owner.Calls, (Calls{"CommitPlanets", "FitSystemScale", "RedrawView", "RedrawView"}));
    EXPECT_EQ(Entries(PlanetList), (std::vector<QString>{"Sun", "Mars", "Earth"}));
    EXPECT_EQ(Entries(OrbitList)[2], "Mars");
    EXPECT_EQ(PlanetList.currentRow(), 1);
    EXPECT_EQ(Position.text(), "10,0,0");
    EXPECT_FALSE(Apply.isEnabled());
}

// The captions name the scene's units, and a value typed with another unit
// is converted into them.
TEST_F(PlanetPageTest, FieldsNameTheScenesUnitsAndConvertTypedOnes)
{
    // Set before opening, so the first build of the captions already names the astronomical units.
    Owner.UseUnits(EUnitSystem::Astronomical);
    OpenWithSolarSystem();
    const auto captions = [this] {
        QStringList texts;
        for (const QLabel* label : Page.findChildren<QLabel*>())
            if (label->text().startsWith("Mass") || label->text().startsWith("Velocity"))
                texts << label->text();
        return texts;
    };
    EXPECT_EQ(captions(), (QStringList{"Mass (M☉):", "Velocity (au/d):"}));
    ClickRow(PlanetList, 1);
    // 5.97e24 kg over the solar mass gives about 3.0e-6 solar masses. 149597870700 m is one au
    // exactly, so the x position below is exactly 1.0.
    TypeInto(Mass, "5.97e24 kg");
    TypeInto(Position, "149597870700 m, 0, 0");
    // 29.78 km/s × 86400 s/d over 1.496e8 km/au gives about 0.0172 au/d.
    TypeInto(Velocity, "(0, 29.78, 0) km/s");
    Click(Apply);
    EXPECT_EQ(Hint.text(), "");
    EXPECT_NEAR(Planets[1].Mass, 3.0024e-6, 1e-9);
    EXPECT_EQ(Planets[1].GetPosition(), CVector3(1.0, 0.0, 0.0));
    EXPECT_NEAR(Planets[1].Velocity.y, 0.0172, 1e-4); // the Earth's speed in au a day
    // After Apply, the field shows the stored value in exact form, not the text typed with units.
    EXPECT_EQ(Velocity.text(), QString::fromStdString(FormatExactVector(Planets[1].Velocity)));

    Owner.UseUnits(EUnitSystem::Dimensionless);
    // The captions are rebuilt on Refresh. Without units they carry no bracket.
    Page.Refresh();
    EXPECT_EQ(captions(), (QStringList{"Mass:", "Velocity:"}));
}

TEST_F(PlanetPageTest, LineBreaksPastedIntoTheNameBecomeSpaces)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 0);
    PasteInto(Name, "New\r\nSun\tI");
    Click(Apply);
    // Carriage return and line feed each turn into one space, so two spaces stand between the
    // words. The tab is kept as typed.
    EXPECT_EQ(Planets[0].Name, "New  Sun\tI");
}

// A field that does not read keeps the whole planet as it was, and Apply
// says which field it refuses (an unreadable mass used to become 0).
TEST_F(PlanetPageTest, AFieldThatDoesNotReadRefusesTheApplyAndIsNamed)
{
    struct Case {
        const char* Mass;
        const char* Position;
        const char* Velocity;
        const char* Hint;
    };
    // inf, nan and the overflowing 1e999 are refused like text. The last case breaks two fields,
    // and the hint names both in field order.
    const Case cases[] = {
        {"abc", "1,2,3", "4,5,6", "Not applied: Mass is not a number."},
        {"5 au", "1,2,3", "4,5,6", "Not applied: Mass: \"au\" is not a mass."},
        {"2", "(1,2,3) m/s", "4,5,6", "Not applied: Position: \"m/s\" is not a length."},
        {"2", "1,2,3", "4 km/s,5 kg,6", "Not applied: Velocity: \"kg\" is not a velocity."},
        {"inf", "1,2,3", "4,5,6", "Not applied: Mass is not a number."},
        {"2", "1,2", "4,5,6", "Not applied: Position is not three numbers x,y,z."},
        {"2", "1,,2,3", "4,5,6", "Not applied: Position is not three numbers x,y,z."},
        {"2", "1e999,0,0", "4,5,6", "Not applied: Position is not three numbers x,y,z."},
        {"", "1,2,3", "nan,0,0", "Not applied: Mass is not a number. Velocity is not three numbers x,y,z."},
    };
    OpenWithSolarSystem();
    ClickRow(PlanetList, 1);
    const CPlanetArray before = Planets;
    for (const Case& c : cases) {
        Owner.Calls.clear();
        TypeInto(Mass, c.Mass);
        TypeInto(Radius, "0.5");
        TypeInto(Position, c.Position);
        TypeInto(Velocity, c.Velocity);
        // Name and Radius are typed valid each time, to show that one bad field keeps every field,
        // valid ones included, out of the planet.
        TypeInto(Name, "Mars");
        ASSERT_TRUE(Apply.isEnabled());
        Click(Apply);
        EXPECT_EQ(Hint.text(), c.Hint) << c.Mass << " " << c.Position << " " << c.Velocity;
        // No commit, fit or redraw runs for a refused Apply.
        EXPECT_TRUE(Owner.Calls.empty());
        EXPECT_EQ(Planets[1].Name, "Earth");
        EXPECT_EQ(Planets[1].Radius, before[1].Radius);
        EXPECT_EQ(Planets[1].Mass, before[1].Mass);
        EXPECT_EQ(Planets[1].GetPosition(), before[1].GetPosition());
        EXPECT_EQ(Planets[1].Velocity, before[1].Velocity);
        EXPECT_TRUE(Apply.isEnabled()); // for once the field is mended
        EXPECT_EQ(Mass.text(), c.Mass); // the typed texts stay
    }
    // Spaces around a number and brackets around a vector still read, and the fix goes through on
    // the same planet.
    TypeInto(Mass, " 3 ");
    TypeInto(Position, "(1, 2, 3)");
    TypeInto(Velocity, "4,5,6");
    Click(Apply);
    EXPECT_EQ(Planets[1].Mass, 3.0);
    EXPECT_EQ(Planets[1].Radius, 0.5);
    EXPECT_EQ(Planets[1].GetPosition(), CVector3(1, 2, 3));
    EXPECT_EQ(Planets[1].Name, "Mars");
    EXPECT_EQ(Hint.text(), "");
}

// Typing frames a field red at once and names it in the hint line; the
// frame goes when the text reads again.
TEST_F(PlanetPageTest, TypingMarksAFieldThatDoesNotRead)
{
    struct Case {
        QLineEdit* Edit;
        const char* Text;
        const char* Problem;
    };
    OpenWithSolarSystem();
    ClickRow(PlanetList, 0);
    const Case cases[] = {
        {&Mass, "5", ""},
        {&Mass, "kg", "Mass is not a number."},
        {&Mass, "5", ""},
        {&Radius, "", "Radius is not a number."},
        {&Radius, "-1e-3", ""},
        {&Position, "1,2", "Position is not three numbers x,y,z."},
        {&Position, "( 1, 2 ,3 )", ""},
        {&Velocity, "a,b,c", "Velocity is not three numbers x,y,z."},
        {&Velocity, "1,2,3", ""},
    };
    for (const Case& c : cases) {
        TypeInto(*c.Edit, c.Text);
        // The dynamic_cast would throw if the edit were not a CNumberEdit, so this also checks the
        // type of the page's fields.
        const auto& field = dynamic_cast<const CNumberEdit&>(*c.Edit);
        EXPECT_EQ(field.Problem(), c.Problem) << c.Text;
        EXPECT_EQ(Hint.text(), c.Problem) << c.Text;
        // A field that does not read still leaves Apply enabled. The refusal comes at Apply, with
        // its message.
        EXPECT_TRUE(Apply.isEnabled());
    }
}

TEST_F(PlanetPageTest, AddAppendsAnUnselectedPlanetAtTheOrigin)
{
    Open();
    Click(Add);
    ASSERT_EQ(Planets.GetSize(), 1u);
    EXPECT_EQ(Planets[0].Name, "planet");
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(Planets[0].GetPosition(), CVector3());
    EXPECT_EQ(Scene.StartPlanets.GetSize(), 1u);
    // The first redraw is the append itself; the commit, fit and second redraw follow.
    EXPECT_EQ(Owner.Calls, (Calls{"RedrawView", "CommitPlanets", "FitSystemScale", "RedrawView"}));
    EXPECT_EQ(Entries(PlanetList), std::vector<QString>{"planet"});
    EXPECT_TRUE(PlanetList.selectedItems().isEmpty());
    EXPECT_EQ(Scene.DrawingSettings.SolarSystemScale, 1.0); // only a planet at the origin

    // Put it at (3, 4, 0): the scale fits it at 5 drawing units.
    Scene.DrawingSettings.SolarSystemScale = 2.0;
    ClickRow(PlanetList, 0);
    TypeInto(Position, "3,4,0");
    Click(Apply);
    EXPECT_EQ(Scene.DrawingSettings.SolarSystemScale, 1.0);
}

TEST_F(PlanetPageTest, RemoveKeepsTheIndexOrFallsBackToTheFirstPlanet)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 1);
    Click(Remove);
    EXPECT_EQ(Entries(PlanetList), (std::vector<QString>{"Sun", "Earth"}));
    // The planet that moved up from row 2 now fills row 1, so the same row shows a different
    // planet.
    EXPECT_EQ(Planets[1].Mass, 0.002);
    EXPECT_EQ(PlanetList.currentRow(), 1);
    EXPECT_EQ(Mass.text(), "0.002");
    EXPECT_EQ(Scene.StartPlanets.GetSize(), 2u);
    // The Sun at the origin and Earth at 5 remain, so the scale is 5 / 5 = 1.0.
    EXPECT_EQ(Scene.DrawingSettings.SolarSystemScale, 1.0);

    // Row 1 is gone and no row takes its place, so the selection falls back to row 0.
    Click(Remove); // the last one: the first planet is selected next
    EXPECT_EQ(PlanetList.currentRow(), 0);
    EXPECT_EQ(Name.text(), "Sun");

    Click(Remove); // none left: nothing to edit
    EXPECT_EQ(PlanetList.count(), 0);
    EXPECT_TRUE(Planets.IsEmpty());
    EXPECT_EQ(Name.text(), "");
    EXPECT_TRUE(Add.isEnabled());
    for (QWidget* control : EditingControls())
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(PlanetPageTest, FlagsTakeEffectAtOnceAndSurviveAReset)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 2);
    Owner.Calls.clear();
    Click(Locked);
    EXPECT_TRUE(Planets[2].Locked);
    // Flags need no Apply: each click commits the start state at once, which is why they survive
    // the reset below.
    EXPECT_EQ(Owner.Calls, (Calls{"CommitPlanets", "RedrawView"}));
    Click(LightSource);
    Click(Ringed);
    EXPECT_TRUE(Planets[2].LightSource);
    EXPECT_TRUE(Planets[2].HasRings);
    Click(Ringed);
    EXPECT_FALSE(Planets[2].HasRings);
    EXPECT_FALSE(Planets[1].Locked);

    Tick(5);
    // The Sun pulls it through five steps, so an unchanged position shows the lock held.
    EXPECT_EQ(Planets[2].GetPosition(), CVector3(5.0, 0.0, 0.0)); // locked: it stayed
    ResetScene();
    EXPECT_TRUE(Planets[2].Locked);
    EXPECT_TRUE(Planets[2].LightSource);
    EXPECT_TRUE(Locked.isChecked());
}

TEST_F(PlanetPageTest, HighlightMarksTheSelectedPlanet)
{
    OpenWithSolarSystem();
    // The check can turn on without a selection, but there is no planet to mark yet. Only a redraw
    // follows.
    Click(Highlight); // nothing selected yet
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, -1);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
    ClickRow(PlanetList, 2);
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, 2);
    ClickRow(PlanetList, 0);
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, 0);
    Click(Highlight);
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, -1);
    Click(Highlight);
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, 0);

    // The highlight is the page's choice: a planet without selection keeps it.
    PlanetList.clearSelection();
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, -1);
    EXPECT_TRUE(Highlight.isChecked());
}

TEST_F(PlanetPageTest, OrbitListPutsTheVelocityOfACircularOrbit)
{
    OpenWithSolarSystem();
    Planets[1].Velocity = CVector3(9.0, 9.0, 9.0);
    ClickRow(PlanetList, 1);
    // The expected -1,0,0 is a speed of 1 for mass 4 at distance 4, at right angles to the radius
    // (0,4,0).
    ChooseEntry(OrbitList, 1); // around the Sun: mass 4 at distance 4
    EXPECT_EQ(Velocity.text(), "-1,0,0");
    // The edit is disabled while an orbit is chosen, so the computed velocity cannot be typed
    // over.
    EXPECT_FALSE(Velocity.isEnabled());
    EXPECT_TRUE(Apply.isEnabled());
    EXPECT_EQ(Planets[1].Velocity, CVector3(9.0, 9.0, 9.0)); // only with Apply

    ChooseEntry(OrbitList, 2); // itself
    EXPECT_EQ(Velocity.text(), "0,0,0");
    ChooseEntry(OrbitList, 0);
    EXPECT_TRUE(Velocity.isEnabled());

    ChooseEntry(OrbitList, 1);
    Click(Apply);
    EXPECT_EQ(Planets[1].Velocity, CVector3(-1.0, 0.0, 0.0));
    // After Apply the list goes back to its placeholder, so the next Apply does not recompute the
    // velocity.
    EXPECT_EQ(OrbitList.currentIndex(), 0);
    EXPECT_TRUE(Velocity.isEnabled());
}

TEST_F(PlanetPageTest, EditingIsLockedAfterTheFirstTick)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 1);
    Tick();
    EXPECT_FALSE(Add.isEnabled());
    for (QWidget* control : EditingControls())
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Browsing and highlighting stay open while the scene runs. Only edits to the start state
    // lock.
    EXPECT_TRUE(PlanetList.isEnabled());
    EXPECT_TRUE(Highlight.isEnabled());

    ResetScene();
    EXPECT_TRUE(Add.isEnabled());
    for (QWidget* control : EditingControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    // Reset shows the start state again, not the position after the tick.
    EXPECT_EQ(Position.text(), "0,4,0");
}

TEST_F(PlanetPageTest, TicksShowTheLiveValuesAndApplyCanTakeThem)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 1);
    Tick(10);
    const CVector3 live = Planets[1].GetPosition();
    // The fields follow the planet's live state in the same exact form that Apply reads back.
    EXPECT_EQ(Position.text().toStdString(), FormatExactVector(live));
    EXPECT_EQ(Velocity.text().toStdString(), FormatExactVector(Planets[1].Velocity));
    EXPECT_NE(live, Scene.StartPlanets[1].GetPosition());

    // The changed texts enable Apply, which makes the shown values the start state.
    ASSERT_TRUE(Apply.isEnabled());
    Click(Apply);
    EXPECT_EQ(Scene.StartPlanets[1].GetPosition(), live);
}

TEST_F(PlanetPageTest, TicksRebuildTheListAfterAMerge)
{
    Planets.Add(MakePlanet("A", 1.0, {0.0, 0.0, 0.0}));
    Planets.Add(MakePlanet("B", 1.0, {0.5, 0.0, 0.0}));
    Planets.Add(MakePlanet("C", 1.0, {10.0, 0.0, 0.0}));
    // Radii of 1 at centres 0.5 apart overlap from the first step. With inelastic collisions, A
    // and B merge on that tick.
    Planets[0].Radius = 1.0;
    Planets[1].Radius = 1.0;
    Scene.SimulationSettings.CollisionType = ECollisionType::Inelastic;
    Open();
    ClickRow(PlanetList, 2);

    Tick(); // A and B merge into one planet appended after C
    ASSERT_EQ(Planets.GetSize(), 2u);
    EXPECT_EQ(Entries(PlanetList), (std::vector<QString>{"C", "Collided Planet"}));
    EXPECT_EQ(Entries(OrbitList).size(), 3u);
    // The selected index 2 no longer exists after the merge, so the page falls back to row 0.
    EXPECT_EQ(PlanetList.currentRow(), 0); // index 2 is gone: the first planet
    EXPECT_EQ(Name.text(), "C");
}

TEST_F(PlanetPageTest, ListIsRebuiltAfterAMergeEvenWithoutSelection)
{
    Planets.Add(MakePlanet("A", 1.0, {0.0, 0.0, 0.0}));
    Planets.Add(MakePlanet("B", 1.0, {0.5, 0.0, 0.0}));
    Planets[0].Radius = 1.0;
    Planets[1].Radius = 1.0;
    Scene.SimulationSettings.CollisionType = ECollisionType::Inelastic;
    Open();

    Tick();
    EXPECT_EQ(Entries(PlanetList), std::vector<QString>{"Collided Planet"});
    EXPECT_TRUE(PlanetList.selectedItems().isEmpty());
    EXPECT_EQ(Name.text(), "");
}

TEST_F(PlanetPageTest, RefreshLiveWaitsForTheFirstActivation)
{
    Planets.Add(MakePlanet("A", 1.0, {}));
    // The page was never activated, so live refreshes build nothing and call nothing.
    Page.RefreshLive();
    EXPECT_EQ(PlanetList.count(), 0);
    EXPECT_TRUE(Owner.Calls.empty());
}

TEST_F(PlanetPageTest, ColourDialogStartsAtThePlanetColourAndAppliesAChange)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 0);
    Owner.Calls.clear();

    QColor start;
    // The dialog is modal. The action is queued before the click and runs inside the dialog's
    // loop.
    WhenDialogOpens<QColorDialog>([&start](QColorDialog& dialog) {
        start = dialog.currentColor();
        dialog.setCurrentColor(QColor(255, 0, 128));
        dialog.accept();
    });
    Click(SelectColor);
    EXPECT_EQ(start, QColor(0, 255, 0)); // the default green
    CMaterial expected;
    // The expected material is built from the colour reference that the page's chosen colour
    // gives.
    expected.SetFromColorRef(0x8000FF);
    EXPECT_TRUE(Planets[0].Color.IsEqual(expected));
    EXPECT_TRUE(Scene.StartPlanets[0].Color.IsEqual(expected));
    EXPECT_EQ(Owner.Calls, (Calls{"CommitPlanets", "RedrawView"}));

    // Cancel, or the same colour again, changes nothing.
    Owner.Calls.clear();
    // Rejecting the dialog leaves the planet's colour as it was, whatever colour was picked.
    WhenDialogOpens<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::blue);
        dialog.reject();
    });
    Click(SelectColor);
    // Accepting the colour the planet already has is not a change. No commit or redraw follows.
    WhenDialogOpens<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(255, 0, 128));
        dialog.accept();
    });
    Click(SelectColor);
    EXPECT_TRUE(Planets[0].Color.IsEqual(expected));
    EXPECT_TRUE(Owner.Calls.empty());
}

// Every user action that changes the scene reports one change, after the
// planets are committed; selecting and refreshing report nothing but the
// highlight.
TEST_F(PlanetPageTest, ActionsReportTheirChangeOnce)
{
    OpenWithSolarSystem();
    const auto reported = [this] {
        std::vector<std::string> names;
        for (const CRecordingOwner::CChange& change : Owner.Changes) {
            names.push_back(change.What);
            // All the page's changes report gesture 0.
            EXPECT_EQ(change.Gesture, 0);
        }
        Owner.Changes.clear();
        return names;
    };
    Page.Refresh();
    EXPECT_TRUE(reported().empty());
    Click(Add);
    EXPECT_EQ(reported(), std::vector<std::string>{"Add Planet"});
    ClickRow(PlanetList, 1);
    // Selecting a planet reports only the highlight. Every other action below reports one change
    // after its commit.
    EXPECT_EQ(reported(), std::vector<std::string>{"Highlight"});
    TypeInto(Mass, "2");
    Click(Apply);
    EXPECT_EQ(reported(), std::vector<std::string>{"Apply Planet"});
    Click(Locked);
    EXPECT_EQ(reported(), std::vector<std::string>{"Change Planet"});
    Click(Highlight);
    EXPECT_EQ(reported(), std::vector<std::string>{"Highlight"});
    Click(Remove);
    EXPECT_EQ(reported(), std::vector<std::string>{"Remove Planet"});
}

// The highlight check follows the record when the page is refreshed (after
// an undo, or for a scene that highlights a planet).
TEST_F(PlanetPageTest, RefreshShowsTheRecordsHighlight)
{
    OpenWithSolarSystem();
    // Written as an undo would write it, behind the page's back. Refresh must then select the row
    // and check the box.
    Scene.DrawingSettings.SelectedPlanet = 2;
    Page.Refresh();
    EXPECT_TRUE(Highlight.isChecked());
    EXPECT_EQ(PlanetList.currentRow(), 2);
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, 2);

    Scene.DrawingSettings.SelectedPlanet = -1;
    Page.Refresh();
    EXPECT_FALSE(Highlight.isChecked());
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, -1);
}

TEST_F(PlanetPageTest, HintSaysWhatHappenedAndWhyEditingIsUnavailable)
{
    Open();
    // Each state of the page has its own hint: no planets, a new planet, nothing selected, a
    // planet selected, and a scene run past its start.
    EXPECT_EQ(Hint.text(), "There are no planets yet: Add creates one.");
    Click(Add);
    EXPECT_EQ(Hint.text(), "The new planet is the last entry of the list; it has no mass or size until you edit it.");
    Click(Add);
    ClickRow(PlanetList, 1);
    EXPECT_EQ(Hint.text(), "");
    PlanetList.clearSelection();
    Page.Refresh();
    EXPECT_EQ(Hint.text(), "Select a planet in the list to edit it.");

    Tick();
    // After the first tick the hint shows why the fields are locked, even though no row is
    // selected.
    EXPECT_EQ(Hint.text(), "The scene has run on from its start: Reset (R) makes the planets editable again.");
    ResetScene();
    EXPECT_EQ(Hint.text(), "Select a planet in the list to edit it.");
}

// One orbit-hint case: the gravity constant, the Sun's mass and the Moon's place, with an optional
// unapplied position text, the orbit entry to choose, and the hint expected.
struct COrbitHintCase {
    const char* Name;
    double G;
    double SunMass;
    CVector3 MoonPosition;
    const char* TypedPosition; // typed over the Moon's position, not applied
    int OrbitEntry;            // 1 the Sun, 2 the Moon itself
    const char* Hint;
};

// Failure messages and test listings print only the case name, not the whole case.
void PrintTo(const COrbitHintCase& c, std::ostream* out)
{
    *out << c.Name;
}

class OrbitHintTest : public PlanetPageTest, public ::testing::WithParamInterface<COrbitHintCase>
{
};

// Choosing a planet to orbit says why there is no orbit, or that there is one.
TEST_P(OrbitHintTest, ExplainsTheVelocityShown)
{
    const COrbitHintCase& c = GetParam();
    Scene.SimulationSettings.G = c.G;
    Planets.Add(MakePlanet("Sun", c.SunMass, {0.0, 0.0, 0.0}));
    Planets.Add(MakePlanet("Moon", 1.0, c.MoonPosition));
    Open();
    ClickRow(PlanetList, 1);
    // The typed text is left unapplied. The hint must then judge by the stored position, as the
    // TypedPositionNotApplied case shows.
    if (c.TypedPosition)
        TypeInto(Position, c.TypedPosition);
    ChooseEntry(OrbitList, c.OrbitEntry);
    EXPECT_EQ(Hint.text(), c.Hint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrbitHintTest,
    ::testing::Values(
        COrbitHintCase{"Orbit", 1.0, 4.0, {0.0, 4.0, 0.0}, nullptr, 1,
                       "The velocity of a circular orbit around Sun is shown; Apply sets it."},
        COrbitHintCase{"Itself", 1.0, 4.0, {0.0, 4.0, 0.0}, nullptr, 2,
                       "A planet cannot orbit itself: choose another planet to orbit."},
        COrbitHintCase{"TypedPositionNotApplied", 1.0, 4.0, {0.0, 0.0, 0.0}, "4,0,0", 1,
                       "Moon is still at Sun's position: Apply the typed position first."},
        COrbitHintCase{"SamePosition", 1.0, 4.0, {0.0, 0.0, 0.0}, nullptr, 1,
                       "Moon and Sun are at the same position: there is no orbit."},
        COrbitHintCase{"MasslessCentre", 1.0, 0.0, {0.0, 4.0, 0.0}, nullptr, 1,
                       "Sun has no mass: there is nothing to orbit."},
        COrbitHintCase{"NegativeG", -1.0, 4.0, {0.0, 4.0, 0.0}, nullptr, 1,
                       "Sun attracts nothing (G times its mass is not positive)."},
        COrbitHintCase{"AboveTheCentre", 1.0, 4.0, {0.0, 0.0, 4.0}, nullptr, 1,
                       "Moon is straight above or below Sun: an orbit needs them apart in x or y."}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
