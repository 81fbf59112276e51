#pragma once

#include "pages/OrbivistaPage.h"
#include "sim/Material.h"

#include <QList>

#include <array>

class CDrawingSettings;
class CNumberEdit;
class CPlanet;
class CPlanetArray;
class CSimulationSettings;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "Planets" tab: lists the live planets, shows the selected one, and
// lets the user add, remove and edit planets while the scene stands at its
// start state. Texts take effect with Apply, flags and colour at once; every
// change becomes part of the start state. While the animation runs the page
// follows the selected planet on every tick.
class CPlanetEditorPage : public COrbivistaPage
{
    Q_OBJECT

public:
    CPlanetEditorPage(CPlanetArray& planets, CDrawingSettings& drawing, const CSimulationSettings& simulation,
                      QWidget* parent = nullptr);

    // Called on every animation tick: shows the selected planet's current
    // values and rebuilds the lists when a merge changed the planet count.
    void RefreshLive();
    // A planet picked in the view: selected as if chosen in the list, and
    // highlighted.
    void SelectPickedPlanet(int index);

protected:
    void LoadControls() override;

private:
    // PlanetEditorPageControls.cpp
    void CreateControls();
    void ConnectHandlers();
    // The captions of the fields with a unit name the scene's.
    void ShowUnits();

    int SelectedRow() const;
    void SelectRow(int row);
    bool IsPlanetRow(int row) const;

    void UpdateEnables();
    void ShowHighlight();
    // The hint line: what just happened, or why editing is not possible.
    void ShowHint(const QString& text);
    void ExplainMissingOrbit(const CPlanet& planet, const CPlanet& central);
    void RefillPlanetList();
    void RefillOrbitList();
    void SelectPlanet();
    void FillPlanetFields(const CPlanet& planet);
    void ClearPlanetFields();
    void ShowEditColor();

    // False when a field does not read: the planet stays as it is.
    bool ApplyPlanetFields();
    void ApplyPlanetFlags();
    void EditColorDialog();
    void AddPlanet();
    void RemovePlanet();
    void ComputeOrbitVelocity();
    // "Orbit...": the selected planet on an orbit given by its elements.
    void PutOnOrbitByElements();

    void OnApply();
    void OnPlanetChosen();
    void OnHighlight();
    // Marks the fields that do not read as the user types, and names them.
    void OnNumberEdited();
    // Mass, radius, position and velocity.
    QList<CNumberEdit*> NumberFields() const;

    CPlanetArray& Planets;
    CDrawingSettings& Drawing;
    const CSimulationSettings& Simulation;
    CMaterial EditColor;

    QListWidget* PlanetList = nullptr;
    QLineEdit* NameEdit = nullptr;
    CNumberEdit* MassEdit = nullptr;
    CNumberEdit* RadiusEdit = nullptr;
    CNumberEdit* PositionEdit = nullptr;
    CNumberEdit* VelocityEdit = nullptr;
    QComboBox* OrbitList = nullptr;
    QPushButton* OrbitButton = nullptr;
    QPushButton* SelectColorButton = nullptr;
    QCheckBox* HighlightCheck = nullptr;
    QCheckBox* LightSourceCheck = nullptr;
    QCheckBox* LockedCheck = nullptr;
    QCheckBox* RingedCheck = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* ApplyButton = nullptr;
    QLabel* HintLabel = nullptr;
    // Mass, Radius, Position and Velocity, with the scene's units.
    std::array<QLabel*, 4> UnitCaptions{};
};
