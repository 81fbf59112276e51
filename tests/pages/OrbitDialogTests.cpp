// "Orbit...": the dialog opens with the planet's orbit, puts it on the typed
// one with the central planet's recoil, and names what it cannot take.
#include "PageTestInput.h"
#include "RecordingOwner.h"
#include "SimTestSupport.h"

#include "doc/ShownScene.h"
#include "doc/NumberReader.h"
#include "pages/OrbitDialog.h"
#include "pages/PlanetEditorPage.h"
#include "sim/OrbitPlacement.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test builds its own three-planet array. The dialog reads the array, and this file's checks
// show that accepting only fills Elements(); the page then moves the planet.
class OrbitDialogTest : public ::testing::Test
{
protected:
    CPlanetArray Planets;
    CNumberReader Reader;

    void SetUp() override
    {
        // Index 0, the planet the dialogs edit, starts 3 from the Sun with speed 1. Mass 0.01
        // makes the pair's summed mass 4.01.
        Planets.Add(MakePlanet("Moon", 0.01, 0.1, {3, 0, 0}, {0, 1, 0}));
        Planets.Add(MakePlanet("Sun", 4.0, 0.1, {0, 0, 0}));
        // The Comet is the lightest candidate centre, so the heaviest-centre choice must pass it
        // over.
        Planets.Add(MakePlanet("Comet", 0.001, 0.1, {0, 9, 0}));
    }

    // Types over the named edit with real key events, so the dialog's own text handling runs as it
    // does for a user.
    static void Type(COrbitDialog& dialog, const char* field, const QString& text)
    {
        TypeInto(Control<QLineEdit>(dialog, field), text);
    }
};

// It opens on the heaviest other planet, showing the orbit the planet is on
// (here a circle of radius 3 about mass 4.01 at speed 1: not quite circular).
TEST_F(OrbitDialogTest, OpensWithTheCurrentOrbitAboutTheHeaviestOtherPlanet)
{
    // The dialog edits planet 0 and reads numbers through Reader. The 1.0 also goes to
    // CurrentOrbit below as its third argument.
    COrbitDialog dialog(Planets, 0, 1.0, 2.0, Reader);
    EXPECT_EQ(Control<QComboBox>(dialog, "CentreList").currentText(), "Sun");
    // The list holds every planet but the edited one: the Sun and the Comet.
    EXPECT_EQ(Control<QComboBox>(dialog, "CentreList").count(), 2);
    const CKeplerElements current = *CurrentOrbit(Planets[0], Planets[1], 1.0);
    double distance = 0.0;
    ASSERT_TRUE(Reader.Read(Control<QLineEdit>(dialog, "DistanceEdit").text().toStdString(), distance));
    // With the semi-major-axis radio checked, the distance field shows a = q / (1 - e), worked out
    // from the current elements.
    EXPECT_EQ(distance, current.PeriapsisDistance / (1.0 - current.Eccentricity));
    EXPECT_TRUE(Control<QRadioButton>(dialog, "SemiMajorAxisRadio").isChecked());
    EXPECT_EQ(Control<QLineEdit>(dialog, "AnomalyEdit").text().toStdString(), Reader.Show(current.TrueAnomaly));
    EXPECT_TRUE(Control<QCheckBox>(dialog, "RecoilCheck").isChecked());

    // An unreadable field, or elements of no orbit, keep it open and say why.
    struct Case {
        const char* Field;
        const char* Text;
        const char* Message;
    };
    // Each case breaks one field. The loop then types that field's old text back, so the next case
    // starts from valid elements.
    const Case cases[] = {
        {"EccentricityEdit", "x", "Not applied: Eccentricity is not a number."},
        {"EccentricityEdit", "1.5", "An orbit of eccentricity 1 or more is open and has no semi-major axis: give "
                                    "the periapsis distance."},
        {"DistanceEdit", "-2", "The distance must be greater than zero."},
        {"EccentricityEdit", "-0.1", "The eccentricity cannot be negative."},
    };
    for (const Case& c : cases) {
        const QString before = Control<QLineEdit>(dialog, c.Field).text();
        Type(dialog, c.Field, c.Text);
        dialog.TryAccept();
        // A refused accept leaves the dialog open, so its result is never Accepted.
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.Text;
        EXPECT_EQ(Control<QLabel>(dialog, "MessageLabel").text(), c.Message);
        Type(dialog, c.Field, before);
    }
    Control<QRadioButton>(dialog, "PeriapsisRadio").click();
    Type(dialog, "EccentricityEdit", "2");
    // An open orbit of eccentricity e reaches only true anomalies with cos ν > -1/e. For e = 2
    // that is arccos(-0.5) = 120 degrees, so 130 is refused and 100 is accepted.
    Type(dialog, "AnomalyEdit", "130");
    dialog.TryAccept();
    EXPECT_EQ(Control<QLabel>(dialog, "MessageLabel").text(),
              "An open orbit of eccentricity 2 reaches true anomalies up to ±120.00° only.");
    Type(dialog, "AnomalyEdit", "100");
    dialog.TryAccept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Elements().Eccentricity, 2.0);
    EXPECT_EQ(dialog.Elements().PeriapsisDistance, distance);
}

