#pragma once

#include <QString>

#include <memory>
#include <string>

class QLockFile;

// A copy of the unsaved scene in the user's data folder, so that a crash
// loses at most the last minute of work. Every running program keeps a copy
// of its own next to a lock file that it holds while it runs; a copy whose
// lock is free was left behind by a program that ended without closing.
//
// The copy is a scene file whose first line, a comment the reader skips,
// names the scene's own file.
class CRecoveryFile
{
public:
    CRecoveryFile();
    ~CRecoveryFile();
    CRecoveryFile(const CRecoveryFile&) = delete;
    CRecoveryFile& operator=(const CRecoveryFile&) = delete;

    // The folder of all copies (QStandardPaths::AppDataLocation).
    static QString Folder();

    // Replaces the copy atomically: the scene's bytes and the path of its own
    // file (empty for an untitled scene). False with the reason on failure.
    bool Write(const std::string& sceneBytes, const QString& scenePath, QString& error);
    // The copy is no longer needed: removed, and the lock freed.
    void Remove();
    bool Exists() const;

    // The newest copy that a program left behind when it ended without
    // closing, with the path of the scene it was made from; false when there
    // is none. Taking it over holds its lock, so no other program offers it.
    bool TakeOverLeftBehind(QString& copyPath, QString& scenePath);
    // The copy taken over has been restored or declined.
    void RemoveLeftBehind();

private:
    QString CopyPath;
    std::unique_ptr<QLockFile> Lock;
    QString LeftBehindPath;
    std::unique_ptr<QLockFile> LeftBehindLock;
};
