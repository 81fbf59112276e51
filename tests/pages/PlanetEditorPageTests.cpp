#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/LiveScene.h"
#include "doc/ValueText.h"
#include "pages/PlanetEditorPage.h"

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

CPlanet MakePlanet(const std::string& name, double mass, const CVector3& position, const CVector3& velocity = {})
{
    CPlanet planet;
    planet.Name = name;
    planet.Mass = mass;
    planet.SetPosition(position);
    planet.Velocity = velocity;
    return planet;
}

class PlanetPageTest : public ::testing::Test
{
protected:
    CLiveScene Scene;
    CPlanetArray& Planets = Scene.Planets;
    CRecordingOwner Owner;
    CPlanetEditorPage Page{Scene.Planets, Scene.DrawingSettings, Scene.Simulation};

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
        Scene.CommitPlanets();
        OpenPage(Page, Owner);
    }

    void OpenWithSolarSystem()
    {
        Planets.Add(MakePlanet("Sun", 4.0, {0.0, 0.0, 0.0}));
        Planets.Add(MakePlanet("Earth", 0.001, {0.0, 4.0, 0.0}, {-1.0, 0.0, 0.0}));
        Planets.Add(MakePlanet("Earth", 0.002, {5.0, 0.0, 0.0}));
        Open();
    }

    // The view's tick: steps, then the page follows the live values.
    void Tick(int steps = 1)
    {
        if (Owner.AtStart) {
            Owner.AtStart = false;
            Page.Refresh();
        }
        for (int i = 0; i < steps; ++i)
            Scene.Simulation.Step(Scene.SimulationSettings.Timestep);
        Page.RefreshLive();
    }

    // The view's reset.
    void ResetScene()
    {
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
    EXPECT_EQ(Mass.text(), "1.23457e+006");
    EXPECT_EQ(Radius.text(), "0.1");
    EXPECT_EQ(Position.text(), "1.5,-2,0");
    EXPECT_EQ(Velocity.text(), "0,0.25,1e-005");
    EXPECT_FALSE(LightSource.isChecked());
    EXPECT_TRUE(Locked.isChecked());
    EXPECT_TRUE(Ringed.isChecked());
    for (QWidget* control : EditingControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(Apply.isEnabled());
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
    EXPECT_EQ(Scene.DrawingSettings.SelectedPlanet, -1); // not highlighted

    // A refresh keeps the selection.
    Page.Refresh();
    EXPECT_EQ(PlanetList.currentRow(), 1);
    EXPECT_EQ(Name.text(), "Moon");
}

TEST_F(PlanetPageTest, LongVectorsAreShownWithTwoDigits)
{
    struct Case {
        CVector3 Vector;
        const char* Text;
    };
    const Case cases[] = {
        {{1.0, 2.0, 3.0}, "1,2,3"},
        {{-1234.56, 0.000123456, 98765.4}, "-1.2e+003,0.00012,9.9e+004"},
        {{-1.23457e-10, 2.5e+20, -3.5}, "-1.2e-010,2.5e+020,-3.5"},
        {{-123.456, -234.567, -345.678}, "-1.2e+002,-2.3e+002,-3.5e+002"},
        {{-12345.6, -23456.7, -34567.8}, "-1.2e+004,-2.3e+004,-3.5e+004"},
        {{-1234.56, -2345.67, -3456.7}, "-1234.56,-2345.67,-3456.7"}, // exactly 25 characters
    };
    for (const Case& c : cases)
        Planets.Add(MakePlanet("p", 1.0, c.Vector, c.Vector));
    Open();
    for (int row = 0; row < PlanetList.count(); ++row) {
        ClickRow(PlanetList, row);
        EXPECT_EQ(Position.text(), cases[row].Text) << row;
        EXPECT_EQ(Velocity.text(), cases[row].Text) << row;
    }
}

TEST_F(PlanetPageTest, ApplyWritesTheTextsIntoTheStartState)
{
    OpenWithSolarSystem();
    CPlanet& earth = Planets[1];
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
    EXPECT_EQ(Scene.DrawingSettings.SolarSystemScale, 0.5); // farthest planet at 10

    EXPECT_EQ(Owner.Calls, (Calls{"CommitPlanets", "FitSystemScale", "RedrawView", "RedrawView"}));
    EXPECT_EQ(Entries(PlanetList), (std::vector<QString>{"Sun", "Mars", "Earth"}));
    EXPECT_EQ(Entries(OrbitList)[2], "Mars");
    EXPECT_EQ(PlanetList.currentRow(), 1);
    EXPECT_EQ(Position.text(), "10,0,0");
    EXPECT_FALSE(Apply.isEnabled());
}

TEST_F(PlanetPageTest, LineBreaksPastedIntoTheNameBecomeSpaces)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 0);
    PasteInto(Name, "New\r\nSun\tI");
    Click(Apply);
    EXPECT_EQ(Planets[0].Name, "New  Sun\tI");
}

