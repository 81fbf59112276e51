// A press and release of the mouse on a slider that does not move it still
// applies the page: the record then holds what the slider shows.
#include "PageTestInput.h"
#include "RecordingOwner.h"

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "doc/ShownScene.h"
#include "pages/EnvironmentSettingsPage.h"
#include "pages/FunControlsPage.h"
#include "pages/RenderingSettingsPage.h"
#include "pages/ScalingControlsPage.h"
#include "pages/SimulationSettingsPage.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Presses and releases the left button on the slider's handle, where a press
// grabs the handle instead of paging.
void TouchHandle(QSlider& slider)
{
    // The option copies the slider's range, position, steps and direction, so the style places the
    // handle where this slider actually draws it.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.upsideDown = slider.invertedAppearance();
    // Pressing elsewhere on the groove would page by pageStep and move the value, which the check
    // below would catch.
    const QPoint handle =
        slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).center();
    QTest::mousePress(&slider, Qt::LeftButton, {}, handle);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, handle);
}

// The records of every slider page, with values their sliders cannot show.
struct Records
{
    // Each page is built over a reference to one member of this scene, so what the page stores
    // shows up here.
    CShownScene Scene;
    Records()
    {
        // The planes must exist before SolarPlanes[0] is written below; the Size slider's record
        // is read from the first plane.
        Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
        // Each value lies between two slider positions, so storing what the slider shows changes
        // the record.
        Scene.DrawingSettings.LightingAmbient = 0.555;
        Scene.DrawingSettings.RadiiScalingFactor = 1.3;
        Scene.EnvironmentSettings.SolarPlanes[0].Size = 12.5;
        Scene.FunSettings.FieldOfView = 60.7f;
        Scene.SimulationSettings.AnimationSpeed = 2.5;
    }
};

struct TouchCase
{
    const char* Slider; // the name screen readers announce, or the object name
    // MakePage builds the page over the record it edits, and Field reads that record back after
    // the touch.
    std::function<std::unique_ptr<COrbivistaPage>(Records&)> MakePage;
    std::function<double(const Records&)> Field;
    // Compared with EXPECT_DOUBLE_EQ, since it is the mapping's result for the shown position.
    double Shown; // the value of the slider's position
};

// Matches either the accessible name or the object name, since the speed slider is looked up as
// SpeedSlider. A missing slider throws, so the case stops with its name instead of touching a null
// slider.
QSlider& FindSlider(QWidget& page, const QString& name)
{
    for (QSlider* slider : page.findChildren<QSlider*>())
        if (slider->accessibleName() == name || slider->objectName() == name)
            return *slider;
    throw std::runtime_error("no slider " + name.toStdString());
}

TEST(SliderTouch, EveryPageStoresWhatTheTouchedSliderShows)
{
    const TouchCase cases[] = {
        {"Ambient Lighting", [](Records& r) { return std::make_unique<CRenderingSettingsPage>(r.Scene.DrawingSettings); },
         [](const Records& r) { return r.Scene.DrawingSettings.LightingAmbient; }, 0.55},
        // 1.3 shows at 33, which is (33 / 30)^2.5.
        {"Radii Scaling Factor", [](Records& r) { return std::make_unique<CScalingControlsPage>(r.Scene.DrawingSettings); },
         [](const Records& r) { return r.Scene.DrawingSettings.RadiiScalingFactor; }, 1.2690587062858836},
        {"Size", [](Records& r) { return std::make_unique<CEnvironmentSettingsPage>(r.Scene.EnvironmentSettings); },
         [](const Records& r) { return r.Scene.EnvironmentSettings.SolarPlanes[0].Size; }, 12.0},
        {"Field of View", [](Records& r) { return std::make_unique<CFunControlsPage>(r.Scene.FunSettings); },
         [](const Records& r) { return double{r.Scene.FunSettings.FieldOfView}; }, 60.0},
        {"SpeedSlider",
         [](Records& r) {
             return std::make_unique<CSimulationSettingsPage>(r.Scene.SimulationSettings, r.Scene.Planets);
         },
         [](const Records& r) { return r.Scene.SimulationSettings.AnimationSpeed; }, 2.0},
    };
    for (const TouchCase& c : cases) {
        // Fresh records and owner for every case, so one case's touch cannot change the values or
        // the calls the next case sees.
        Records records;
        CRecordingOwner owner;
        const std::unique_ptr<COrbivistaPage> page = c.MakePage(records);
        page->Owner = &owner;
        OpenPage(*page, owner);
        QSlider& slider = FindSlider(*page, c.Slider);
        // Both are read before the touch; stored is only printed on failure, to show what the
        // record held.
        const int shown = slider.value();
        const double stored = c.Field(records);

        TouchHandle(slider);
        // Shows the press grabbed the handle: had it paged, the stored value would follow a new
        // position and the check below would test nothing.
        EXPECT_EQ(slider.value(), shown) << c.Slider << ": the touch moved the slider";
        EXPECT_DOUBLE_EQ(c.Field(records), c.Shown) << c.Slider << ", stored before: " << stored;
        // The owner must have recorded exactly one RedrawView.
        EXPECT_EQ(owner.Calls, std::vector<std::string>{"RedrawView"}) << c.Slider;
    }
}

} // namespace
