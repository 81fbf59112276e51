#pragma once

#include "pages/OrbivistaPage.h"

class CSimulation;
class CSimulationSettings;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class CValueSlider;

// The "Simulation" tab: the force law, the time step and the adaptive
// integrator's tolerance, applied together with the Apply button (or any move
// of the Speed slider); the collision type, the integrator, the force method
// with the tree's opening angle, and the speed, which take effect at once; a
// suggested time step; and the Start, Stop and Reset buttons that drive the
// animation through the owner.
class CSimulationSettingsPage : public COrbivistaPage
{
    Q_OBJECT

public:
    CSimulationSettingsPage(CSimulationSettings& settings, CSimulation& simulation, QWidget* parent = nullptr);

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
    void ShowSettings();
    void UpdateEnables();
    void EnableTolerance();
    void ApplySettings();

    void OnNumberEdited(const QString& text);
    void OnCalculate();
    void OnCollisionChosen(int index);
    void OnIntegratorChosen(int index);
    void OnToleranceEdited(const QString& text);
    void OnForceMethodChosen(int index);
    void OnOpeningAngleChanged(double angle);
    void OnApply();
    void OnToggleAnimation();
    void OnReset();

    CSimulationSettings& Settings;
    CSimulation& Simulation;

    QLineEdit* GEdit = nullptr;
    QLineEdit* DistanceExponentEdit = nullptr;
    QLineEdit* TimestepEdit = nullptr;
    QPushButton* CalculateButton = nullptr;
    QComboBox* CollisionList = nullptr;
    QComboBox* IntegratorList = nullptr;
    QLineEdit* ToleranceEdit = nullptr;
    QComboBox* ForceMethodList = nullptr;
    QDoubleSpinBox* OpeningAngleSpin = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* ResetButton = nullptr;
    CValueSlider* SpeedSlider = nullptr;
};
