#pragma once

#include <QFile>
#include <QString>

#include <string>

// A path as the file system names it, for the core's file functions.
inline std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
