#pragma once

#include "pages/OrbivistaPage.h"

class CPlanetArray;
class CSimulationSettings;
class QComboBox;
class QLineEdit;
class QPushButton;
class CValueSlider;

// The "Simulation" tab: the force law, the time step and the adaptive
// integrator's tolerance, applied together with the Apply button (or any move
// of the Speed slider); the collision type, the integrator and the speed,
// which take effect at once; a suggested time step; and the Start, Stop and
// Reset buttons that drive the animation through the owner.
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
    void ShowSettings();
    void UpdateEnables();
    void EnableTolerance();
    void ApplySettings();

    void OnNumberEdited(const QString& text);
    void OnCalculate();
    void OnCollisionChosen(int index);
    void OnIntegratorChosen(int index);
    void OnToleranceEdited(const QString& text);
    void OnApply();
    void OnToggleAnimation();
    void OnReset();

    CSimulationSettings& Settings;
    const CPlanetArray& Planets;

    QLineEdit* GEdit = nullptr;
    QLineEdit* DistanceExponentEdit = nullptr;
    QLineEdit* TimestepEdit = nullptr;
    QPushButton* CalculateButton = nullptr;
    QComboBox* CollisionList = nullptr;
    QComboBox* IntegratorList = nullptr;
    QLineEdit* ToleranceEdit = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* ResetButton = nullptr;
    CValueSlider* SpeedSlider = nullptr;
};
