/*
 * Tests a settings page that edits a drawing-settings record through checkboxes, radio buttons and
 * four sliders, with a recording owner standing in for the view. Each test sets up the record,
 * opens the page through OpenPage, then drives controls found by caption and checks the record's
 * fields and the owner's call list. The tests require that opening and Refresh show the record
 * without writing it. They also require that one button click or slider movement writes every
 * field of its kind from what the controls show, followed by exactly one RedrawView.
 */
#include "ControlByCaption.h"
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/DrawingSettings.h"
#include "pages/RenderingSettingsPage.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Members are built in declaration order, so Page must follow Drawing and precede the four slider
// references, which look their controls up in Page while the fixture is being constructed.
class DrawingPageTest : public ::testing::Test
{
protected:
    CDrawingSettings Drawing;
    CRecordingOwner Owner;
    CRenderingSettingsPage Page{Drawing};

    QSlider& Ambient = ByCaption<QSlider>(Page, "Ambient Lighting");
    QSlider& TrailLength = ByCaption<QSlider>(Page, "Trail Length");
    QSlider& TrailSize = ByCaption<QSlider>(Page, "Trail Size");
    QSlider& TrailAccuracy = ByCaption<QSlider>(Page, "Trail Accuracy");

    // The owner is attached in SetUp, before any test opens the page; the page's constructor
    // receives only the record.
    void SetUp() override { Page.Owner = &Owner; }

    // The tab is selected for the first time.
    void Open()
    {
        OpenPage(Page, Owner);
    }

    // Both helpers find the button by its visible caption, so a caption that differs in the page
    // fails every test that names it.
    void Click(const QString& caption) { ClickIndicator(ByCaption<QAbstractButton>(Page, caption)); }
    bool IsChecked(const QString& caption) { return ByCaption<QAbstractButton>(Page, caption).isChecked(); }
};

// Three fields are set away from their defaults before Open, so the checked states must come from
// the record; the untouched sliders must show the defaults' positions.
TEST_F(DrawingPageTest, OpeningShowsTheRecordOnTheTemplatesRanges)
{
    Drawing.VectorsDisplayAcceleration = true;
    Drawing.TrailType = TrailNone;
    Drawing.TrailStationary = false;
    Open();

    EXPECT_FALSE(IsChecked("Show Velocity Vectors"));
    EXPECT_TRUE(IsChecked("Show Acceleration Vectors"));
    EXPECT_FALSE(IsChecked("Wireframe Mode"));
    EXPECT_TRUE(IsChecked("None"));
    EXPECT_FALSE(IsChecked("Line"));
    EXPECT_TRUE(IsChecked("To Simulate Motion"));
    EXPECT_TRUE(IsChecked("Fade Trails"));

    struct Expected { QSlider& Slider; int Minimum, Maximum, Position; };
    // Defaults: ambient 0.1, 500 trail points (500^0.4 = 12.01), size 1, nothing skipped.
    const Expected sliders[] = {{Ambient, 0, 100, 10}, {TrailLength, 0, 100, 12}, {TrailSize, 10, 110, 10}, {TrailAccuracy, 0, 100, 100}};
    // The accessible name in each failure message tells which of the four sliders is off.
    for (const Expected& e : sliders) {
        EXPECT_EQ(e.Slider.minimum(), e.Minimum) << e.Slider.accessibleName().toStdString();
        EXPECT_EQ(e.Slider.maximum(), e.Maximum) << e.Slider.accessibleName().toStdString();
        EXPECT_EQ(e.Slider.value(), e.Position) << e.Slider.accessibleName().toStdString();
    }
    // Showing the record is not a change.
    EXPECT_EQ(Drawing.TrailLength, 500);
    // Compared exactly: opening must leave the double as stored, not replace it by a value read
    // back from the slider.
    EXPECT_EQ(Drawing.LightingAmbient, 0.1);
    // An empty list means opening neither redrew nor issued any other recorded command.
    EXPECT_TRUE(Owner.Calls.empty());
}

