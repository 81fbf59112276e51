/*
 * Each object names its own copy from the process id and a per-process counter, and holds that
 * copy's lock from its first successful Write until Remove. Write makes the folder, takes the lock
 * if not yet held, and replaces the file atomically with the header line, the scene's file URL,
 * CRLF and the scene bytes. TakeOverLeftBehind looks for another copy whose lock can be taken,
 * keeps that lock, and reads the scene path back from the header; RemoveLeftBehind deletes that
 * copy and frees it.
 */
#include "app/RecoveryFile.h"

#include "app/LocalPath.h"
#include "doc/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr const char* CopyPrefix = "recovery-";
constexpr const char* CopySuffix = ".ovs";
// The first line of a copy; a file URL follows it, or nothing for an untitled scene.
constexpr const char* HeaderLine = "'Orbivista recovery copy of ";

QString LockPathOf(const QString& copyPath)
{
    // The lock sits beside its copy: recovery-4242-1.ovs has recovery-4242-1.lock.
    return copyPath.chopped(static_cast<int>(qstrlen(CopySuffix))) + ".lock";
}

// A lock that only a program that is gone can have left, never one that is
// merely old: a program may run for days.
std::unique_ptr<QLockFile> MakeLock(const QString& copyPath)
{
    auto lock = std::make_unique<QLockFile>(LockPathOf(copyPath));
    lock->setStaleLockTime(0);
    return lock;
}

QString ScenePathInCopy(const QString& copyPath)
{
    QFile file(copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Only the first line is read; trimming drops the CRLF that Write put after the URL.
    const QByteArray first = file.readLine().trimmed();
    if (!first.startsWith(HeaderLine))
        return QString();
    // An untitled scene's copy has nothing after the header, which gives no local file URL and so
    // an empty path.
    const QUrl url = QUrl::fromEncoded(first.mid(static_cast<int>(qstrlen(HeaderLine))));
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

CRecoveryFile::CRecoveryFile()
{
    // Unique among programs and among the frames of one program.
    static int instances = 0;
    // A process with id 4242 making its second copy writes recovery-4242-2.ovs in Folder().
    CopyPath = Folder() + "/" + CopyPrefix + QString::number(QCoreApplication::applicationPid()) + "-" +
               QString::number(++instances) + CopySuffix;
}

CRecoveryFile::~CRecoveryFile() = default;

QString CRecoveryFile::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool CRecoveryFile::Write(const std::string& sceneBytes, const QString& scenePath, QString& error)
{
    if (!QDir().mkpath(Folder())) {
        error = QString("cannot create the folder %1").arg(QDir::toNativeSeparators(Folder()));
        return false;
    }
    // The lock is taken on the first Write and kept across later ones; a failed attempt is reset
    // so the next Write tries again.
    if (!Lock) {
        Lock = MakeLock(CopyPath);
        if (!Lock->tryLock(0)) {
            Lock.reset();
            error = QString("cannot lock %1").arg(QDir::toNativeSeparators(LockPathOf(CopyPath)));
            return false;
        }
    }
    const QByteArray url = scenePath.isEmpty() ? QByteArray() : QUrl::fromLocalFile(scenePath).toEncoded();
    // The CRLF ends the header line, which is what ScenePathInCopy reads back up to.
    const std::string bytes = HeaderLine + url.toStdString() + "\r\n" + sceneBytes;
    std::string reason;
    // On a failed write the lock stays held, so the copy slot remains this program's.
    if (!WriteFileAtomically(LocalPath(CopyPath), bytes, reason)) {
        error = QString::fromLocal8Bit(reason.c_str());
        return false;
    }
    return true;
}

void CRecoveryFile::Remove()
{
    // The file goes before the lock, so there is no moment when this copy exists with a free lock
    // for another program to take over.
    QFile::remove(CopyPath);
    Lock.reset();
}

bool CRecoveryFile::Exists() const
{
    return QFileInfo::exists(CopyPath);
}

bool CRecoveryFile::TakeOverLeftBehind(QString& copyPath, QString& scenePath)
{
    const QDir folder(Folder());
    // Sorted by modification time, newest first, so the first copy whose lock is free is the
    // newest one left behind.
    const QFileInfoList copies =
        folder.entryInfoList({QString(CopyPrefix) + "*" + CopySuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : copies) {
        // This object's own copy is skipped, since its lock may be held here.
        if (copy.absoluteFilePath() == QFileInfo(CopyPath).absoluteFilePath())
            continue;
        auto lock = MakeLock(copy.absoluteFilePath());
        // Free only when the program that wrote the copy is gone.
        if (!lock->tryLock(0))
            continue;
        // The lock is stored, not dropped, so it stays held until RemoveLeftBehind.
        LeftBehindPath = copy.absoluteFilePath();
        LeftBehindLock = std::move(lock);
        copyPath = LeftBehindPath;
        scenePath = ScenePathInCopy(LeftBehindPath);
        return true;
    }
    return false;
}

void CRecoveryFile::RemoveLeftBehind()
{
    // Safe to call with nothing taken over: the path and lock are simply cleared.
    if (!LeftBehindPath.isEmpty())
        QFile::remove(LeftBehindPath);
    LeftBehindPath.clear();
    LeftBehindLock.reset();
}
