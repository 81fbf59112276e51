#pragma once

#include "pages/OrbivistaPage.h"

#include <QList>

class CPlanetArray;
class CSimulationSettings;
class CNumberEdit;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class CValueSlider;

// The "Simulation" tab: the force law, the time step and the adaptive
// integrator's tolerance, applied together (all or none) with the Apply
// button or any move of the Speed slider; the collision type, the integrator,
// the force method with the tree's opening angle, the speed and the scene's
// units, which take effect at once; a suggested time step; the Start, Stop and
// Reset buttons that drive the animation through the owner; and the
// centre-of-mass frame of the start state.
class CSimulationSettingsPage : public COrbivistaPage
{
    Q_OBJECT

public:
    // The planets are those the suggested time step is estimated from.
    CSimulationSettingsPage(CSimulationSettings& settings, const CPlanetArray& planets, QWidget* parent = nullptr);

protected:
    void InitializePage() override;
    void LoadControls() override;

private:
    void CreateControls();
    void ConnectHandlers();
    // Tooltips for the settings whose captions need explaining.
    void ExplainControls();

    void FillCollisionList();
    void FillIntegratorList();
    void FillForceMethodList();
    void FillUnitList();
    // The captions of the fields with a unit name the scene's.
    void ShowUnits();
    void ShowSettings();
    void UpdateEnables();
    void EnableTolerance();
    // The texts into the record, or none of them when one does not read;
    // the hint line names the fields then.
    bool ReadTexts();
    QList<CNumberEdit*> NumberFields() const;
    // Any use of the Speed slider: the speed and the texts.
    void ApplySettings();
    // The slider's position as the speed; the change reported.
    void ApplySpeed();

    // Marks the fields that do not read as the user types.
    void OnNumberEdited();
    void OnCalculate();
    void OnCollisionChosen(int index);
    void OnIntegratorChosen(int index);
    void OnUnitSystemChosen(int index);
    void OnToleranceEdited(const QString& text);
    void OnForceMethodChosen(int index);
    void OnOpeningAngleChanged(double angle);
    void OnApply();
    void OnToggleAnimation();
    void OnReset();
    void OnCentreOfMassFrame();

    CSimulationSettings& Settings;
    const CPlanetArray& Planets;

    CNumberEdit* GEdit = nullptr;
    CNumberEdit* DistanceExponentEdit = nullptr;
    CNumberEdit* TimestepEdit = nullptr;
    QPushButton* CalculateButton = nullptr;
    QComboBox* CollisionList = nullptr;
    QComboBox* IntegratorList = nullptr;
    CNumberEdit* ToleranceEdit = nullptr;
    QComboBox* ForceMethodList = nullptr;
    QDoubleSpinBox* OpeningAngleSpin = nullptr;
    QComboBox* UnitList = nullptr;
    QLabel* GCaption = nullptr;
    QLabel* TimestepCaption = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* CentreOfMassButton = nullptr;
    CValueSlider* SpeedSlider = nullptr;
    QLabel* HintLabel = nullptr;
};