// Through the page: one committed change, the planet on the typed orbit and
// the Sun recoiling so that the pair's momentum stays.
TEST_F(OrbitDialogTest, ThePagePutsThePlanetOnTheOrbitAsOneChange)
{
    CShownScene scene;
    scene.Planets = Planets;
    scene.CommitPlanets();
    CRecordingOwner owner;
    CPlanetEditorPage page(scene.Planets, scene.DrawingSettings, scene.SimulationSettings);
    page.Owner = &owner;
    owner.Reaction = [&scene](const std::string& call) {
        if (call == "CommitPlanets")
            scene.CommitPlanets();
    };
    OpenPage(page, owner);
    ClickRow(Control<QListWidget>(page, "PlanetList"), 0);
    // Clears what opening and selecting recorded, so only the orbit action is counted.
    owner.Calls.clear();
    owner.Changes.clear();
    // The pair's momentum before the move. Sun and Moon exchange momentum, so this sum is what
    // must stay.
    const CVector3 momentum = 0.01 * Planets[0].Velocity + 4.0 * Planets[1].Velocity;

    // The dialog is modal and blocks inside the click, so the action is queued first and runs from
    // the dialog's own event loop.
    WhenDialogOpens<COrbitDialog>([](COrbitDialog& dialog) {
        // Semi-major axis 2 and eccentricity 0.5 give a periapsis distance of 2 × (1 - 0.5) = 1.0,
        // the first element expected below.
        Type(dialog, "DistanceEdit", "2");
        Type(dialog, "EccentricityEdit", "0.5");
        Type(dialog, "InclinationEdit", "30");
        Type(dialog, "NodeEdit", "0");
        Type(dialog, "PeriapsisArgumentEdit", "0");
        Type(dialog, "AnomalyEdit", "0");
        dialog.TryAccept();
    });
    QTest::mouseClick(&Control<QPushButton>(page, "OrbitButton"), Qt::LeftButton);

    // The relative state of Moon to Sun is expected about the summed mass 4.01, the two-body
    // parameter used here.
    const CKeplerState expected = *KeplerToState({1.0, 0.5, 30.0, 0.0, 0.0, 0.0}, 4.01);
    const CPlanetArray& planets = scene.Planets;
    EXPECT_VECTOR_NEAR(planets[0].GetPosition() - planets[1].GetPosition(), expected.Position, 1e-14);
    EXPECT_VECTOR_NEAR(planets[0].Velocity - planets[1].Velocity, expected.Velocity, 1e-14);
    EXPECT_VECTOR_NEAR(0.01 * planets[0].Velocity + 4.0 * planets[1].Velocity, momentum, 1e-14);
    // A planet outside the pair is left exactly where it was.
    EXPECT_EQ(planets[2].GetPosition(), CVector3(0, 9, 0));
    EXPECT_EQ(owner.Calls, (std::vector<std::string>{"CommitPlanets", "FitSystemScale", "RedrawView", "RedrawView"}));
    ASSERT_EQ(owner.Changes.size(), 1u);
    EXPECT_EQ(owner.Changes[0].What, "Orbit");
    EXPECT_EQ(scene.StartPlanets[0].GetPosition(), planets[0].GetPosition());
}

} // namespace
