#include "view/OrbivistaControls.h"

#include "pages/OrbivistaPage.h"
#include "view/PlacementText.h"
#include "view/ProfileSettings.h"

#include <QCloseEvent>
#include <QSettings>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* PlacementKey = "ControlsPlacement";
constexpr const char* ShowKey = "ShowControls";

// A hand-edited settings file may hold the placement unquoted, which
// QSettings reads back as a list split at the commas.
QString SettingText(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',');
    return value.toString();
}

} // namespace

COrbivistaControls::COrbivistaControls(QWidget* owner) : QDialog(owner, Qt::Tool), Tabs(new QTabWidget(this))
{
    setWindowTitle("Orbivista Controls");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    connect(Tabs, &QTabWidget::currentChanged, this, &COrbivistaControls::ActivatePage);
}

COrbivistaControls::~COrbivistaControls()
{
    SavePlacement();
}

void COrbivistaControls::AddPage(COrbivistaPage* page, const QString& title)
{
    PageList.push_back(page);
    // The first tab becomes the current one here, which activates it.
    Tabs->addTab(page, title);
}

void COrbivistaControls::ActivatePage(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < PageList.size())
        PageList[static_cast<std::size_t>(index)]->Activate();
}

void COrbivistaControls::ToggleVisibility()
{
    setVisible(!isVisible());
}

bool COrbivistaControls::SavePlacement()
{
    // The position of the frame and the size of the contents, so that move()
    // and resize() give the same window back.
    const QRect normal(pos(), size());
    if (!normal.isValid())
        return false;
    const CPlacementRect rect{normal.left(), normal.top(), normal.left() + normal.width(),
                              normal.top() + normal.height()};
    QSettings settings(ProfileOrganization, ProfileApplication);
    settings.beginGroup(WindowSettingsSection);
    settings.setValue(PlacementKey, QString::fromStdString(FormatPlacement(rect)));
    settings.setValue(ShowKey, ShowPlacement ? "true" : "false");
    return true;
}

bool COrbivistaControls::RestorePlacement()
{
    QSettings settings(ProfileOrganization, ProfileApplication);
    settings.beginGroup(WindowSettingsSection);
    const QString placement = SettingText(settings, PlacementKey);
    const QString show = SettingText(settings, ShowKey);

    CPlacementRect rect;
    if (!ParsePlacement(placement.toStdString(), rect))
        return false;
    move(rect.Left, rect.Top);
    // Differences of two 32-bit values need 64 bits; Qt limits the size further.
    resize(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{rect.Right} - rect.Left, 0, QWIDGETSIZE_MAX)),
           static_cast<int>(std::clamp<std::int64_t>(std::int64_t{rect.Bottom} - rect.Top, 0, QWIDGETSIZE_MAX)));
    setVisible(show == "true");
    return true;
}

void COrbivistaControls::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

bool COrbivistaControls::ChangedByUser(const QEvent* event) const
{
    // The window system hides the window with a minimised owner; when the
    // program quits, Qt closes it after the owner has gone.
    const QWidget* owner = parentWidget();
    return !event->spontaneous() && (!owner || owner->window()->isVisible());
}

void COrbivistaControls::showEvent(QShowEvent* event)
{
    if (ChangedByUser(event))
        ShowPlacement = true;
    QDialog::showEvent(event);
    emit VisibilityChanged(true);
}

void COrbivistaControls::hideEvent(QHideEvent* event)
{
    if (ChangedByUser(event))
        ShowPlacement = false;
    // A dialog is centred over its owner on every show until the program
    // places it; once shown, the window keeps the place it had (where the
    // user may have dragged it).
    setAttribute(Qt::WA_Moved);
    QDialog::hideEvent(event);
    emit VisibilityChanged(false);
}
