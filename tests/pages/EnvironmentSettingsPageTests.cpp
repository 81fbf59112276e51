/*
 * Drives the environment settings page as a user would. The fixture binds the page to a
 * CEnvironmentSettings that holds three default solar planes, and gives it a recording owner. Each
 * test opens the page, then clicks, types, pastes or chooses entries. It then checks three things:
 * the settings fields, the state the controls show, and the calls the owner recorded,
 * InvalidateStars and RedrawView. Selecting a plane row only loads that plane into the controls.
 * Changing a plane control writes every field of the selected plane from the controls.
 */
#include "ControlByCaption.h"
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/EnvironmentSettings.h"
#include "pages/EnvironmentSettingsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Members initialise in declaration order. Environment must exist before Page, and Page before the
// control references, because ByCaption searches the children of the page and throws if a control
// is missing.
class EnvironmentPageTest : public ::testing::Test
{
protected:
    CEnvironmentSettings Environment;
    CRecordingOwner Owner;
    CEnvironmentSettingsPage Page{Environment};

    QLineEdit& StarCount = ByCaption<QLineEdit>(Page, "Number of Stars");
    QComboBox& Distribution = ByCaption<QComboBox>(Page, "Star Distribution");
    QListWidget& Planes = ByCaption<QListWidget>(Page, "Solar Plane");
    QSlider& Size = ByCaption<QSlider>(Page, "Size");
    QSlider& Resolution = ByCaption<QSlider>(Page, "Resolution");
    QSlider& WarpFactor = ByCaption<QSlider>(Page, "Warp Scaling Factor");
    QSlider& WarpBlend = ByCaption<QSlider>(Page, "Warp Scaling True to Uniform");
    QSlider& Localization = ByCaption<QSlider>(Page, "Localization");
    // The hint label has no caption, so it is looked up by the name HintLabel.
    QLabel& Hint = Control<QLabel>(Page, "HintLabel");

    void SetUp() override
    {
        // The default planes give the list its three rows, XY, XZ and YZ.
        Environment.CreateDefaultSolarPlanes();
        // The owner is set before Open so that every call the page makes afterwards is recorded.
        Page.Owner = &Owner;
    }

    void Open()
    {
        OpenPage(Page, Owner);
    }

    QAbstractButton& Button(const QString& caption) { return ByCaption<QAbstractButton>(Page, caption); }
    void Click(const QString& caption) { ClickIndicator(Button(caption)); }
    CSolarPlane& Plane(int i) { return Environment.SolarPlanes[static_cast<std::size_t>(i)]; }

    void Paste(const QString& text) { PasteInto(StarCount, text); }
};

TEST_F(EnvironmentPageTest, OpeningShowsTheGeneralSettingsAndTheFirstPlane)
{
    Environment.StarsNumber = 1234;
    Environment.StarDistribution = StarsRandom;
    Environment.ReverseBackground = true;
    Open();

    ASSERT_EQ(Planes.count(), 3);
    EXPECT_EQ(Planes.item(0)->text(), "XY");
    EXPECT_EQ(Planes.item(1)->text(), "XZ");
    EXPECT_EQ(Planes.item(2)->text(), "YZ");
    EXPECT_EQ(Planes.currentRow(), 0);
    ASSERT_EQ(Distribution.count(), 2);
    EXPECT_EQ(Distribution.itemText(0), "Random");
    EXPECT_EQ(Distribution.itemText(1), "Galaxy");
    EXPECT_EQ(Distribution.currentIndex(), 0);
    EXPECT_EQ(StarCount.text(), "1234");
    EXPECT_TRUE(Button("Reverse Background Colors").isChecked());
    EXPECT_TRUE(Button("Display Axes").isChecked());

    // Plane 0 of the defaults: shown, a disk, size 10, resolution 48, not warped.
    EXPECT_TRUE(Button("Display Solar Plane").isChecked());
    EXPECT_FALSE(Button("Warp Solar Plane").isChecked());
    EXPECT_TRUE(Button("Disk").isChecked());
    EXPECT_EQ(Size.value(), 10);
    EXPECT_EQ(Resolution.value(), 48);
    EXPECT_EQ(WarpFactor.value(), 25);
    EXPECT_EQ(WarpBlend.value(), 0);
    EXPECT_EQ(Localization.value(), 68); // 120 - trunc(2^0.4 x 40)
    for (QSlider* slider : {&Size, &Resolution, &WarpFactor, &WarpBlend, &Localization})
        EXPECT_EQ(slider->maximum() - slider->minimum(), 100);

    EXPECT_FALSE(Button("Spline Solar Plane").isVisible());
    EXPECT_FALSE(Button("Warp Out Of Plane").isVisible());
    // Opening the page only shows values: it writes nothing and calls nothing.
    EXPECT_TRUE(Owner.Calls.empty());
}

