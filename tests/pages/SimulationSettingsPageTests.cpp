#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/ShownScene.h"
#include "doc/Units.h"
#include "pages/NumberEdit.h"
#include "pages/SimulationSettingsPage.h"
#include "sim/CircularOrbit.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class SimulationPageTest : public ::testing::Test
{
protected:
    CShownScene Scene;
    CSimulationSettings& Settings = Scene.SimulationSettings;
    CRecordingOwner Owner;
    CSimulationSettingsPage Page{Scene.SimulationSettings, Scene.Planets};

    QLineEdit& GEdit = Control<QLineEdit>(Page, "GEdit");
    QLineEdit& ExponentEdit = Control<QLineEdit>(Page, "DistanceExponentEdit");
    QLineEdit& TimestepEdit = Control<QLineEdit>(Page, "TimestepEdit");
    QPushButton& Calculate = Control<QPushButton>(Page, "CalculateButton");
    QComboBox& CollisionList = Control<QComboBox>(Page, "CollisionList");
    QComboBox& IntegratorList = Control<QComboBox>(Page, "IntegratorList");
    QLineEdit& ToleranceEdit = Control<QLineEdit>(Page, "ToleranceEdit");
    QComboBox& ForceMethodList = Control<QComboBox>(Page, "ForceMethodList");
    QDoubleSpinBox& OpeningAngle = Control<QDoubleSpinBox>(Page, "OpeningAngleSpin");
    QPushButton& Apply = Control<QPushButton>(Page, "ApplyButton");
    QPushButton& Start = Control<QPushButton>(Page, "StartButton");
    QPushButton& Stop = Control<QPushButton>(Page, "StopButton");
    QPushButton& Reset = Control<QPushButton>(Page, "ResetButton");
    QSlider& Speed = Control<QSlider>(Page, "SpeedSlider");
    QLabel& Hint = Control<QLabel>(Page, "HintLabel");
    QPushButton& CentreOfMass = Control<QPushButton>(Page, "CentreOfMassButton");

    void SetUp() override
    {
        Page.Owner = &Owner;
        // As the view does: a toggle flips the state and refreshes the page
        // from inside the Start or Stop handler.
        Owner.Reaction = [this](const std::string& call) {
            if (call == "ToggleAnimation") {
                Owner.Animating = !Owner.Animating;
                Page.Refresh();
            }
        };
    }

    // The tab is selected for the first time, as a user opening it.
    void Open()
    {
        OpenPage(Page, Owner);
    }

    void Click(QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }
};

TEST_F(SimulationPageTest, ShowsTheRecordWithoutChangingIt)
{
    Settings.G = 6.67e-11;
    Settings.DistanceExponent = 1.5;
    Settings.Timestep = 0.01;
    Settings.AnimationSpeed = 2.5;
    Settings.CollisionType = ECollisionType::Elastic;
    Open();

    EXPECT_EQ(GEdit.text(), "6.67e-011");
    EXPECT_EQ(ExponentEdit.text(), "1.5");
    EXPECT_EQ(TimestepEdit.text(), "0.01");
    ASSERT_EQ(CollisionList.count(), 3);
    EXPECT_EQ(CollisionList.itemText(0), "Inelastic");
    EXPECT_EQ(CollisionList.itemText(1), "Elastic");
    EXPECT_EQ(CollisionList.itemText(2), "Ghost");
    EXPECT_EQ(CollisionList.currentIndex(), 1);
    EXPECT_EQ(Speed.minimum(), 1);
    EXPECT_EQ(Speed.maximum(), 50);
    EXPECT_EQ(Speed.value(), 2);
    EXPECT_FALSE(Apply.isEnabled());
    EXPECT_TRUE(Start.isEnabled());
    EXPECT_FALSE(Stop.isEnabled());

    EXPECT_EQ(Settings.AnimationSpeed, 2.5); // until the slider moves or Apply
    EXPECT_TRUE(Owner.Calls.empty());
}

TEST_F(SimulationPageTest, RefreshWaitsForTheFirstActivation)
{
    Page.Refresh();
    EXPECT_FALSE(Page.Initialized);
    EXPECT_EQ(GEdit.text(), "");
    Open();
    EXPECT_TRUE(Page.Initialized);
    EXPECT_EQ(GEdit.text(), "1");
}

