/*
 * Builds the about dialog: a picture painted at a fixed size, a selectable version label and a
 * default OK button, stacked vertically. Every widget is parented to the dialog, so Qt deletes
 * them along with it.
 */
#include "app/AboutDlg.h"

#include "OrbivistaVersion.h"
#include "app/AboutPicture.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The picture's size in pixels, the dialog's proportions at ordinary font sizes.
constexpr QSize PictureSize(411, 291);

} // namespace

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner)
{
    setWindowTitle("About Orbivista");
    setModal(false);

    auto* picture = new QLabel(this);
    picture->setPixmap(PaintAboutPicture(PictureSize));
    auto* version = new QLabel(QString("Orbivista %1").arg(OrbivistaVersion), this);
    version->setObjectName("version");
    version->setAlignment(Qt::AlignCenter);
    // Mouse selection lets the version text be copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(version);
    layout->addWidget(ok);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
