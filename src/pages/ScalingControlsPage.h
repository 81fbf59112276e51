#pragma once

#include "pages/OrbivistaPage.h"

#include <array>

class CDrawingSettings;
class CValueSlider;

// The "Scaling" tab: the overall system scale and, for planet radii,
// velocity and acceleration vectors, a factor and a true-to-uniform blend.
// Every movement of any slider writes all seven values at once.
class CScalingControlsPage : public COrbivistaPage
{
public:
    explicit CScalingControlsPage(CDrawingSettings& drawing, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    struct CFactorSlider
    {
        CValueSlider* Slider;
        double CDrawingSettings::*Field;
        // The position at which the factor is 1.0.
        double Scale;
    };
    struct CBlendSlider
    {
        CValueSlider* Slider;
        double CDrawingSettings::*Field;
    };

    void ApplySliders();

    CDrawingSettings& Drawing;
    // Overall, radii, velocity, acceleration.
    std::array<CFactorSlider, 4> Factors;
    // Radii, velocity, acceleration.
    std::array<CBlendSlider, 3> Blends;
};
