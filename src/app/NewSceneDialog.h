#pragma once

#include "sim/SimulationSettings.h"

#include <QDialog>

class QComboBox;

// Asks File > New for the units of the new scene; SI unless the user
// chooses otherwise.
class CNewSceneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CNewSceneDialog(QWidget* parent = nullptr);
    EUnitSystem ChosenUnits() const;

private:
    QComboBox* Units;
};
