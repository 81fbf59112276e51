#include "view/ThrowToolPanel.h"

#include "doc/ValueText.h"
#include "view/ThrowTool.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

namespace {

QColor ToQColor(const CMaterial& material)
{
    const ColorRef color = material.ToColorRef();
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QLineEdit* NumberEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setAccessibleName(name);
    edit->setMaximumWidth(110);
    return edit;
}

} // namespace

CThrowToolPanel::CThrowToolPanel(CThrowTool& tool, QWidget* parent)
    : QToolBar("Throw Planet", parent), Tool(tool), Mass(NumberEdit("Mass")), Radius(NumberEdit("Radius")),
      Colour(new QToolButton), Hint(new QLabel)
{
    setObjectName("ThrowPlanetPanel");
    Mass->setToolTip("The mass of the next planet thrown.");
    Radius->setToolTip("The radius of the next planet thrown.");
    Colour->setText("Colour");
    Colour->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Colour->setToolTip("The colour of the next planet thrown.");
    addWidget(new QLabel(" Mass: "));
    addWidget(Mass);
    addWidget(new QLabel(" Radius: "));
    addWidget(Radius);
    addWidget(Colour);
    addSeparator();
    addWidget(Hint);

    connect(Mass, &QLineEdit::textEdited, this, [this] { ReadField(Mass, Tool.NextPlanet.Mass, "mass"); });
    connect(Radius, &QLineEdit::textEdited, this, [this] { ReadField(Radius, Tool.NextPlanet.Radius, "radius"); });
    connect(Colour, &QToolButton::clicked, this, &CThrowToolPanel::ChooseColour);
    connect(&Tool, &CThrowTool::StateChanged, this, &CThrowToolPanel::ShowHint);
    connect(&Tool, &CThrowTool::PlanetChanged, this, &CThrowToolPanel::ShowPlanet);
    connect(&Tool, &CThrowTool::ActiveChanged, this, &QWidget::setVisible);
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
    Hint->setText(FieldProblem.isEmpty() ? Tool.Hint() : FieldProblem);
}

// The fields the user is typing into keep their text.
void CThrowToolPanel::ShowPlanet()
{
    if (!Mass->hasFocus())
        Mass->setText(QString::fromStdString(FormatDouble(Tool.NextPlanet.Mass)));
    if (!Radius->hasFocus())
        Radius->setText(QString::fromStdString(FormatDouble(Tool.NextPlanet.Radius)));
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(Tool.NextPlanet.Color));
    Colour->setIcon(QIcon(swatch));
}

void CThrowToolPanel::ReadField(QLineEdit* edit, double& value, const char* name)
{
    double read = 0.0;
    if (ParseDouble(edit->text().toStdString(), read) && read >= 0.0) {
        value = read;
        FieldProblem.clear();
    } else {
        FieldProblem = QString("The %1 is no number of zero or more: the last one that was is used.").arg(name);
    }
    ShowHint();
}

void CThrowToolPanel::ChooseColour()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(Tool.NextPlanet.Color), this);
    if (!chosen.isValid())
        return;
    Tool.NextPlanet.Color.SetFromColorRef(static_cast<ColorRef>(chosen.red()) |
                                          (static_cast<ColorRef>(chosen.green()) << 8) |
                                          (static_cast<ColorRef>(chosen.blue()) << 16));
    ShowPlanet();
}