TEST_F(PlanetPageTest, UnreadableTextsFallBackOnApply)
{
    struct Case {
        const char* Mass;
        const char* Position;
        const char* Velocity;
        double ExpectedMass;
        CVector3 ExpectedPosition;
        CVector3 ExpectedVelocity;
    };
    const Case cases[] = {
        {"abc", "1,2,3", "4,5,6", 0.0, {1, 2, 3}, {4, 5, 6}},
        {"2", "1,2", "4,5,6", 2.0, {}, {}},          // no position: no velocity either
        {"2", "1,2,3", "4,5,x", 2.0, {1, 2, 3}, {}},
        {"2", "1,,2,3", "((4,5,6))", 2.0, {1, 2, 3}, {4, 5, 6}},
        {"inf", "1e999,0,0", "4,5,6", 0.0, {}, {}},  // infinities do not read
        {"2", "1,2,3", "nan,0,0", 2.0, {1, 2, 3}, {}},
    };
    OpenWithSolarSystem();
    ClickRow(PlanetList, 0);
    for (const Case& c : cases) {
        TypeInto(Mass, c.Mass);
        TypeInto(Position, c.Position);
        TypeInto(Velocity, c.Velocity);
        TypeInto(Name, "Sun"); // a valid change enables Apply whatever the others hold
        Click(Apply);
        EXPECT_EQ(Planets[0].Mass, c.ExpectedMass) << c.Mass;
        EXPECT_EQ(Planets[0].GetPosition(), c.ExpectedPosition) << c.Position;
        EXPECT_EQ(Planets[0].Velocity, c.ExpectedVelocity) << c.Velocity;
    }
}