// Stored is -1 when the text does not read. Shown is the text the edit holds after a rewrite.
struct StarCountCase
{
    const char* Name;
    bool Pasted;
    const char* Text;
    std::int32_t Stored; // -1: the text does not read
    const char* Shown;
};

class StarCountTest : public EnvironmentPageTest, public ::testing::WithParamInterface<StarCountCase>
{
};

// A count that reads is stored within its range and shown as stored; one
// that does not read changes nothing, stays as typed, and is named.
TEST_P(StarCountTest, TheTextIsRewrittenToTheStoredCountAsItIsTyped)
{
    const StarCountCase& c = GetParam();
    Environment.StarsNumber = 1234;
    Open();
    if (c.Pasted)
        Paste(c.Text);
    else
        TypeInto(StarCount, c.Text);
    // A text that does not read stays in the edit as it was entered, so the user can go on
    // correcting it.
    const bool reads = c.Stored >= 0;
    EXPECT_EQ(Environment.StarsNumber, reads ? c.Stored : 1234);
    EXPECT_EQ(StarCount.text().toStdString(), reads ? c.Shown : c.Text);
    EXPECT_EQ(Hint.text(), reads ? "" : "Number of Stars is not a number.");
    if (reads) {
        // Every change makes a new star field.
        ASSERT_GE(Owner.Calls.size(), 2u);
        // Typing goes one character at a time, and each readable prefix may record calls of its
        // own, so only the last two calls are compared.
        EXPECT_EQ(Calls(Owner.Calls.end() - 2, Owner.Calls.end()), (Calls{"InvalidateStars", "RedrawView"}));
    } else if (c.Pasted) {
        EXPECT_TRUE(Owner.Calls.empty());
    }
}

// The count is clamped to 0 through 50000. So "60000" and "1e300" store 50000, a pasted "-7"
// stores 0, and a pasted "1.5" stores 1. A minus sign alone, letters, "nan" and "300 stars" do not
// read.
INSTANTIATE_TEST_SUITE_P(
    LimitsAndUnreadableTexts, StarCountTest,
    ::testing::Values(StarCountCase{"Cleared", false, "", -1, ""}, StarCountCase{"Typed", false, "250", 250, "250"},
                      StarCountCase{"Zero", false, "0", 0, "0"}, StarCountCase{"Largest", false, "50000", 50000, "50000"},
                      StarCountCase{"AboveLargest", false, "60000", 50000, "50000"},
                      StarCountCase{"MinusSignAlone", false, "-", -1, ""},
                      StarCountCase{"Letters", false, "x", -1, ""},
                      StarCountCase{"PastedFraction", true, "1.5", 1, "1"},
                      StarCountCase{"PastedNegative", true, "-7", 0, "0"},
                      StarCountCase{"PastedHuge", true, "1e300", 50000, "50000"},
                      StarCountCase{"PastedWithLetters", true, "300 stars", -1, ""},
                      StarCountCase{"PastedNotANumber", true, "nan", -1, ""}),
    [](const ::testing::TestParamInfo<StarCountCase>& info) { return std::string(info.param.Name); });

TEST_F(EnvironmentPageTest, TypingAfterARewriteContinuesTheStoredText)
{
    Open();
    TypeInto(StarCount, "1.5");
    // "1." is rewritten to "1" before the 5 arrives.
    EXPECT_EQ(Environment.StarsNumber, 15);
    // After "1." is rewritten to "1", the 5 is appended to the stored text, giving "15".
    EXPECT_EQ(StarCount.text(), "15");
}