// Each check holds only after its click. The checkboxes start unchecked except Fade Trails, which
// starts checked, so its click clears TrailFade.
TEST_F(DrawingPageTest, EachButtonWritesItsFieldAndRedraws)
{
    struct Case { const char* Caption; std::function<bool(const CDrawingSettings&)> Written; };
    const Case cases[] = {
        {"Show Velocity Vectors", [](const CDrawingSettings& d) { return d.VectorsDisplayVelocity; }},
        {"Show Acceleration Vectors", [](const CDrawingSettings& d) { return d.VectorsDisplayAcceleration; }},
        {"Wireframe Mode", [](const CDrawingSettings& d) { return d.WireframeMode; }},
        {"Show Names", [](const CDrawingSettings& d) { return d.ShowNames; }},
        {"Dots", [](const CDrawingSettings& d) { return d.TrailType == TrailDots; }},
        {"None", [](const CDrawingSettings& d) { return d.TrailType == TrailNone; }},
        {"Line", [](const CDrawingSettings& d) { return d.TrailType == TrailLine; }},
        {"To Simulate Motion", [](const CDrawingSettings& d) { return !d.TrailStationary; }},
        {"Stationary", [](const CDrawingSettings& d) { return d.TrailStationary; }},
        {"Fade Trails", [](const CDrawingSettings& d) { return !d.TrailFade; }},
    };
    Open();
    for (const Case& c : cases) {
        // Cleared per case, so each click must cause exactly one RedrawView and nothing else.
        Owner.Calls.clear();
        Click(c.Caption);
        EXPECT_TRUE(c.Written(Drawing)) << c.Caption;
        EXPECT_EQ(Owner.Calls, Calls{"RedrawView"}) << c.Caption;
    }
}

TEST_F(DrawingPageTest, AButtonRewritesEveryButtonFieldFromTheControls)
{
    Open();
    // Changed behind the page's back: the next click puts the shown values back.
    Drawing.WireframeMode = true;
    Drawing.TrailType = TrailNone;
    Drawing.TrailFade = false;
    // This one click must also restore WireframeMode, TrailType and TrailFade to what their
    // controls showed, overwriting the direct edits made after Open.
    Click("Show Velocity Vectors");
    EXPECT_TRUE(Drawing.VectorsDisplayVelocity);
    EXPECT_FALSE(Drawing.WireframeMode);
    EXPECT_EQ(Drawing.TrailType, TrailLine);
    EXPECT_TRUE(Drawing.TrailFade);
}

// A trail type the test treats as having no radio button leaves Dots checked on Refresh and stays
// in the record. The next button click then writes TrailDots from the checked radio.
TEST_F(DrawingPageTest, ATrailTypeNoButtonShowsKeepsTheCheckedButton)
{
    Open();
    Click("Dots");
    Drawing.TrailType = 1;
    Page.Refresh();
    EXPECT_TRUE(IsChecked("Dots"));
    EXPECT_EQ(Drawing.TrailType, 1);
    Click("Wireframe Mode");
    EXPECT_EQ(Drawing.TrailType, TrailDots);
}

TEST_F(DrawingPageTest, ATrailTypeNoButtonShowsIsKeptWhileNoButtonIsChecked)
{
    Drawing.TrailType = 3;
    Open();
    // With no radio checked, a click has no trail type to write, so the record's value survives
    // while the other button fields are rewritten.
    EXPECT_FALSE(IsChecked("Line") || IsChecked("Dots") || IsChecked("None"));
    Click("Fade Trails");
    EXPECT_EQ(Drawing.TrailType, 3);
}

struct SliderCase
{
    const char* Slider;
    int Position;
    // The field the slider writes, read as a double.
    double (*Field)(const CDrawingSettings&);
    // Compared with EXPECT_DOUBLE_EQ, so it must be the exact mapped value, such as 247 for
    // accuracy position 1.
    double Stored;
    // Where the slider shows the stored value on the next refresh.
    int Shown;
};

// Free functions matching the struct's function-pointer member; each reads one field as the double
// the struct compares.
double Ambient(const CDrawingSettings& d) { return d.LightingAmbient; }
double Length(const CDrawingSettings& d) { return d.TrailLength; }
double Size(const CDrawingSettings& d) { return d.TrailSize; }
double Skipped(const CDrawingSettings& d) { return d.TrailNumPointsToSkip; }

class DrawingSliderTest : public DrawingPageTest, public ::testing::WithParamInterface<SliderCase>
{
};

TEST_P(DrawingSliderTest, MovingStoresTheMappedValueAndRefreshShowsItBack)
{
    const SliderCase& c = GetParam();
    Open();
    QSlider& slider = ByCaption<QSlider>(Page, c.Slider);
    // From the other end, so that the drag below is a movement.
    slider.setValue(c.Position == slider.minimum() ? slider.maximum() : slider.minimum());
    // Cleared after the jump to the far end, which may itself have written and redrawn, so only
    // the drag's calls are counted.
    Owner.Calls.clear();
    // Dragged and released there, as with the mouse.
    slider.setSliderDown(true);
    slider.setSliderPosition(c.Position);
    slider.setSliderDown(false);
    // Checked on release and before Refresh, so this is the value the drag wrote.
    EXPECT_DOUBLE_EQ(c.Field(Drawing), c.Stored);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
    Page.Refresh();
    // Shown can differ from Position because the stored value is read back through the inverse
    // mapping and truncated: Trail Length 10 stores 316, and 316^0.4 = 9.998 shows at 9.
    EXPECT_EQ(slider.value(), c.Shown);
}