TEST_F(SimulationPageTest, TypedTextsTakeEffectWithApply)
{
    Open();
    TypeInto(GEdit, "2.5");
    TypeInto(ExponentEdit, "3");
    TypeInto(TimestepEdit, "0.005");
    EXPECT_TRUE(Apply.isEnabled());
    EXPECT_EQ(Settings.G, 1.0); // nothing applied yet

    Speed.setValue(7);
    Owner.Calls.clear();
    Settings.G = 9.0;
    Click(Apply);
    EXPECT_EQ(Settings.G, 2.5);
    EXPECT_EQ(Settings.DistanceExponent, 3.0);
    EXPECT_EQ(Settings.Timestep, 0.005);
    EXPECT_EQ(Settings.AnimationSpeed, 7.0);
    EXPECT_FALSE(Apply.isEnabled());
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

TEST_F(SimulationPageTest, TypingMarksAFieldThatDoesNotRead)
{
    Open();
    struct Case {
        const char* Text;
        bool Reads;
    };
    const Case cases[] = {
        {"12", true},    {" -3e2 ", true}, {"2.5abc", false}, {"abc", false}, {"", false},
        {"-", false},    {".", false},     {"inf", false},    {"nan", false}, {"1e999", false},
    };
    for (const Case& c : cases) {
        for (QLineEdit* edit : {&GEdit, &ExponentEdit, &TimestepEdit}) {
            TypeInto(*edit, c.Text);
            const auto& field = dynamic_cast<const CNumberEdit&>(*edit);
            // G and the time step take units: there a word after the number is a unit that is not one.
            const bool unit = std::string(c.Text) == "2.5abc" && edit != &ExponentEdit;
            const std::string problem = c.Reads ? ""
                                        : unit  ? field.FieldName().toStdString() + ": \"abc\" is not a unit."
                                                : field.FieldName().toStdString() + " is not a number.";
            EXPECT_EQ(field.Problem().toStdString(), problem) << c.Text;
            EXPECT_EQ(Hint.text().toStdString(), problem) << c.Text;
            EXPECT_TRUE(Apply.isEnabled()); // Apply then says what it refuses
            TypeInto(*edit, "1");
        }
    }
}

// G "abc", then the exponent changed to 3 and Apply: nothing is stored
// (the defaults were), the texts stay for the user to mend, and the hint
// names the field.
TEST_F(SimulationPageTest, AFieldThatDoesNotReadRefusesTheApplyAndIsNamed)
{
    Settings.G = 6.674e-11;
    Settings.DistanceExponent = 2.0;
    Settings.Timestep = 3600.0;
    Open();
    QLineEdit* edits[] = {&GEdit, &ExponentEdit, &TimestepEdit};
    const char* names[] = {"Gravitational Constant", "Distance Exponent", "Time Step"};
    for (int bad = 0; bad < 3; ++bad) {
        for (int field = 0; field < 3; ++field)
            TypeInto(*edits[field], field == bad ? "abc" : "3");
        Owner.Changes.clear();
        Owner.Calls.clear();
        ASSERT_TRUE(Apply.isEnabled());
        Click(Apply);
        EXPECT_EQ(Settings.G, 6.674e-11) << bad;
        EXPECT_EQ(Settings.DistanceExponent, 2.0) << bad;
        EXPECT_EQ(Settings.Timestep, 3600.0) << bad;
        EXPECT_TRUE(Owner.Changes.empty());
        EXPECT_TRUE(Owner.Calls.empty());
        EXPECT_EQ(Hint.text(), QString("Not applied: %1 is not a number.").arg(names[bad]));
        EXPECT_EQ(edits[bad]->text(), "abc");
        EXPECT_TRUE(Apply.isEnabled());
    }
    // The speed slider still sets the speed, and leaves the texts refused.
    Speed.setValue(9);
    EXPECT_EQ(Settings.AnimationSpeed, 9.0);
    EXPECT_EQ(Settings.Timestep, 3600.0);

    TypeInto(TimestepEdit, "60");
    Click(Apply);
    EXPECT_EQ(Settings.G, 3.0);
    EXPECT_EQ(Settings.DistanceExponent, 3.0);
    EXPECT_EQ(Settings.Timestep, 60.0);
    EXPECT_EQ(Hint.text(), "");
    EXPECT_FALSE(Apply.isEnabled());
}

TEST_F(SimulationPageTest, CalculateSuggestsATimestepWithoutApplyingIt)
{
    CPlanet sun;
    sun.Mass = 1.0;
    sun.SetPosition({0.0, 0.0, 0.0});
    CPlanet earth;
    earth.Mass = 0.001;
    earth.SetPosition({1.0, 0.0, 0.0});
    Scene.Planets.Add(sun);
    Scene.Planets.Add(earth);
    Open();

    Click(Calculate);
    EXPECT_EQ(TimestepEdit.text(), "0.06283185482025147");
    EXPECT_TRUE(Apply.isEnabled());
    EXPECT_EQ(Settings.Timestep, 0.01);
    Click(Apply);
    EXPECT_EQ(Settings.Timestep, EstimateTimestep(Settings, Scene.Planets));

    // Without a usable pair the suggestion is 0, and it still enables Apply.
    Scene.Planets.RemoveAt(1);
    Click(Calculate);
    EXPECT_EQ(TimestepEdit.text(), "0");
    EXPECT_TRUE(Apply.isEnabled());
}

TEST_F(SimulationPageTest, ChosenCollisionTypeTakesEffectAtOnce)
{
    Open();
    ChooseEntry(CollisionList, 0);
    EXPECT_EQ(Settings.CollisionType, ECollisionType::Inelastic);
    ChooseEntry(CollisionList, 1);
    EXPECT_EQ(Settings.CollisionType, ECollisionType::Elastic);
    EXPECT_TRUE(Owner.Calls.empty()); // no redraw

    // Also while the animation runs, when the edits are locked.
    Click(Start);
    ASSERT_TRUE(CollisionList.isEnabled());
    ChooseEntry(CollisionList, 2);
    EXPECT_EQ(Settings.CollisionType, ECollisionType::Ghost);
}

TEST_F(SimulationPageTest, IntegratorListChoosesAtOnceAndExplainsEachEntry)
{
    Settings.Integrator = EIntegrator::Leapfrog;
    Open();
    ASSERT_EQ(IntegratorList.count(), 3);
    EXPECT_EQ(IntegratorList.itemText(0), "Semi-implicit Euler");
    EXPECT_EQ(IntegratorList.itemText(1), "Leapfrog");
    EXPECT_EQ(IntegratorList.itemText(2), "Adaptive (15th order)");
    EXPECT_EQ(IntegratorList.currentIndex(), 1);
    for (int i = 0; i < IntegratorList.count(); ++i)
        EXPECT_FALSE(IntegratorList.itemData(i, Qt::ToolTipRole).toString().isEmpty()) << i;
    EXPECT_TRUE(IntegratorList.toolTip().contains("Leapfrog"));
    // Only the adaptive integrator has a tolerance to edit.
    EXPECT_FALSE(ToleranceEdit.isEnabled());

    // Even while the animation runs, like the collision type, and one undo step each.
    Click(Start);
    Owner.Changes.clear();
    ChooseEntry(IntegratorList, 2);
    EXPECT_EQ(Settings.Integrator, EIntegrator::Adaptive);
    ASSERT_EQ(Owner.Changes.size(), 1u);
    EXPECT_EQ(Owner.Changes[0].What, "Integrator");
    EXPECT_FALSE(ToleranceEdit.isEnabled()); // locked while running, as the other fields
    EXPECT_FALSE(Apply.isEnabled());
    Click(Stop);
    EXPECT_TRUE(ToleranceEdit.isEnabled());
}

TEST_F(SimulationPageTest, ToleranceTakesEffectWithApplyWithinItsRange)
{
    Settings.Integrator = EIntegrator::Adaptive;
    Open();
    EXPECT_EQ(ToleranceEdit.text(), "1e-009");
    EXPECT_TRUE(ToleranceEdit.isEnabled());
    struct Case {
        const char* Text;
        bool Applies;
        bool Refused; // not a number: the whole Apply is refused, naming the field
    };
    const Case cases[] = {{"1e-6", true, false}, {"0.1", true, false},   {"1e-10", true, false},
                          {"1e-11", false, false}, {"0.5", false, false}, {"0", false, false},
                          {"-1e-9", false, false}, {"tight", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Settings.IntegratorTolerance = 3e-8;
        Settings.G = 5.0;
        TypeInto(ToleranceEdit, c.Text);
        EXPECT_EQ(Apply.isEnabled(), c.Applies);
        // Another field enables Apply; a tolerance out of its range stays as it was.
        TypeInto(GEdit, "1");
        Click(Apply);
        EXPECT_EQ(Settings.IntegratorTolerance, c.Applies ? std::stod(c.Text) : 3e-8);
        EXPECT_EQ(Settings.G, c.Refused ? 5.0 : 1.0);
        EXPECT_EQ(Hint.text().contains("Tolerance is not a number."), c.Refused);
    }
}

TEST_F(SimulationPageTest, ForceMethodAndOpeningAngleTakeEffectAtOnce)
{
    Settings.TreeOpeningAngle = 0.3;
    Open();
    ASSERT_EQ(ForceMethodList.count(), 2);
    EXPECT_EQ(ForceMethodList.currentIndex(), 0);
    EXPECT_EQ(OpeningAngle.value(), 0.3);
    EXPECT_FALSE(OpeningAngle.isEnabled()); // only the tree has an angle

    ChooseEntry(ForceMethodList, 1);
    EXPECT_EQ(Settings.ForceMethod, EForceMethod::Tree);
    EXPECT_TRUE(OpeningAngle.isEnabled());
    OpeningAngle.setValue(0.7);
    EXPECT_EQ(Settings.TreeOpeningAngle, 0.7);

    // Also while the animation runs; and showing the record changes nothing.
    Click(Start);
    ASSERT_TRUE(ForceMethodList.isEnabled());
    ChooseEntry(ForceMethodList, 0);
    EXPECT_EQ(Settings.ForceMethod, EForceMethod::Exact);
    Settings.ForceMethod = EForceMethod::Tree;
    Settings.TreeOpeningAngle = 0.45;
    Page.Refresh();
    EXPECT_EQ(ForceMethodList.currentIndex(), 1);
    EXPECT_EQ(OpeningAngle.value(), 0.45);
    EXPECT_EQ(Settings.TreeOpeningAngle, 0.45);
}

// The choice of units takes effect at once, one undo step, and renames the
// captions; the numbers stay. A G typed in SI units reads in the scene's.
TEST_F(SimulationPageTest, UnitsRenameTheFieldsAndTypedUnitsConvert)
{
    QComboBox& units = Control<QComboBox>(Page, "UnitList");
    const auto captions = [this] {
        QStringList texts;
        for (const QLabel* label : Page.findChildren<QLabel*>())
            if ((label->text().startsWith("Gravitational") || label->text().startsWith("Time Step")) &&
                label->text().endsWith(':'))
                texts << label->text();
        return texts;
    };
    Settings.G = 2.5;
    Open();
    EXPECT_EQ(units.currentIndex(), 0);
    EXPECT_EQ(captions(), (QStringList{"Gravitational Constant (m³/(kg·s²)):", "Time Step (s):"}));

    ChooseEntry(units, 1);
    EXPECT_EQ(Settings.UnitSystem, EUnitSystem::Astronomical);
    ASSERT_EQ(Owner.Changes.size(), 1u);
    EXPECT_EQ(Owner.Changes[0].What, "Unit System");
    EXPECT_EQ(captions(), (QStringList{"Gravitational Constant (au³/(M☉·d²)):", "Time Step (d):"}));
    EXPECT_EQ(Settings.G, 2.5);

    Owner.UseUnits(EUnitSystem::Astronomical); // as the view's reader follows the scene
    TypeInto(GEdit, "6.6743e-11 m^3/(kg s^2)");
    TypeInto(TimestepEdit, "6 h");
    Click(Apply);
    EXPECT_NEAR(Settings.G, AstronomicalGravitationalConstant, 1e-12);
    EXPECT_EQ(Settings.Timestep, 0.25);
    TypeInto(TimestepEdit, "6 kg");
    Click(Apply);
    EXPECT_EQ(Hint.text(), "Not applied: Time Step: \"kg\" is not a time.");

    ChooseEntry(units, 2);
    EXPECT_EQ(captions(), (QStringList{"Gravitational Constant:", "Time Step:"}));
}

TEST_F(SimulationPageTest, UnknownCollisionTypeShowsNoEntryAndIsKept)
{
    Settings.CollisionType = static_cast<ECollisionType>(7);
    Open();
    EXPECT_EQ(CollisionList.currentIndex(), -1);
    Page.Refresh();
    EXPECT_EQ(Settings.CollisionType, static_cast<ECollisionType>(7));
}

TEST_F(SimulationPageTest, MovingTheSpeedSliderAppliesTheWholePage)
{
    Settings.G = 6.6743015e-11;
    Settings.DistanceExponent = 0.1 + 0.2;
    Settings.AnimationSpeed = 2.5;
    Open();
    TypeInto(TimestepEdit, "0.02");

    Speed.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Settings.AnimationSpeed, 3.0);
    EXPECT_EQ(Settings.G, 6.6743015e-11); // every digit, not six of them
    EXPECT_EQ(Settings.DistanceExponent, 0.1 + 0.2);
    EXPECT_EQ(Settings.Timestep, 0.02);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});

    // Also while running, when the texts cannot be edited.
    Click(Start);
    Speed.setValue(50);
    EXPECT_EQ(Settings.AnimationSpeed, 50.0);
}