TEST_F(EnvironmentPageTest, DistributionRegeneratesStarsButDisplayStarsOnlyRedraws)
{
    Open();
    // Choosing the entry that is already current still makes a new star field and redraws.
    ChooseEntry(Distribution, 0);
    EXPECT_EQ(Environment.StarDistribution, StarsRandom);
    EXPECT_EQ(Owner.Calls, (Calls{"InvalidateStars", "RedrawView"}));

    Owner.Calls.clear();
    ChooseEntry(Distribution, 1);
    EXPECT_EQ(Environment.StarDistribution, StarsGalaxy);

    Owner.Calls.clear();
    Click("Display Stars");
    EXPECT_FALSE(Environment.StarsDisplay);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

TEST_F(EnvironmentPageTest, ADistributionWithoutAnEntryShowsNone)
{
    Environment.StarDistribution = 5;
    Open();
    // A value with no entry shows no selection, and opening the page does not overwrite the value.
    EXPECT_EQ(Distribution.currentIndex(), -1);
    EXPECT_EQ(Environment.StarDistribution, 5);
}

TEST_F(EnvironmentPageTest, FieldVisualizationChoiceWritesItsStyleAndRedraws)
{
    QComboBox& field = ByCaption<QComboBox>(Page, "Field Visualization");
    Environment.FieldVisualizationType = 3;
    Open();
    ASSERT_EQ(field.count(), 7);
    EXPECT_EQ(field.currentText(), "Direction Grid");
    const char* const styles[] = {"Off", "Field Lines", "Contours", "Direction Grid", "Points", "Gravity Field Lines",
                                  "Potential"};
    // The initial style, 3, is left out, so every choice is a change. The type stored is the index
    // of the entry.
    for (const int type : {4, 6, 5, 0, 2, 1}) {
        SCOPED_TRACE(styles[type]);
        Owner.Calls.clear();
        ChooseEntry(field, type);
        EXPECT_EQ(field.currentText(), styles[type]);
        EXPECT_EQ(Environment.FieldVisualizationType, type);
        EXPECT_EQ(Owner.Calls.back(), "RedrawView");
    }
    // A style no entry names (from a scene file) shows none and stays.
    Environment.FieldVisualizationType = 7;
    // Refresh reloads the controls from the settings without the page being reopened.
    Page.Refresh();
    EXPECT_EQ(field.currentIndex(), -1);
    EXPECT_EQ(Environment.FieldVisualizationType, 7);
}

TEST_F(EnvironmentPageTest, DisplayGatesSizeResolutionAndWarpButNotTheWarpControls)
{
    Plane(0).Warp = true;
    Open();
    QWidget* warpControls[] = {&WarpFactor, &WarpBlend, &Localization, &Button("Spline Solar Plane"), &Button("Warp Out Of Plane")};

    // Turning display off disables Size, Resolution and the Warp check. The warp sliders and
    // checks stay enabled, because they follow Warp alone.
    Click("Display Solar Plane");
    EXPECT_FALSE(Plane(0).Display);
    EXPECT_FALSE(Size.isEnabled());
    EXPECT_FALSE(Resolution.isEnabled());
    EXPECT_FALSE(Button("Warp Solar Plane").isEnabled());
    for (QWidget* control : warpControls)
        EXPECT_TRUE(control->isEnabled());

    Click("Display Solar Plane");
    EXPECT_TRUE(Size.isEnabled());
    // With Warp off, the warp controls are disabled while Size stays enabled, so the two gates are
    // independent.
    Click("Warp Solar Plane");
    EXPECT_FALSE(Plane(0).Warp);
    for (QWidget* control : warpControls)
        EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(Size.isEnabled());
}

TEST_F(EnvironmentPageTest, EnablesFollowThePlaneShown)
{
    Plane(1).Warp = true;
    Open();
    EXPECT_FALSE(Localization.isEnabled());
    // In the defaults the XZ plane is hidden, and the test warps it: Size is disabled while
    // Localization is enabled.
    ClickRow(Planes, 1);
    // The XZ plane is hidden but warped.
    EXPECT_FALSE(Size.isEnabled());
    EXPECT_FALSE(Button("Warp Solar Plane").isEnabled());
    EXPECT_TRUE(Localization.isEnabled());
}

TEST_F(EnvironmentPageTest, SwitchingPlanesShowsTheirValuesWithoutWritingAnything)
{
    CSolarPlane& xz = Plane(1);
    xz.Display = true;
    xz.Disk = false;
    xz.Size = 37.9;
    xz.Resolution = 12.0;
    xz.WarpScaling = 0.5;
    xz.WarpScalingFactor = 32.0;
    xz.WarpLocalization = 1.0;
    Open();
    const std::vector<CSolarPlane> before = Environment.SolarPlanes;

    // The row change only loads the plane into the controls: 37.9 shows as 37 and is kept, and a
    // warp localisation of 1.0 shows at 80, because 120 - trunc(1^0.4 x 40) = 80. Neither plane
    // changes, and no call is recorded.
    ClickRow(Planes, 1);
    EXPECT_TRUE(Button("Square").isChecked());
    EXPECT_EQ(Size.value(), 37);
    EXPECT_EQ(Resolution.value(), 12);
    EXPECT_EQ(WarpBlend.value(), 50);
    EXPECT_EQ(WarpFactor.value(), 100);
    EXPECT_EQ(Localization.value(), 80);
    EXPECT_EQ(Plane(1).Size, 37.9);
    EXPECT_EQ(Plane(0).Size, before[0].Size);
    EXPECT_TRUE(Plane(0).Disk);
    EXPECT_TRUE(Owner.Calls.empty());

    ClickRow(Planes, 0);
    EXPECT_TRUE(Button("Disk").isChecked());
    EXPECT_EQ(Size.value(), 10);
}

TEST_F(EnvironmentPageTest, AnyControlWritesTheWholeSelectedPlaneCarryingTheHiddenChecks)
{
    CSolarPlane& xz = Plane(1);
    xz.WarpOutOfPlane = false;
    xz.Spline = true;
    xz.Size = 12.7;
    xz.WarpLocalization = 2.0;
    Open();
    ClickRow(Planes, 1);

    // Clicking any control writes every field from the controls. So 12.7, which shows as 12, is
    // stored as 12.0, and the localisation shown at 68 is stored as ((120 - 68) / 40)^2.5. Spline
    // and WarpOutOfPlane are hidden, so their values are carried over from the plane.
    Click("Square");
    EXPECT_FALSE(xz.Disk);
    EXPECT_FALSE(xz.WarpOutOfPlane);
    EXPECT_TRUE(xz.Spline);
    EXPECT_EQ(xz.Size, 12.0);
    EXPECT_EQ(xz.Resolution, 48.0);
    EXPECT_DOUBLE_EQ(xz.WarpLocalization, std::pow(52.0 / 40.0, 2.5)); // shown at 68
    EXPECT_DOUBLE_EQ(xz.WarpScalingFactor, 1.0);
    EXPECT_EQ(xz.WarpScaling, 0.0);
    EXPECT_TRUE(Plane(0).Disk);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

// Written points at the plane field the slider must set, and Stored is the value expected there.
struct PlaneSliderCase
{
    const char* Slider;
    int Position;
    double CSolarPlane::*Written;
    double Stored;
};

class PlaneSliderTest : public EnvironmentPageTest, public ::testing::WithParamInterface<PlaneSliderCase>
{
};

TEST_P(PlaneSliderTest, MovingStoresTheMappedValueInTheSelectedPlane)
{
    const PlaneSliderCase& c = GetParam();
    Plane(2).Display = true;
    Plane(2).Warp = true;
    Open();
    ClickRow(Planes, 2);
    QSlider& slider = ByCaption<QSlider>(Page, c.Slider);
    // The slider first goes to the opposite end, so that moving it to Position is a change. The
    // calls are then cleared, so only that move is recorded.
    slider.setValue(c.Position == 0 ? 100 : 0);
    Owner.Calls.clear();
    slider.setValue(c.Position);
    EXPECT_DOUBLE_EQ(Plane(2).*c.Written, c.Stored);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

// The localisation slider maps position p to ((120 - p) / 40)^2.5: 0 gives 3^2.5, 80 gives 1 and
// 100 gives 0.5^2.5. The other sliders are checked at their ends and midpoints only.
INSTANTIATE_TEST_SUITE_P(
    EndsAndMidpoints, PlaneSliderTest,
    ::testing::Values(PlaneSliderCase{"Size", 0, &CSolarPlane::Size, 0.0}, PlaneSliderCase{"Size", 100, &CSolarPlane::Size, 100.0},
                      PlaneSliderCase{"Resolution", 50, &CSolarPlane::Resolution, 50.0},
                      PlaneSliderCase{"Warp Scaling Factor", 0, &CSolarPlane::WarpScalingFactor, 0.0},
                      PlaneSliderCase{"Warp Scaling Factor", 25, &CSolarPlane::WarpScalingFactor, 1.0},
                      PlaneSliderCase{"Warp Scaling Factor", 100, &CSolarPlane::WarpScalingFactor, 32.0},
                      PlaneSliderCase{"Warp Scaling True to Uniform", 0, &CSolarPlane::WarpScaling, 0.0},
                      PlaneSliderCase{"Warp Scaling True to Uniform", 50, &CSolarPlane::WarpScaling, 0.5},
                      PlaneSliderCase{"Warp Scaling True to Uniform", 100, &CSolarPlane::WarpScaling, 1.0},
                      PlaneSliderCase{"Localization", 0, &CSolarPlane::WarpLocalization, std::pow(3.0, 2.5)},
                      PlaneSliderCase{"Localization", 80, &CSolarPlane::WarpLocalization, 1.0},
                      PlaneSliderCase{"Localization", 100, &CSolarPlane::WarpLocalization, std::pow(0.5, 2.5)}));

TEST_F(EnvironmentPageTest, WithoutThatPlaneOnlyTheGeneralChecksAreWritten)
{
    Environment.SolarPlanes.resize(1);
    Open();
    // Row 2 is selected although only one plane exists. General checks are still written, with no
    // call recorded. Moving a slider neither adds a plane nor changes plane 0.
    ClickRow(Planes, 2);
    Click("Display Axes");
    EXPECT_FALSE(Environment.AxesDisplay);
    EXPECT_TRUE(Owner.Calls.empty());
    QTest::keyClick(&Size, Qt::Key_End);
    EXPECT_EQ(Environment.SolarPlanes.size(), 1u);
    EXPECT_EQ(Plane(0).Size, 10.0);
}

} // namespace
