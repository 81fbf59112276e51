#pragma once

#include "pages/OrbivistaPage.h"

#include <cstdint>

class CEnvironmentSettings;
class CNumberEdit;
class CSolarPlane;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;
class CValueSlider;

// The "Environment" tab: axes, background, the star field, the picture of
// the gravitational field and the three solar planes, one at a time as chosen
// in the plane list. Every change takes effect at once.
class CEnvironmentSettingsPage : public COrbivistaPage
{
public:
    explicit CEnvironmentSettingsPage(CEnvironmentSettings& environment, QWidget* parent = nullptr);

    // The plane list entry selected when the page is first set up.
    std::int32_t InitialPlane = 0;

protected:
    void InitializePage() override;
    void LoadControls() override;

private:
    // Arranges the controls as the dialog groups them (its own file).
    void BuildLayout();
    QWidget* MakeGeneralGroup();
    QWidget* MakePlaneGroup();
    // Tooltips for the settings whose captions need explaining.
    void ExplainControls();

    // The record's plane behind the plane list's selection; none when the
    // selection names no plane of the record.
    CSolarPlane* SelectedPlane();
    void ShowPlane();
    void UpdatePlaneEnables();
    // Any check box, radio button or slider.
    void ApplyEnvironment();
    // Every change of the star count text; the text is rewritten to the
    // value stored, and one that does not read changes nothing.
    void ApplyStarCount();
    void ApplyDistribution();
    void ApplyFieldVisualization();

    CEnvironmentSettings& Environment;

    QCheckBox* ReverseCheck;
    QCheckBox* AxesCheck;
    QCheckBox* LabelsCheck;
    QCheckBox* StarsCheck;
    CNumberEdit* StarCountEdit;
    QComboBox* DistributionBox;
    // FieldVisualizationType 0 to 6: off, field lines, contours, direction
    // grid, points, and the scene's gravity field lines and potential.
    QComboBox* FieldBox;

    QListWidget* PlaneList;
    QCheckBox* DisplayCheck;
    QCheckBox* WarpCheck;
    // Never shown: the page carries their values from the record and back.
    QCheckBox* WarpOutCheck;
    QCheckBox* SplineCheck;
    QRadioButton* DiskRadio;
    QRadioButton* SquareRadio;
    CValueSlider* SizeSlider;
    CValueSlider* ResolutionSlider;
    CValueSlider* WarpBlendSlider;
    CValueSlider* WarpFactorSlider;
    CValueSlider* LocalizationSlider;
    // Names a field that does not read.
    QLabel* HintLabel;
};
