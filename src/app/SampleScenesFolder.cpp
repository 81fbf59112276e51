/*
 * Looks for the sample scenes first in the installed share folder beside the executable, then in
 * the source tree's folder, and returns the first that is a directory, as a cleaned absolute path;
 * the current folder is the fallback.
 */
#include "app/SampleScenesFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString SampleScenesFolder()
{
    return SampleScenesFolder(QCoreApplication::applicationDirPath(), ORBIVISTA_SOURCE_SCENES_DIR);
}

QString SampleScenesFolder(const QString& executableFolder, const QString& sourceScenesFolder)
{
    const QString installed = QDir(executableFolder).filePath("../share/orbivista/scenes");
    // An empty source folder is skipped, so only the installed folder and the current folder
    // remain.
    for (const QString& folder : {installed, sourceScenesFolder})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return QDir::currentPath();
}