TEST_F(SimulationPageTest, SpeedOutsideTheSliderRangeIsReplacedByTheNearerEnd)
{
    struct Case {
        double Speed;
        int Shown;
    };
    const Case cases[] = {{75.0, 50}, {0.5, 1}, {-3.0, 1}, {50.9, 50}};
    Open();
    for (const Case& c : cases) {
        Settings.AnimationSpeed = c.Speed;
        Page.Refresh();
        EXPECT_EQ(Speed.value(), c.Shown) << c.Speed;
        EXPECT_EQ(Settings.AnimationSpeed, c.Speed);
        TypeInto(GEdit, "1");
        Click(Apply);
        EXPECT_EQ(Settings.AnimationSpeed, c.Shown) << c.Speed;
    }
}

TEST_F(SimulationPageTest, StartStopAndResetDriveTheOwnerAndTheEnabling)
{
    Open();
    Click(Start);
    EXPECT_EQ(Owner.Calls, Calls{"ToggleAnimation"});
    for (QWidget* locked : std::initializer_list<QWidget*>{&GEdit, &ExponentEdit, &TimestepEdit, &Calculate, &Apply, &Start})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    for (QWidget* open : std::initializer_list<QWidget*>{&Stop, &CollisionList, &Reset, &Speed})
        EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();

    Click(Start); // disabled while running: nothing happens
    EXPECT_EQ(Owner.Calls, Calls{"ToggleAnimation"});

    Click(Reset);
    EXPECT_EQ(Owner.Calls, (Calls{"ToggleAnimation", "ResetSimulation"}));
    EXPECT_TRUE(Owner.Animating); // a reset does not stop the run
    EXPECT_FALSE(Apply.isEnabled());

    Click(Stop);
    EXPECT_EQ(Owner.Calls, (Calls{"ToggleAnimation", "ResetSimulation", "ToggleAnimation"}));
    EXPECT_TRUE(Start.isEnabled());
    EXPECT_FALSE(Stop.isEnabled());
    // Stopped, Apply is offered although nothing was edited; it re-reads the texts.
    EXPECT_TRUE(Apply.isEnabled());
    Settings.G = 4.0;
    Click(Apply);
    EXPECT_EQ(Settings.G, 1.0);

    Click(Reset);
    EXPECT_TRUE(Apply.isEnabled()); // after Reset while stopped
}

} // namespace

namespace {

// The centre-of-mass frame is the owner's to make; the page offers it while
// the scene stands still and has a centre of mass.
TEST_F(SimulationPageTest, CentreOfMassFrameIsOfferedWhenTheOwnerCanMakeIt)
{
    Open();
    ASSERT_TRUE(CentreOfMass.isEnabled());
    Click(CentreOfMass);
    EXPECT_EQ(Owner.Calls, Calls{"MoveToCentreOfMassFrame"});

    Click(Start);
    EXPECT_FALSE(CentreOfMass.isEnabled());
    Click(Stop);
    Owner.CentreOfMassFramePossible = false; // no tick since: the masses sum to zero
    Page.Refresh();
    EXPECT_FALSE(CentreOfMass.isEnabled());
}

} // namespace