TEST_F(PlanetPageTest, ApplyIsEnabledOnlyByTextsThatRead)
{
    struct Case {
        QLineEdit* Edit;
        const char* Text;
        bool Reads;
    };
    OpenWithSolarSystem();
    ClickRow(PlanetList, 0);
    const Case cases[] = {
        {&Mass, "5", true},         {&Mass, "5kg", true},       {&Mass, "kg", false},
        {&Radius, "", false},       {&Radius, "-1e-3", true},   {&Radius, "nan", false},
        {&Position, "1,2,3", true}, {&Position, "1,2", false},  {&Position, "1,2,3,4", false},
        {&Velocity, "(1,2,3)", true}, {&Velocity, "a,b,c", false}, {&Velocity, "inf,0,0", false},
        {&Name, "", true},
    };
    for (const Case& c : cases) {
        TypeInto(*c.Edit, c.Text);
        EXPECT_EQ(Apply.isEnabled(), c.Reads) << c.Edit->objectName().toStdString() << " '" << c.Text << "'";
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
    EXPECT_EQ(Planets[1].Mass, 0.002);
    EXPECT_EQ(PlanetList.currentRow(), 1);
    EXPECT_EQ(Mass.text(), "0.002");
    EXPECT_EQ(Scene.StartPlanets.GetSize(), 2u);
    EXPECT_EQ(Scene.DrawingSettings.SolarSystemScale, 1.0);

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
    EXPECT_EQ(Owner.Calls, (Calls{"CommitPlanets", "RedrawView"}));
    Click(LightSource);
    Click(Ringed);
    EXPECT_TRUE(Planets[2].LightSource);
    EXPECT_TRUE(Planets[2].HasRings);
    Click(Ringed);
    EXPECT_FALSE(Planets[2].HasRings);
    EXPECT_FALSE(Planets[1].Locked);

    Tick(5);
    EXPECT_EQ(Planets[2].GetPosition(), CVector3(5.0, 0.0, 0.0)); // locked: it stayed
    ResetScene();
    EXPECT_TRUE(Planets[2].Locked);
    EXPECT_TRUE(Planets[2].LightSource);
    EXPECT_TRUE(Locked.isChecked());
}

TEST_F(PlanetPageTest, HighlightMarksTheSelectedPlanet)
{
    OpenWithSolarSystem();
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
    ChooseEntry(OrbitList, 1); // around the Sun: mass 4 at distance 4
    EXPECT_EQ(Velocity.text(), "-1,0,0");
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
    EXPECT_TRUE(PlanetList.isEnabled());
    EXPECT_TRUE(Highlight.isEnabled());

    ResetScene();
    EXPECT_TRUE(Add.isEnabled());
    for (QWidget* control : EditingControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(Position.text(), "0,4,0");
}

TEST_F(PlanetPageTest, TicksShowTheLiveValuesAndApplyCanTakeThem)
{
    OpenWithSolarSystem();
    ClickRow(PlanetList, 1);
    Tick(10);
    const CVector3 live = Planets[1].GetPosition();
    EXPECT_EQ(Position.text().toStdString(), FormatVector(live));
    EXPECT_EQ(Velocity.text().toStdString(), FormatVector(Planets[1].Velocity));
    EXPECT_NE(live, Scene.StartPlanets[1].GetPosition());

    // The changed texts enable Apply, which makes the shown values the start state.
    ASSERT_TRUE(Apply.isEnabled());
    Click(Apply);
    CVector3 shown;
    ASSERT_TRUE(ParseVector(FormatVector(live), shown));
    EXPECT_EQ(Scene.StartPlanets[1].GetPosition(), shown);
}

TEST_F(PlanetPageTest, TicksRebuildTheListAfterAMerge)
{
    Planets.Add(MakePlanet("A", 1.0, {0.0, 0.0, 0.0}));
    Planets.Add(MakePlanet("B", 1.0, {0.5, 0.0, 0.0}));
    Planets.Add(MakePlanet("C", 1.0, {10.0, 0.0, 0.0}));
    Planets[0].Radius = 1.0;
    Planets[1].Radius = 1.0;
    Scene.SimulationSettings.CollisionType = ECollisionType::Inelastic;
    Open();
    ClickRow(PlanetList, 2);

    Tick(); // A and B merge into one planet appended after C
    ASSERT_EQ(Planets.GetSize(), 2u);
    EXPECT_EQ(Entries(PlanetList), (std::vector<QString>{"C", "Collided Planet"}));
    EXPECT_EQ(Entries(OrbitList).size(), 3u);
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
    WhenColorDialogOpens([&start](QColorDialog& dialog) {
        start = dialog.currentColor();
        dialog.setCurrentColor(QColor(255, 0, 128));
        dialog.accept();
    });
    Click(SelectColor);
    EXPECT_EQ(start, QColor(0, 255, 0)); // the default green
    CMaterial expected;
    expected.SetFromColorRef(0x8000FF);
    EXPECT_TRUE(Planets[0].Color.IsEqual(expected));
    EXPECT_TRUE(Scene.StartPlanets[0].Color.IsEqual(expected));
    EXPECT_EQ(Owner.Calls, (Calls{"CommitPlanets", "RedrawView"}));

    // Cancel, or the same colour again, changes nothing.
    Owner.Calls.clear();
    WhenColorDialogOpens([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::blue);
        dialog.reject();
    });
    Click(SelectColor);
    WhenColorDialogOpens([](QColorDialog& dialog) {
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
    EXPECT_EQ(Hint.text(), "The scene has run on from its start: Reset (R) makes the planets editable again.");
    ResetScene();
    EXPECT_EQ(Hint.text(), "Select a planet in the list to edit it.");
}

struct COrbitHintCase {
    const char* Name;
    double G;
    double SunMass;
    CVector3 MoonPosition;
    const char* TypedPosition; // typed over the Moon's position, not applied
    int OrbitEntry;            // 1 the Sun, 2 the Moon itself
    const char* Hint;
};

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
