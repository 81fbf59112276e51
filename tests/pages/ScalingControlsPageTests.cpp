/*
 * Tests a page of seven 0–100 sliders that edit a drawing-settings record's scaling fields. Four
 * factor sliders map through SliderToPower, with scale 50 for the overall factor and 30 for the
 * others; three true-to-uniform blend sliders map through SliderToBlend. Each test opens the page
 * through OpenPage with a recording owner, moves sliders, and checks the record, the owner's
 * RedrawView calls and the scene changes it reports with their gesture ids. Moving any slider must
 * rewrite all seven fields from the positions shown, and Refresh must show the record without
 * writing it.
 */
#include "ControlByCaption.h"
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/DrawingSettings.h"
#include "pages/ScalingControlsPage.h"
#include "pages/SliderMappings.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using Field = double CDrawingSettings::*;

constexpr const char* Overall = "Overall System Scaling Factor";
constexpr const char* RadiiFactor = "Radii Scaling Factor";
constexpr const char* RadiiBlend = "Radii Scaling True to Uniform";
constexpr const char* VelocityFactor = "Velocity Vector Scaling Factor";
constexpr const char* VelocityBlend = "Velocity Vector Scaling True to Uniform";
constexpr const char* AccelerationFactor = "Acceleration Vector Scaling Factor";
constexpr const char* AccelerationBlend = "Acceleration Vector Scaling True to Uniform";

class ScalingPageTest : public ::testing::Test
{
protected:
    CDrawingSettings Drawing;
    CRecordingOwner Owner;
    CScalingControlsPage Page{Drawing};

    void SetUp() override { Page.Owner = &Owner; }

    void Open()
    {
        OpenPage(Page, Owner);
    }

    QSlider& Slider(const char* name) { return ByCaption<QSlider>(Page, name); }
};

// The factors must sit where the power mapping gives 1: at 50 for the overall factor and 30 for
// the others. The blends must sit at 0.
TEST_F(ScalingPageTest, DefaultFactorsSitAtTheirScalesAndTrueBlendsAtTheLeftEnd)
{
    Open();
    const std::pair<const char*, int> shown[] = {{Overall, 50}, {RadiiFactor, 30}, {VelocityFactor, 30}, {AccelerationFactor, 30},
                                                 {RadiiBlend, 0}, {VelocityBlend, 0},  {AccelerationBlend, 0}};
    for (const auto& [name, position] : shown) {
        EXPECT_EQ(Slider(name).value(), position) << name;
        EXPECT_EQ(Slider(name).minimum(), 0) << name;
        EXPECT_EQ(Slider(name).maximum(), 100) << name;
    }
    // Opening alone must issue no recorded command.
    EXPECT_TRUE(Owner.Calls.empty());
}

// A blend of 1.0 is the uniform end, so all three sliders must sit at 100.
TEST_F(ScalingPageTest, UniformBlendsSitAtTheRightEnd)
{
    Drawing.RadiiScaling = 1.0;
    Drawing.VelocityScaling = 1.0;
    Drawing.AccelerationScaling = 1.0;
    Open();
    for (const char* name : {RadiiBlend, VelocityBlend, AccelerationBlend})
        EXPECT_EQ(Slider(name).value(), 100) << name;
}

// One row: the caption, the target position, a member pointer to the field the slider writes, and
// the value expected there.
struct SliderCase
{
    const char* Slider;
    int Position;
    Field Written;
    double Stored;
};

class ScalingSliderTest : public ScalingPageTest, public ::testing::WithParamInterface<SliderCase>
{
};

