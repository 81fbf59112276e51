// Every slider of the pages shows the value its position stands for, in the
// setting's units, whoever moves it: the page showing a scene or the user.
#include "ControlByCaption.h"
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/ShownScene.h"
#include "pages/EnvironmentSettingsPage.h"
#include "pages/FunControlsPage.h"
#include "pages/RenderingSettingsPage.h"
#include "pages/ScalingControlsPage.h"
#include "pages/SimulationSettingsPage.h"
#include "pages/ValueSlider.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// PageCount is the last enumerator, so it sizes Pages; the other names only index it.
enum PageIndex { Simulation, Drawing, Scaling, Environment, Fun, PageCount };

class SliderValueTest : public ::testing::Test
{
protected:
    // The pages hold references into Scene, so a SetRecord write followed by Refresh is what the
    // page loads.
    CShownScene Scene;
    CRecordingOwner Owner;
    std::unique_ptr<COrbivistaPage> Pages[PageCount];

    void SetUp() override
    {
        // Must come before the environment page is built; cases write SolarPlanes[0].
        Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
        Pages[Simulation] = std::make_unique<CSimulationSettingsPage>(Scene.SimulationSettings, Scene.Planets);
        Pages[Drawing] = std::make_unique<CRenderingSettingsPage>(Scene.DrawingSettings);
        Pages[Scaling] = std::make_unique<CScalingControlsPage>(Scene.DrawingSettings);
        Pages[Environment] = std::make_unique<CEnvironmentSettingsPage>(Scene.EnvironmentSettings);
        Pages[Fun] = std::make_unique<CFunControlsPage>(Scene.FunSettings);
        // Every page shares the one owner and is opened before any test looks at its sliders.
        for (auto& page : Pages) {
            page->Owner = &Owner;
            OpenPage(*page, Owner);
        }
    }
};

TEST_F(SliderValueTest, EverySliderShowsItsValueBesideItAndAsItsTooltip)
{
    for (auto& page : Pages) {
        const QList<QSlider*> sliders = page->findChildren<QSlider*>();
        // Without at least one slider the inner loop would pass on a page it never checked.
        EXPECT_FALSE(sliders.isEmpty());
        for (QSlider* slider : sliders) {
            SCOPED_TRACE(slider->accessibleName().toStdString());
            auto* valued = dynamic_cast<CValueSlider*>(slider);
            // ASSERT stops at the first slider without a value label, since ValueLabel could not
            // be read from it.
            ASSERT_NE(valued, nullptr);
            const QLabel* label = valued->ValueLabel();
            // Placed in the page's layout, not left on top of the slider.
            EXPECT_NE(label->parentWidget(), slider);
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(label->text().isEmpty());
            // The tooltip may add more text, but it must begin with the same value the label
            // shows.
            EXPECT_TRUE(slider->toolTip().startsWith(label->text()));
        }
    }
}

// SetRecord writes the record, LoadedText is the label after Refresh, and Position is set as a
// user would set it, with PositionText as the label that follows.
struct CValueCase {
    const char* Slider;
    PageIndex Page;
    std::function<void(CShownScene&)> SetRecord;
    const char* LoadedText;
    int Position;
    const char* PositionText;
};

TEST_F(SliderValueTest, TextsAreInTheUnitsOfTheSetting)
{
    // The radii power uses the same (position / 30)^2.5 as the touch tests, so position 100 gives
    // (100/30)^2.5 ≈ 20.29. Speed shows the singular "step" at 1.
    const CValueCase cases[] = {
        {"Radii Scaling Factor", Scaling, [](CShownScene& s) { s.DrawingSettings.RadiiScalingFactor = 1.0; }, "x1.00",
         100, "x20.29"},
        {"Radii Scaling True to Uniform", Scaling, [](CShownScene& s) { s.DrawingSettings.RadiiScaling = 0.0; }, "true",
         50, "50% uniform"},
        {"Velocity Vector Scaling True to Uniform", Scaling,
         [](CShownScene& s) { s.DrawingSettings.VelocityScaling = 1.0; }, "uniform", 99, "99% uniform"},
        {"Ambient Lighting", Drawing, [](CShownScene& s) { s.DrawingSettings.LightingAmbient = 0.1; }, "10%", 55, "55%"},
        // 6400 has no position of its own: the nearest below it, 33, stands
        // for 6255, which the page stores once any of its sliders is touched.
        {"Trail Length", Drawing, [](CShownScene& s) { s.DrawingSettings.TrailLength = 6400; }, "6255 points", 10,
         "316 points"},
        {"Trail Size", Drawing, [](CShownScene& s) { s.DrawingSettings.TrailSize = 2.0; }, "2 px", 57, "5 px"},
        {"Trail Accuracy", Drawing, [](CShownScene& s) { s.DrawingSettings.TrailNumPointsToSkip = 0; }, "every point", 1,
         "1 in 248 points"},
        {"Localization", Environment, [](CShownScene& s) { s.EnvironmentSettings.SolarPlanes[0].WarpLocalization = 1.0; },
         "1 unit", 0, "15.6 units"},
        {"Warp Scaling Factor", Environment,
         [](CShownScene& s) { s.EnvironmentSettings.SolarPlanes[0].WarpScalingFactor = 1.0; }, "x1.00", 100, "x32.00"},
        {"Size", Environment, [](CShownScene& s) { s.EnvironmentSettings.SolarPlanes[0].Size = 10.0; }, "10 units", 37,
         "37 units"},
        {"Field of View", Fun, [](CShownScene& s) { s.FunSettings.FieldOfView = 60.0f; }, "60°", 100, "130°"},
        {"Speed", Simulation, [](CShownScene& s) { s.SimulationSettings.AnimationSpeed = 3.0; }, "3 steps per tick", 1,
         "1 step per tick"},
    };
    for (const CValueCase& c : cases) {
        SCOPED_TRACE(c.Slider);
        COrbivistaPage& page = *Pages[c.Page];
        // The reference dynamic_cast throws std::bad_cast if the slider found by its caption is
        // not a CValueSlider.
        auto& slider = dynamic_cast<CValueSlider&>(ByCaption<QSlider>(page, c.Slider));
        c.SetRecord(Scene);
        // The page does not watch the record, so it shows the new value only after Refresh reloads
        // it.
        page.Refresh();
        // fromUtf8 because texts such as "60°" hold a non-ASCII degree sign.
        EXPECT_EQ(slider.ValueLabel()->text(), QString::fromUtf8(c.LoadedText));
        // The user moves it: the text follows the position at once.
        slider.setValue(c.Position);
        EXPECT_EQ(slider.ValueLabel()->text(), QString::fromUtf8(c.PositionText));
        EXPECT_TRUE(slider.toolTip().startsWith(slider.ValueLabel()->text()));
    }
}

} // namespace
