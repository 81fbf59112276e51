#pragma once

#include "doc/Units.h"

#include <QToolBar>

class CThrowTool;
class QLabel;
class QLineEdit;
class QToolButton;

// The Throw Planet tool's panel, shown while the tool is in use: the mass,
// radius and colour of the next planet, in the scene's units (a value may
// carry its own: "1 Mearth"), and a line that says how to throw one or why it
// cannot be thrown now. A field that does not read keeps the last value that
// did and says so.
class CThrowToolPanel : public QToolBar
{
    Q_OBJECT

public:
    CThrowToolPanel(CThrowTool& tool, QWidget* parent = nullptr);

    QLineEdit& MassEdit() const { return *Mass; }
    QLineEdit& RadiusEdit() const { return *Radius; }
    QString HintText() const;

private:
    void ShowHint();
    void ShowPlanet();
    void ReadField(QLineEdit* edit, double& value, const char* name, EQuantity quantity);
    void ChooseColour();

    CThrowTool& Tool;
    QLabel* MassCaption;
    QLineEdit* Mass;
    QLabel* RadiusCaption;
    QLineEdit* Radius;
    QToolButton* Colour;
    QLabel* Hint;
    QString FieldProblem;
};
