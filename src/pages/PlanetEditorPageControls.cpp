// The controls of the planet editor page, their arrangement and wiring.

#include "pages/PlanetEditorPage.h"
#include "pages/NamedControls.h"
#include "doc/NumberReader.h"
#include "pages/NumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <utility>

// Creates every control as a child of the page, gives each an object name and a tooltip, and lays
// them out on one grid: the list in column 0, captions in column 1 and fields in column 2, then
// the flags in row 7, Add and Remove in row 8, Apply in row 9 and the hint in row 10. ShowUnits
// and ConnectHandlers read the pointers set here, so they can only run after it.
void CPlanetEditorPage::CreateControls()
{
    PlanetList = new QListWidget(this);
    PlanetList->setObjectName("PlanetList");
    // At most one row can be selected at a time, so the page only ever deals with one planet.
    PlanetList->setSelectionMode(QAbstractItemView::SingleSelection);
    NameEdit = MakeNamedEdit(this, "NameEdit");
    // Mass and radius take one number; position and velocity are Vector kinds that take three
    // components.
    MassEdit = new CNumberEdit("MassEdit", "Mass", CNumberEdit::EKind::Number, this, EQuantity::Mass);
    RadiusEdit = new CNumberEdit("RadiusEdit", "Radius", CNumberEdit::EKind::Number, this, EQuantity::Length);
    PositionEdit = new CNumberEdit("PositionEdit", "Position", CNumberEdit::EKind::Vector, this, EQuantity::Length);
    VelocityEdit =
        new CNumberEdit("VelocityEdit", "Velocity", CNumberEdit::EKind::Vector, this, EQuantity::Velocity);
    OrbitList = new QComboBox(this);
    OrbitList->setObjectName("OrbitList");
    OrbitButton = MakeNamedButton(this, "Orbit...", "OrbitButton");
    SelectColorButton = MakeNamedButton(this, "Select Color", "SelectColorButton");
    HighlightCheck = MakeNamedCheck(this, "Highlight selected planet", "HighlightCheck");
    LightSourceCheck = MakeNamedCheck(this, "Light Source", "LightSourceCheck");
    LockedCheck = MakeNamedCheck(this, "Locked", "LockedCheck");
    RingedCheck = MakeNamedCheck(this, "Ringed", "RingedCheck");
    AddButton = MakeNamedButton(this, "Add", "AddButton");
    RemoveButton = MakeNamedButton(this, "Remove", "RemoveButton");
    ApplyButton = MakeNamedButton(this, "Apply", "ApplyButton");
    HintLabel = MakeHintLabel(this);

    PositionEdit->setToolTip("x,y,z; a unit may follow each number or the bracketed three: (1, 0, 0) au");
    VelocityEdit->setToolTip("x,y,z; a unit may follow each number or the bracketed three: (0, 30, 0) km/s");
    MassEdit->setToolTip("A unit may follow the number: 5.97e24 kg, 1 Msun");
    RadiusEdit->setToolTip("A unit may follow the number: 6371 km");
    OrbitList->setToolTip("Sets the velocity for a circular orbit around the planet chosen here.");
    OrbitButton->setToolTip("Puts the planet on any orbit around another, given by its elements.");
    HighlightCheck->setToolTip("Draws the selected planet three times its size.");
    LightSourceCheck->setToolTip("The planet glows and lights the others, as a star does.");
    LockedCheck->setToolTip("The planet stays where it is, and draws no trail or arrows.");
    RingedCheck->setToolTip("The planet has rings, turned by its orientation.");

    // The list on the left, the selected planet's fields on the right, the
    // flags below both, then the buttons.
    auto* grid = new QGridLayout(this);
    // The list spans rows 0 to 6, beside the name, the four number fields, the orbit row and the
    // colour button.
    grid->addWidget(PlanetList, 0, 0, 7, 1);
    grid->addWidget(new QLabel("Name:", this), 0, 1);
    grid->addWidget(NameEdit, 0, 2);
    CNumberEdit* edits[] = {MassEdit, RadiusEdit, PositionEdit, VelocityEdit};
    // Rows 1 to 4 hold Mass, Radius, Position and Velocity in this order, and UnitCaptions[row -
    // 1] follows it; ShowUnits fills these empty captions by the same order, so reordering one
    // means reordering the other.
    for (int row = 1; row < 5; ++row) {
        UnitCaptions[row - 1] = new QLabel(this);
        grid->addWidget(UnitCaptions[row - 1], row, 1);
        grid->addWidget(edits[row - 1], row, 2);
    }
    auto* orbits = new QHBoxLayout;
    // Stretch factor 1 gives the combo box the spare width, while the button keeps its natural
    // size.
    orbits->addWidget(OrbitList, 1);
    orbits->addWidget(OrbitButton);
    // Across the caption column too, so that the prompt shows whole.
    grid->addLayout(orbits, 5, 1, 1, 2);
    grid->addWidget(SelectColorButton, 6, 1, 1, 2);

    // The highlight switch sits under the list because it concerns the page's selection, not a
    // planet's stored flags.
    grid->addWidget(HighlightCheck, 7, 0);
    auto* flags = new QHBoxLayout;
    flags->addWidget(LightSourceCheck);
    flags->addWidget(LockedCheck);
    flags->addWidget(RingedCheck);
    grid->addLayout(flags, 7, 1, 1, 2);

    grid->addWidget(AddButton, 8, 0, 1, 2);
    grid->addWidget(RemoveButton, 8, 2);
    grid->addWidget(ApplyButton, 9, 0, 1, 3);
    grid->addWidget(HintLabel, 10, 0, 1, 3);
    // The list and the fields share extra width 2 to 3; the caption column keeps its natural
    // width. Row 6, the colour button, takes any extra height, so the fields stay at the top.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(2, 3);
    grid->setRowStretch(6, 1);
}

