/*
 * A dialog of two spin boxes for an exported picture's size, filled from the view's size. "View's
 * Size" puts both back to those values, and ChosenSize reads the boxes after the dialog closes.
 */
#include "app/ImageSizeDialog.h"

#include "app/CommandLine.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

QSpinBox* SideBox(int value)
{
    auto* box = new QSpinBox;
    // The same limits as --size, 1 to MaxRenderSide; setValue clamps a view side outside them.
    box->setRange(1, MaxRenderSide);
    box->setSuffix(" px");
    box->setValue(value);
    return box;
}

} // namespace

CImageSizeDialog::CImageSizeDialog(QSize viewSize, QWidget* parent)
    : QDialog(parent), Width(SideBox(viewSize.width())), Height(SideBox(viewSize.height()))
{
    setWindowTitle("Export Image");
    auto* form = new QFormLayout(this);
    form->addRow("Width", Width);
    form->addRow("Height", Height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* viewSizeButton = buttons->addButton("View's Size", QDialogButtonBox::ResetRole);
    // viewSize is captured by value, so the button restores the size the dialog was opened with.
    connect(viewSizeButton, &QPushButton::clicked, this, [this, viewSize] {
        Width->setValue(viewSize.width());
        Height->setValue(viewSize.height());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QSize CImageSizeDialog::ChosenSize() const
{
    return QSize(Width->value(), Height->value());
}
