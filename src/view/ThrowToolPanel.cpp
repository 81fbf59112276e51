/*
 * Builds the toolbar that edits the throw tool's NextPlanet and keeps it in step with the tool.
 * Edits flow from the two number fields through ReadField straight into NextPlanet. The colour
 * button goes through ChooseColour. The tool's signals flow back through ShowPlanet and ShowHint
 * to refresh the captions, the field texts, the swatch and the hint. FieldProblem is the state
 * both paths share: while it holds a message, that message replaces the tool's own hint.
 */
#include "view/ThrowToolPanel.h"

#include "doc/NumberReader.h"
#include "view/ThrowTool.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

namespace {

// ColorRef keeps red in its lowest byte, green in the next and blue in the third; ChooseColour
// packs the dialog's colour back in that same order.
QColor ToQColor(const CMaterial& material)
{
    const ColorRef color = material.ToColorRef();
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Each number field gets an accessible name and a width cap of 110 pixels; the toolbar takes
// ownership when addWidget adds it.
QLineEdit* NumberEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setAccessibleName(name);
    edit->setMaximumWidth(110);
    return edit;
}

// " Mass (kg): ", " Radius: " for a scene without units.
QString Caption(const char* name, EUnitSystem system, EQuantity quantity)
{
    const std::string unit = UnitName(system, quantity);
    return unit.empty() ? QString(" %1: ").arg(name)
                        : QString(" %1 (%2): ").arg(name, QString::fromStdString(unit));
}

} // namespace

// The widgets are created without a parent, and addWidget below reparents them to the toolbar. The
// connections then tie the fields to NextPlanet and the tool's signals to the panel. The three
// calls at the end give the panel its first look.
CThrowToolPanel::CThrowToolPanel(CThrowTool& tool, QWidget* parent)
    : QToolBar("Throw Planet", parent), Tool(tool), MassCaption(new QLabel), Mass(NumberEdit("Mass")),
      RadiusCaption(new QLabel), Radius(NumberEdit("Radius")), Colour(new QToolButton), Hint(new QLabel)
{
    setObjectName("ThrowPlanetPanel");
    Mass->setToolTip("The mass of the next planet thrown.");
    Radius->setToolTip("The radius of the next planet thrown.");
    Colour->setText("Colour");
    Colour->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Colour->setToolTip("The colour of the next planet thrown.");
    addWidget(MassCaption);
    addWidget(Mass);
    addWidget(RadiusCaption);
    addWidget(Radius);
    addWidget(Colour);
    addSeparator();
    addWidget(Hint);

    connect(Mass, &QLineEdit::textEdited, this,
            [this] { ReadField(Mass, Tool.NextPlanet.Mass, "mass", EQuantity::Mass); });
    connect(Radius, &QLineEdit::textEdited, this,
            [this] { ReadField(Radius, Tool.NextPlanet.Radius, "radius", EQuantity::Length); });
    connect(Colour, &QToolButton::clicked, this, &CThrowToolPanel::ChooseColour);
    connect(&Tool, &CThrowTool::StateChanged, this, &CThrowToolPanel::ShowHint);
    connect(&Tool, &CThrowTool::PlanetChanged, this, &CThrowToolPanel::ShowPlanet);
    connect(&Tool, &CThrowTool::ActiveChanged, this, &QWidget::setVisible);
    // The scene, and with it its units, may have changed since the last throw.
    connect(&Tool, &CThrowTool::ActiveChanged, this, &CThrowToolPanel::ShowPlanet);
    setVisible(Tool.IsActive());
    ShowPlanet();
    ShowHint();
}

QString CThrowToolPanel::HintText() const
{
    return Hint->text();
}

void CThrowToolPanel::ShowHint()
{
    // A field's reading problem outranks the tool's hint until a later edit reads cleanly.
    Hint->setText(FieldProblem.isEmpty() ? Tool.Hint() : FieldProblem);
}

// The fields the user is typing into keep their text.
void CThrowToolPanel::ShowPlanet()
{
    const CNumberReader& numbers = Tool.Numbers();
    MassCaption->setText(Caption("Mass", numbers.UnitSystem(), EQuantity::Mass));
    RadiusCaption->setText(Caption("Radius", numbers.UnitSystem(), EQuantity::Length));
    // Focus is the test for typing: only a field without focus is refilled from NextPlanet, shown
    // in the scene's units.
    if (!Mass->hasFocus())
        Mass->setText(QString::fromStdString(numbers.Show(Tool.NextPlanet.Mass)));
    if (!Radius->hasFocus())
        Radius->setText(QString::fromStdString(numbers.Show(Tool.NextPlanet.Radius)));
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(Tool.NextPlanet.Color));
    Colour->setIcon(QIcon(swatch));
}

void CThrowToolPanel::ReadField(QLineEdit* edit, double& value, const char* name, EQuantity quantity)
{
    const CNumberReader& numbers = Tool.Numbers();
    const std::string text = edit->text().toStdString();
    double read = 0.0;
    // A negative mass or radius is refused like text that does not read, so NextPlanet keeps its
    // last value: typing "-2" leaves the old mass in place.
    if (numbers.Read(text, read, quantity) && read >= 0.0) {
        value = read;
        FieldProblem.clear();
    } else {
        // An empty answer means the text was no number at all; otherwise the answer names a unit
        // problem, which then opens the message.
        const std::string unit = numbers.UnitProblem(text, quantity);
        FieldProblem = unit.empty()
                           ? QString("The %1 is no number of zero or more: the last one that was is used.").arg(name)
                           : QString("%1 The last %2 that read is used.").arg(QString::fromStdString(unit), name);
    }
    ShowHint();
}

void CThrowToolPanel::ChooseColour()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(Tool.NextPlanet.Color), this);
    // Qt returns an invalid colour when the dialog is cancelled, so NextPlanet keeps its colour.
    if (!chosen.isValid())
        return;
    Tool.NextPlanet.Color.SetFromColorRef(static_cast<ColorRef>(chosen.red()) |
                                          (static_cast<ColorRef>(chosen.green()) << 8) |
                                          (static_cast<ColorRef>(chosen.blue()) << 16));
    ShowPlanet();
}