// Reads the unit system anew on each call, so the captions only change when this is called again.
void CPlanetEditorPage::ShowUnits()
{
    const EUnitSystem system = Numbers().UnitSystem();
    const std::pair<const char*, EQuantity> captions[] = {
        {"Mass", EQuantity::Mass},
        {"Radius", EQuantity::Length},
        {"Position", EQuantity::Length},
        {"Velocity", EQuantity::Velocity},
    };
    // The captions array must stay in the UnitCaptions order: index 0 Mass, 3 Velocity.
    for (std::size_t i = 0; i < UnitCaptions.size(); ++i)
        UnitCaptions[i]->setText(CaptionWithUnit(captions[i].first, system, captions[i].second));
}

// Every pointer used here is set by CreateControls, which must run first.
void CPlanetEditorPage::ConnectHandlers()
{
    // Programmatic changes of the list block its signals; only the user's
    // selections arrive here.
    connect(PlanetList, &QListWidget::itemSelectionChanged, this, &CPlanetEditorPage::OnPlanetChosen);
    connect(AddButton, &QPushButton::clicked, this, &CPlanetEditorPage::AddPlanet);
    connect(RemoveButton, &QPushButton::clicked, this, &CPlanetEditorPage::RemovePlanet);
    connect(ApplyButton, &QPushButton::clicked, this, &CPlanetEditorPage::OnApply);

    // Every change of a text, typed or shown, enables Apply, so that the
    // live values of a running animation can be applied as well; Apply
    // names a field that does not read instead of applying. Typing marks
    // such a field at once.
    connect(NameEdit, &QLineEdit::textChanged, this, [this] { ApplyButton->setEnabled(true); });
    // textChanged fires for programmatic setText as well, textEdited only for the user's typing;
    // so shown values enable Apply but are not marked as unreadable.
    for (CNumberEdit* edit : NumberFields()) {
        connect(edit, &QLineEdit::textChanged, this, [this] { ApplyButton->setEnabled(true); });
        connect(edit, &QLineEdit::textEdited, this, &CPlanetEditorPage::OnNumberEdited);
    }

    // clicked fires only on a user click, not on setChecked, so loading a planet's flags into the
    // boxes does not write them back.
    for (QCheckBox* check : {LightSourceCheck, LockedCheck, RingedCheck})
        connect(check, &QCheckBox::clicked, this, &CPlanetEditorPage::ApplyPlanetFlags);
    connect(SelectColorButton, &QPushButton::clicked, this, &CPlanetEditorPage::EditColorDialog);
    // activated fires only when the user picks an entry, even the one already shown, never on a
    // programmatic index change.
    connect(OrbitList, &QComboBox::activated, this, &CPlanetEditorPage::ComputeOrbitVelocity);
    connect(OrbitButton, &QPushButton::clicked, this, &CPlanetEditorPage::PutOnOrbitByElements);
    connect(HighlightCheck, &QCheckBox::clicked, this, &CPlanetEditorPage::OnHighlight);
}