TEST_P(ScalingSliderTest, MovingStoresTheMappedValue)
{
    const SliderCase& c = GetParam();
    Open();
    QSlider& slider = Slider(c.Slider);
    // Starting at the opposite end makes the next setValue a real change, so QSlider emits
    // valueChanged; setting an unchanged value emits nothing and would test nothing.
    slider.setValue(c.Position == 0 ? 100 : 0);
    // Cleared so that the jump's own write and redraw are not counted.
    Owner.Calls.clear();
    slider.setValue(c.Position);
    EXPECT_DOUBLE_EQ(Drawing.*c.Written, c.Stored);
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

// Factors follow (position/scale)^2.5: Overall at 100 gives (100/50)^2.5 ≈ 5.66, another factor at
// 100 gives (100/30)^2.5 ≈ 20.3, and position 0 gives 0. Blends give 0.0, 0.5 and 1.0 at positions
// 0, 50 and 100.
INSTANTIATE_TEST_SUITE_P(
    EndsAndMidpoints, ScalingSliderTest,
    ::testing::Values(SliderCase{Overall, 0, &CDrawingSettings::SolarSystemUserFactor, 0.0},
                      SliderCase{Overall, 50, &CDrawingSettings::SolarSystemUserFactor, 1.0},
                      SliderCase{Overall, 100, &CDrawingSettings::SolarSystemUserFactor, std::pow(2.0, 2.5)},
                      SliderCase{RadiiFactor, 30, &CDrawingSettings::RadiiScalingFactor, 1.0},
                      SliderCase{RadiiFactor, 100, &CDrawingSettings::RadiiScalingFactor, std::pow(100.0 / 30.0, 2.5)},
                      SliderCase{VelocityFactor, 30, &CDrawingSettings::VelocityScalingFactor, 1.0},
                      SliderCase{AccelerationFactor, 100, &CDrawingSettings::AccelerationScalingFactor, std::pow(100.0 / 30.0, 2.5)},
                      SliderCase{RadiiBlend, 0, &CDrawingSettings::RadiiScaling, 0.0},
                      SliderCase{RadiiBlend, 50, &CDrawingSettings::RadiiScaling, 0.5},
                      SliderCase{VelocityBlend, 100, &CDrawingSettings::VelocityScaling, 1.0},
                      SliderCase{AccelerationBlend, 50, &CDrawingSettings::AccelerationScaling, 0.5},
                      SliderCase{AccelerationBlend, 100, &CDrawingSettings::AccelerationScaling, 1.0}));

// The off-grid values, including a blend of 2.0 outside 0 to 1, are each shown at some position.
// The End key on one slider must then write every field from its slider's position as
// SliderToPower and SliderToBlend map it, so the exact record values are lost.
TEST_F(ScalingPageTest, MovingOneSliderRestoresAllSevenFromTheirPositions)
{
    // Values a slider cannot show exactly, as a scene file may hold them.
    Drawing.SolarSystemUserFactor = 1.3;
    Drawing.RadiiScalingFactor = 1.3;
    Drawing.AccelerationScalingFactor = 7.0;
    Drawing.RadiiScaling = 0.3;
    Drawing.VelocityScaling = 0.7;
    Drawing.AccelerationScaling = 2.0;
    Open();

    QTest::keyClick(&Slider(VelocityFactor), Qt::Key_End);

    EXPECT_DOUBLE_EQ(Drawing.VelocityScalingFactor, std::pow(100.0 / 30.0, 2.5));
    struct Factor { const char* Name; Field Written; double Scale; };
    const Factor factors[] = {{Overall, &CDrawingSettings::SolarSystemUserFactor, 50.0},
                              {RadiiFactor, &CDrawingSettings::RadiiScalingFactor, 30.0},
                              {AccelerationFactor, &CDrawingSettings::AccelerationScalingFactor, 30.0}};
    for (const Factor& f : factors)
        EXPECT_DOUBLE_EQ(Drawing.*f.Written, SliderToPower(Slider(f.Name).value(), f.Scale)) << f.Name;
    // A factor of 1.3 shows at 33 and returns as (33/30)^2.5 ≈ 1.269, not 1.3.
    EXPECT_NE(Drawing.RadiiScalingFactor, 1.3);
    const std::pair<const char*, Field> blends[] = {{RadiiBlend, &CDrawingSettings::RadiiScaling},
                                                    {VelocityBlend, &CDrawingSettings::VelocityScaling},
                                                    {AccelerationBlend, &CDrawingSettings::AccelerationScaling}};
    for (const auto& [name, field] : blends)
        EXPECT_DOUBLE_EQ(Drawing.*field, SliderToBlend(Slider(name).value())) << name;
    EXPECT_NE(Drawing.RadiiScaling, 0.3);
    // One RedrawView must cover all seven writes.
    EXPECT_EQ(Owner.Calls, Calls{"RedrawView"});
}

TEST_F(ScalingPageTest, RefreshShowsTheRecordWithoutWritingIt)
{
    Open();
    Drawing.RadiiScalingFactor = 1.3;
    Drawing.VelocityScaling = 0.5;
    Page.Refresh();
    EXPECT_EQ(Slider(RadiiFactor).value(), 33); // 1.3^0.4 x 30 = 33.3
    EXPECT_EQ(Slider(VelocityBlend).value(), 50);
    // The record keeps the exact 1.3 although the slider shows only 33.
    EXPECT_EQ(Drawing.RadiiScalingFactor, 1.3);
    EXPECT_TRUE(Owner.Calls.empty());
}

// The movements of one drag are one change (one undo step), the next drag
// of the same slider another; a key press is a change of its own.
TEST_F(ScalingPageTest, EachDragReportsChangesOfItsOwn)
{
    Open();
    QSlider& slider = Slider(RadiiFactor);
    // Holding the slider down around several setValue calls makes each position a separate change
    // inside one gesture.
    const auto drag = [&slider](std::initializer_list<int> positions) {
        slider.setSliderDown(true);
        for (int position : positions)
            slider.setValue(position);
        slider.setSliderDown(false);
    };
    drag({40, 45, 50});
    drag({60});
    slider.setFocus();
    QTest::keyClick(&slider, Qt::Key_Right);

    // Three changes come from the first drag, one from the second and one from the key press.
    ASSERT_EQ(Owner.Changes.size(), 5u);
    const int first = Owner.Changes[0].Gesture;
    EXPECT_NE(first, 0);
    EXPECT_EQ(Owner.Changes[1].Gesture, first);
    EXPECT_EQ(Owner.Changes[2].Gesture, first);
    EXPECT_NE(Owner.Changes[3].Gesture, 0);
    EXPECT_NE(Owner.Changes[3].Gesture, first);
    // Gesture 0 marks a change made outside any drag, as the key press's is.
    EXPECT_EQ(Owner.Changes[4].Gesture, 0);
    for (const CRecordingOwner::CChange& change : Owner.Changes)
        EXPECT_EQ(change.What, "Scaling");
}

} // namespace
