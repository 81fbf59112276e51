#include "pages/ScalingControlsPage.h"

#include "doc/DrawingSettings.h"
#include "pages/ControlsOwner.h"
#include "pages/PageSliders.h"
#include "pages/SliderMappings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The overall factor reaches 2^2.5 at the right end, the others (100/30)^2.5.
constexpr double OverallFactorScale = 50.0;
constexpr double FactorScale = 30.0;

QSlider* MakeSlider(const QString& name)
{
    return MakePageSlider(name, 0, 100);
}

QGroupBox* MakeScalingGroup(const QString& title, QSlider* factor, QSlider* blend = nullptr)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    AddSliderRow(grid, 0, "Factor", factor);
    const QString uniform = "Uniform";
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

CScalingControlsPage::CScalingControlsPage(CDrawingSettings& drawing, QWidget* parent)
    : COrbivistaPage(parent)
    , Drawing(drawing)
    , Factors{{
          {MakeSlider("Overall System Scaling Factor"), &CDrawingSettings::SolarSystemUserFactor, OverallFactorScale},
          {MakeSlider("Radii Scaling Factor"), &CDrawingSettings::RadiiScalingFactor, FactorScale},
          {MakeSlider("Velocity Vector Scaling Factor"), &CDrawingSettings::VelocityScalingFactor, FactorScale},
          {MakeSlider("Acceleration Vector Scaling Factor"), &CDrawingSettings::AccelerationScalingFactor, FactorScale},
      }}
    , Blends{{
          {MakeSlider("Radii Scaling True to Uniform"), &CDrawingSettings::RadiiScaling},
          {MakeSlider("Velocity Vector Scaling True to Uniform"), &CDrawingSettings::VelocityScaling},
          {MakeSlider("Acceleration Vector Scaling True to Uniform"), &CDrawingSettings::AccelerationScaling},
      }}
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeScalingGroup("Overall System Scaling", Factors[0].Slider));
    layout->addWidget(MakeScalingGroup("Radii Scaling", Factors[1].Slider, Blends[0].Slider));
    layout->addWidget(MakeScalingGroup("Velocity Vector Scaling", Factors[2].Slider, Blends[1].Slider));
    layout->addWidget(MakeScalingGroup("Acceleration Vector Scaling", Factors[3].Slider, Blends[2].Slider));
    layout->addStretch();

    ApplyOnMovementOrTouch({Factors[0].Slider, Factors[1].Slider, Factors[2].Slider, Factors[3].Slider, Blends[0].Slider,
                     Blends[1].Slider, Blends[2].Slider},
                    this, &CScalingControlsPage::ApplySliders);
}

void CScalingControlsPage::LoadControls()
{
    for (const CFactorSlider& factor : Factors)
        SetSliderPosition(factor.Slider, PowerToSlider(Drawing.*factor.Field, factor.Scale));
    for (const CBlendSlider& blend : Blends)
        SetSliderPosition(blend.Slider, BlendToSlider(Drawing.*blend.Field));
}

void CScalingControlsPage::ApplySliders()
{
    for (const CFactorSlider& factor : Factors)
        Drawing.*factor.Field = SliderToPower(factor.Slider->value(), factor.Scale);
    for (const CBlendSlider& blend : Blends)
        Drawing.*blend.Field = SliderToBlend(blend.Slider->value());
    ReportChange("Scaling");
    Owner->RedrawView();
}
