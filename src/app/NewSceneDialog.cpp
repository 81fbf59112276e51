/*
 * Builds a small modal-ready form that lists the three unit systems in a combo box, each item
 * carrying its enum value as integer data, and reads the choice back from that data once the
 * dialog is accepted. Since SI is added first, it is the current item unless the user picks
 * another.
 */
#include "app/NewSceneDialog.h"

#include "doc/Units.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

CNewSceneDialog::CNewSceneDialog(QWidget* parent) : QDialog(parent), Units(new QComboBox)
{
    setWindowTitle("New Scene");
    Units->setObjectName("UnitList");
    Units->setAccessibleName("Units");
    // The order here sets the order in the list and the default: the first item added becomes the
    // current one.
    for (const EUnitSystem system : {EUnitSystem::SI, EUnitSystem::Astronomical, EUnitSystem::Dimensionless})
        Units->addItem(QString::fromUtf8(UnitSystemName(system)), static_cast<int>(system));

    auto* explanation = new QLabel("The units of the scene's numbers. Astronomical units set G to "
                                   "2.9591220828559e-4 au³/(M☉·d²); the others start with G = 1.");
    explanation->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow("Units:", Units);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

EUnitSystem CNewSceneDialog::ChosenUnits() const
{
    // Turns the current item's stored integer back into the enum; this holds only because every
    // item's data was set from an EUnitSystem value in the constructor.
    return static_cast<EUnitSystem>(Units->currentData().toInt());
}
