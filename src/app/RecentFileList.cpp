/*
 * Keeps up to MaxEntries absolute paths, most recent first, in both a QSettings group and a fixed
 * set of menu actions made once in the constructor. Add and Remove change Paths, then Save
 * rewrites every key and UpdateMenu shows, hides and relabels the actions to match. Load runs only
 * at construction, so the settings are read once per list.
 */
#include "app/RecentFileList.h"

#include "view/ProfileSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

constexpr const char* RecentFileSection = "Recent File List";
constexpr const char* OpenPrompt = "Open this document";

QString EntryKey(int index)
{
    // Keys count from one: index 0 is "File1", index 3 is "File4".
    return QString("File%1").arg(index + 1);
}

QString AbsolutePath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

CRecentFileList::CRecentFileList(QMenu* menu, QAction* before, QObject* parent)
    : QObject(parent), Placeholder(new QAction("Recent File", menu))
{
    Placeholder->setEnabled(false);
    Placeholder->setStatusTip(OpenPrompt);
    menu->insertAction(before, Placeholder);
    // All MaxEntries actions exist from the start; later changes only hide, show and relabel them.
    for (int i = 0; i < MaxEntries; ++i) {
        auto* entry = new QAction(menu);
        entry->setStatusTip(OpenPrompt);
        // The lambda captures the index, not a path, so it opens whatever Paths holds at that
        // place when triggered; the bounds check covers a list that has shrunk since.
        connect(entry, &QAction::triggered, this, [this, i] {
            // A copy: saving changes before the open reorders the list.
            if (i < Paths.size())
                emit OpenRequested(QString(Paths[i]));
        });
        menu->insertAction(before, entry);
        Entries.push_back(entry);
    }
    Load();
    UpdateMenu();
}

void CRecentFileList::Add(const QString& path)
{
    const QString absolute = AbsolutePath(path);
    // Removing before prepending moves a path already listed to the front instead of duplicating
    // it: [a, b, c] plus b gives [b, a, c].
    Paths.removeAll(absolute);
    Paths.prepend(absolute);
    while (Paths.size() > MaxEntries)
        Paths.removeLast();
    Save();
    UpdateMenu();
}

void CRecentFileList::Remove(const QString& path)
{
    if (Paths.removeAll(AbsolutePath(path)) == 0)
        return;
    Save();
    UpdateMenu();
}

void CRecentFileList::Load()
{
    QSettings settings(ProfileOrganization, ProfileApplication);
    settings.beginGroup(RecentFileSection);
    for (int i = 0; i < MaxEntries; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        // Empty keys are skipped and duplicates dropped, so File1 and File3 set with File2 missing
        // load as two entries with no gap.
        if (!path.isEmpty() && !Paths.contains(path))
            Paths.append(path);
    }
}

void CRecentFileList::Save() const
{
    QSettings settings(ProfileOrganization, ProfileApplication);
    settings.beginGroup(RecentFileSection);
    for (int i = 0; i < MaxEntries; ++i) {
        // Keys past the list's length are deleted, so a list that shrank to two leaves no old
        // File3 or File4 to reload.
        if (i < Paths.size())
            settings.setValue(EntryKey(i), Paths[i]);
        else
            settings.remove(EntryKey(i));
    }
}

void CRecentFileList::UpdateMenu()
{
    Placeholder->setVisible(Paths.isEmpty());
    for (int i = 0; i < MaxEntries; ++i) {
        QAction* entry = Entries[static_cast<std::size_t>(i)];
        entry->setVisible(i < Paths.size());
        if (i < Paths.size()) {
            QString shown = QDir::toNativeSeparators(Paths[i]);
            // The "&1" makes the digit the menu shortcut, and each '&' in the path is doubled so
            // it shows as itself: C:\a&b becomes "&1 C:\a&&b".
            entry->setText(QString("&%1 %2").arg(QString::number(i + 1), shown.replace(QChar('&'), "&&")));
        }
    }
}
