/*
 * Shows a modeless help window: one rich-text label with tables of the mouse actions and the
 * single keys, above an OK button that accepts the dialog. The label wraps its text but keeps a
 * minimum width, and the layout fixes the window to the size the wrapped text needs.
 */
#include "app/MouseAndKeysDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Rendered by QLabel as rich text. The key table should stay in step with IsViewKey in the
// application's key filter, which acts on A, R, T and P, and on Esc only while the Throw Planet
// tool wants it.
constexpr const char* HelpText =
    "<h3>Mouse</h3>"
    "<table cellspacing=4>"
    "<tr><td><b>Left button drag</b></td><td>turns the view</td></tr>"
    "<tr><td><b>Click on a planet</b></td><td>selects it: the Planets page shows it, highlighted</td></tr>"
    "<tr><td><b>Double click on a planet</b></td><td>turns the camera to look at it</td></tr>"
    "<tr><td><b>Resting on a planet</b></td><td>shows its name, mass, speed and distance</td></tr>"
    "<tr><td><b>Right button drag</b></td><td>zooms: up moves closer, down moves away</td></tr>"
    "<tr><td><b>Wheel</b></td><td>zooms as the right button does</td></tr>"
    "</table>"
    "<p>The mouse moves the camera while the Views page has \"Mouse controlled\" as the point "
    "looked at or looked from.</p>"
    "<h3>Keys</h3>"
    "<table cellspacing=4>"
    "<tr><td><b>A</b></td><td>starts or stops the animation (on release)</td></tr>"
    "<tr><td><b>R</b></td><td>resets the scene to its start</td></tr>"
    "<tr><td><b>T</b></td><td>shows or hides the Orbivista Controls window</td></tr>"
    "<tr><td><b>P</b></td><td>takes up or puts down the Throw Planet tool: press in the view, drag, "
    "release; Esc cancels</td></tr>"
    "</table>"
    "<p>The keys work wherever the focus is, except in text fields, which take them for typing.</p>";

} // namespace

CMouseAndKeysDlg::CMouseAndKeysDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("Mouse and Keys");
    setModal(false);

    auto* text = new QLabel(HelpText, this);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    // Without a minimum width the wrapping label could shrink to a narrow column; 60 average
    // characters gives lines of readable length.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 60);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ok);
    // The window takes the layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
