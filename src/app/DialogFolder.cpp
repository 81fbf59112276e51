/*
 * Remembers the folder of the file last chosen in a file dialog under one settings key. A missing
 * entry, or one whose folder no longer exists, falls back to the sample scenes' folder.
 */
#include "app/DialogFolder.h"

#include "app/SampleScenesFolder.h"
#include "view/ProfileSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

constexpr const char* LastFolderKey = "File Dialogs/LastFolder";

} // namespace

QString DialogStartFolder()
{
    const QString last = QSettings(ProfileOrganization, ProfileApplication).value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return SampleScenesFolder();
}

void RememberDialogFolder(const QString& chosenFile)
{
    // The folder is stored, not the file: "/scenes/a.ovs" keeps "/scenes".
    QSettings(ProfileOrganization, ProfileApplication).setValue(LastFolderKey, QFileInfo(chosenFile).absolutePath());
}
