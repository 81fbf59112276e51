/*
 * Builds the "Scaling" tab: four factor sliders and three blend sliders, each paired with a
 * pointer to the CDrawingSettings field it controls. Factor sliders map their position through
 * SliderToPower with their own scale, and blend sliders through SliderToBlend. LoadControls and
 * ApplySliders loop over the Factors and Blends arrays instead of naming fields. Any slider
 * movement writes all seven fields, reports "Scaling" and redraws the view.
 */
#include "pages/ScalingControlsPage.h"

#include "doc/DrawingSettings.h"
#include "pages/ControlsOwner.h"
#include "pages/PageSliders.h"
#include "pages/SliderMappings.h"
#include "pages/SliderValueText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The overall factor reaches 2^2.5 at the right end, the others (100/30)^2.5.
constexpr double OverallFactorScale = 50.0;
// Each factor's scale is stored beside its slider in Factors, so LoadControls inverts with the
// same scale the slider maps with.
constexpr double FactorScale = 30.0;

CValueSlider* MakeFactorSlider(const QString& name, double scale, const QString& explanation)
{
    // The lambda captures the scale by value, so every slider keeps its own.
    CValueSlider* slider =
        MakePageSlider(name, 0, 100, [scale](int position) { return SliderToPower(position, scale); }, FactorText);
    slider->SetExplanation(explanation);
    return slider;
}

CValueSlider* MakeBlendSlider(const QString& name, const QString& explanation)
{
    CValueSlider* slider = MakePageSlider(name, 0, 100, SliderToBlend, BlendText);
    slider->SetExplanation(explanation);
    return slider;
}

// One group per scaled quantity: the factor slider in row 0 and, when given, the true-to-uniform
// blend in row 1.
QGroupBox* MakeScalingGroup(const QString& title, CValueSlider* factor, CValueSlider* blend = nullptr)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    AddSliderRow(grid, 0, "Factor", factor);
    const QString uniform = "Uniform";
    // The blend row has "True" at its left end and "Uniform" at its right.
    if (blend)
        AddSliderRow(grid, 1, "True", blend, uniform);
    else
        grid->addWidget(new QLabel, 0, 2);
    // Room for the right caption in every group keeps all sliders equally long.
    grid->setColumnMinimumWidth(2, group->fontMetrics().horizontalAdvance(uniform));
    grid->setColumnStretch(1, 1);
    return group;
}

} // namespace

// Factors hold overall, radii, velocity and acceleration in that order, and Blends hold radii,
// velocity and acceleration; the group layout below picks sliders by these indexes.
CScalingControlsPage::CScalingControlsPage(CDrawingSettings& drawing, QWidget* parent)
    : COrbivistaPage(parent)
    , Drawing(drawing)
    , Factors{{
          {MakeFactorSlider("Overall System Scaling Factor", OverallFactorScale,
                            "Multiplies every distance drawn: the whole system grows or shrinks."),
           &CDrawingSettings::SolarSystemUserFactor, OverallFactorScale},
          {MakeFactorSlider("Radii Scaling Factor", FactorScale, "Multiplies the drawn size of every planet."),
           &CDrawingSettings::RadiiScalingFactor, FactorScale},
          {MakeFactorSlider("Velocity Vector Scaling Factor", FactorScale,
                            "Multiplies the length of every velocity arrow."),
           &CDrawingSettings::VelocityScalingFactor, FactorScale},
          {MakeFactorSlider("Acceleration Vector Scaling Factor", FactorScale,
                            "Multiplies the length of every acceleration arrow."),
           &CDrawingSettings::AccelerationScalingFactor, FactorScale},
      }}
    , Blends{{
          {MakeBlendSlider("Radii Scaling True to Uniform",
                           "True: each planet is drawn with its own radius (to scale).\n"
                           "Uniform: every planet is drawn the same size.\nBetween them: a mix of the two."),
           &CDrawingSettings::RadiiScaling},
          {MakeBlendSlider("Velocity Vector Scaling True to Uniform",
                           "True: an arrow's length follows the planet's speed.\n"
                           "Uniform: every velocity arrow has the same length.\nBetween them: a mix of the two."),
           &CDrawingSettings::VelocityScaling},
          {MakeBlendSlider("Acceleration Vector Scaling True to Uniform",
                           "True: an arrow's length follows the planet's acceleration.\n"
                           "Uniform: every acceleration arrow has the same length.\nBetween them: a mix of the two."),
           &CDrawingSettings::AccelerationScaling},
      }}
{
    auto* layout = new QVBoxLayout(this);
    // The overall scaling has a factor but no blend slider.
    layout->addWidget(MakeScalingGroup("Overall System Scaling", Factors[0].Slider));
    layout->addWidget(MakeScalingGroup("Radii Scaling", Factors[1].Slider, Blends[0].Slider));
    layout->addWidget(MakeScalingGroup("Velocity Vector Scaling", Factors[2].Slider, Blends[1].Slider));
    layout->addWidget(MakeScalingGroup("Acceleration Vector Scaling", Factors[3].Slider, Blends[2].Slider));
    layout->addStretch();

    // All seven sliders share ApplySliders, which rewrites every field, not only the one whose
    // slider moved.
    ApplyOnMovementOrTouch({Factors[0].Slider, Factors[1].Slider, Factors[2].Slider, Factors[3].Slider, Blends[0].Slider,
                     Blends[1].Slider, Blends[2].Slider},
                    this, &CScalingControlsPage::ApplySliders);
}

void CScalingControlsPage::LoadControls()
{
    // Drawing.*factor.Field reads the field that the stored member pointer names.
    for (const CFactorSlider& factor : Factors)
        SetSliderPosition(factor.Slider, PowerToSlider(Drawing.*factor.Field, factor.Scale));
    for (const CBlendSlider& blend : Blends)
        SetSliderPosition(blend.Slider, BlendToSlider(Drawing.*blend.Field));
}

void CScalingControlsPage::ApplySliders()
{
    // Each field is written through the same member pointer that LoadControls reads, so the two
    // methods stay paired field by field.
    for (const CFactorSlider& factor : Factors)
        Drawing.*factor.Field = SliderToPower(factor.Slider->value(), factor.Scale);
    for (const CBlendSlider& blend : Blends)
        Drawing.*blend.Field = SliderToBlend(blend.Slider->value());
    ReportChange("Scaling");
    Owner->RedrawView();
}
