#pragma once

#include "pages/OrbivistaPage.h"

class CDrawingSettings;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class CValueSlider;

// The "Drawing" tab: vector and wireframe switches, ambient light and the
// trail settings. Every change takes effect at once.
class CRenderingSettingsPage : public COrbivistaPage
{
public:
    explicit CRenderingSettingsPage(CDrawingSettings& drawing, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    QWidget* MakeGeneralGroup();
    QWidget* MakeTrailGroup();

    // Any check box or radio button.
    void ApplySettings();
    // Any slider movement: all four sliders are written.
    void ApplySliders();

    CDrawingSettings& Drawing;

    QCheckBox* VelocityCheck;
    QCheckBox* AccelerationCheck;
    QCheckBox* WireframeCheck;
    QCheckBox* ShowNamesCheck;
    CValueSlider* AmbientSlider;
    // Button ids are the TrailType values, so a value no button stands for
    // leaves the group as it is.
    QButtonGroup* TrailTypeGroup;
    QRadioButton* StationaryRadio;
    QRadioButton* SimulateMotionRadio;
    QCheckBox* FadeCheck;
    CValueSlider* TrailLengthSlider;
    CValueSlider* TrailSizeSlider;
    CValueSlider* TrailAccuracySlider;
};