// The rows imply these mappings. Ambient is position/100. Length is position^2.5 truncated: 50
// gives 17677.67, stored as 17677 and shown at 49. Size keeps whole units: 57 stores 5.0 and shows
// at 50. Accuracy stores 250 − 2.5 × position truncated: 1 gives 247.5, stored as 247 and read
// back as 1.2, shown at 1.
INSTANTIATE_TEST_SUITE_P(
    EndsAndMidpoints, DrawingSliderTest,
    ::testing::Values(SliderCase{"Ambient Lighting", 0, Ambient, 0.0, 0}, SliderCase{"Ambient Lighting", 55, Ambient, 0.55, 55},
                      SliderCase{"Ambient Lighting", 100, Ambient, 1.0, 100},
                      SliderCase{"Trail Length", 0, Length, 0, 0},
                      // 316^0.4 is just below 10.
                      SliderCase{"Trail Length", 10, Length, 316, 9}, SliderCase{"Trail Length", 50, Length, 17677, 49},
                      SliderCase{"Trail Length", 100, Length, 100000, 100},
                      SliderCase{"Trail Size", 10, Size, 1.0, 10}, SliderCase{"Trail Size", 57, Size, 5.0, 50},
                      SliderCase{"Trail Size", 110, Size, 11.0, 110},
                      SliderCase{"Trail Accuracy", 0, Skipped, 250, 0}, SliderCase{"Trail Accuracy", 1, Skipped, 247, 1},
                      SliderCase{"Trail Accuracy", 50, Skipped, 125, 50}, SliderCase{"Trail Accuracy", 100, Skipped, 0, 100}),
    [](const ::testing::TestParamInfo<SliderCase>& info) {
        // Test names may hold only letters, digits and underscores, so spaces are erased: "Trail
        // Length" at 10 becomes TrailLength_10.
        std::string name = std::string(info.param.Slider) + "_" + std::to_string(info.param.Position);
        std::erase(name, ' ');
        return name;
    });

// Record values between slider steps show truncated, and moving one slider writes all four back
// from their positions. Ambient 0.555 shows at 55 and must return as 0.55.
TEST_F(DrawingPageTest, AnySliderMovementWritesAllFourSliders)
{
    Drawing.LightingAmbient = 0.555;
    Drawing.TrailLength = 316;
    Drawing.TrailNumPointsToSkip = 3;
    Open();
    EXPECT_EQ(Ambient.value(), 55);
    // End moves Trail Size to its maximum of 110 through the keyboard, and one RedrawView must
    // cover all four writes.
    QTest::keyClick(&TrailSize, Qt::Key_End);
    EXPECT_EQ(Drawing.TrailSize, 11.0);
    EXPECT_DOUBLE_EQ(Drawing.LightingAmbient, 0.55);
    EXPECT_EQ(Drawing.TrailLength, 243); // 9^2.5
    EXPECT_EQ(Drawing.TrailNumPointsToSkip, 5); // shown at 98, which stores 250 - 245
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

TEST_F(DrawingPageTest, RefreshShowsRecordValuesWithoutWritingThem)
{
    Open();
    Drawing.TrailSize = 5.7;
    Drawing.TrailLength = 316;
    Drawing.LightingAmbient = 0.555;
    Drawing.VectorsDisplayVelocity = true;
    // Trail size 5.7 must show at the whole-unit position 50, while the record keeps 5.7 and no
    // call is made.
    Page.Refresh();
    EXPECT_EQ(TrailSize.value(), 50);
    EXPECT_TRUE(IsChecked("Show Velocity Vectors"));
    EXPECT_EQ(Drawing.TrailSize, 5.7);
    EXPECT_EQ(Drawing.TrailLength, 316);
    EXPECT_EQ(Drawing.LightingAmbient, 0.555);
    EXPECT_TRUE(Owner.Calls.empty());
}

// Each value lies outside its slider's range or has no position. The test expects each to show at
// an end: 1e300 at the top, NaN and the negative length at the bottom, and the int32 minimum of
// skipped points at 100, the end that skips nothing.
TEST_F(DrawingPageTest, AbsurdRecordValuesShowAtTheSliderEnds)
{
    Drawing.TrailSize = 1e300;
    Drawing.LightingAmbient = std::numeric_limits<double>::quiet_NaN();
    Drawing.TrailNumPointsToSkip = std::numeric_limits<std::int32_t>::min();
    Drawing.TrailLength = -5;
    Open();
    EXPECT_EQ(TrailSize.value(), 110);
    EXPECT_EQ(Ambient.value(), 0);
    EXPECT_EQ(TrailAccuracy.value(), 100);
    EXPECT_EQ(TrailLength.value(), 0);
}

} // namespace
