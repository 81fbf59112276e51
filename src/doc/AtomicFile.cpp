#include "doc/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int MaxLinkHops = 40;
// Room for the temporary name's dot and suffix within the usual 255-byte limit.
constexpr std::size_t MaxBaseNameInTemporary = 200;

std::string ErrnoText()
{
    return std::strerror(errno);
}

// The folder part of a path with its trailing '/', or "" for a bare name.
std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that will really be replaced: symbolic links are followed, a
// dangling one included, so that saving through a link never replaces the
// link itself. A relative link is relative to the folder that holds it.
bool ResolveTarget(const std::string& path, std::string& target)
{
    target = path;
    for (int hops = 0; hops < MaxLinkHops; ++hops) {
        struct stat info;
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        char link[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), link, sizeof link);
        if (length < 0)
            return false;
        if (static_cast<std::size_t>(length) == sizeof link) {
            errno = ENAMETOOLONG;
            return false;
        }
        const std::string linkText(link, static_cast<std::size_t>(length));
        target = !linkText.empty() && linkText.front() == '/' ? linkText : DirectoryOf(target) + linkText;
    }
    errno = ELOOP;
    return false;
}

// An existing file we may not write stays, as it would if it were opened for
// writing; renaming over it would defeat its read-only protection.
bool MayReplace(const std::string& target)
{
    return faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

mode_t PermissionsFor(const std::string& target)
{
    struct stat info;
    if (stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Temporary files are named ".NAME.saving-PID-XXXXXX" after the target and
// the process that writes them: a save killed between writing and renaming
// leaves one behind, which the next save of the same file recognises by its
// dead process and removes. Nothing else in the folder is touched.
std::string TemporaryPrefix(const std::string& target)
{
    std::string prefix = ".";
    prefix += std::string_view(target).substr(DirectoryOf(target).size(), MaxBaseNameInTemporary);
    prefix += ".saving-";
    return prefix;
}

// The process that wrote a temporary of the target, or 0 when the name is no
// such temporary.
pid_t WriterOfTemporary(std::string_view name, std::string_view prefix)
{
    constexpr std::size_t UniqueLength = 6; // mkstemp's XXXXXX
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != UniqueLength || dash > 9)
        return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : name.substr(dash + 1))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return 0;
    return pid;
}

void RemoveStaleTemporaries(const std::string& target)
{
    const std::string directory = DirectoryOf(target);
    DIR* folder = opendir(directory.empty() ? "." : directory.c_str());
    if (!folder)
        return;
    const std::string prefix = TemporaryPrefix(target);
    while (const dirent* entry = readdir(folder)) {
        const pid_t writer = WriterOfTemporary(entry->d_name, prefix);
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH)
            unlink((directory + entry->d_name).c_str());
    }
    closedir(folder);
}

} // namespace

bool CAtomicFile::Open(const std::string& path, std::string& error)
{
    Discard();
    if (!ResolveTarget(path, Target) || !MayReplace(Target)) {
        error = ErrnoText();
        return false;
    }
    RemoveStaleTemporaries(Target);
    Temporary = DirectoryOf(Target) + TemporaryPrefix(Target) + std::to_string(getpid()) + "-XXXXXX";
    Descriptor = mkstemp(Temporary.data());
    if (Descriptor < 0) {
        error = ErrnoText();
        return false;
    }
    if (fchmod(Descriptor, PermissionsFor(Target)) != 0)
        return Fail(errno, error);
    return true;
}

bool CAtomicFile::Write(std::string_view bytes, std::string& error)
{
    return WriteAll(Descriptor, bytes) || Fail(errno, error);
}

bool CAtomicFile::Commit(std::string& error)
{
    if (fsync(Descriptor) != 0)
        return Fail(errno, error);
    const int descriptor = std::exchange(Descriptor, -1);
    if (close(descriptor) != 0 || rename(Temporary.c_str(), Target.c_str()) != 0)
        return Fail(errno, error);
    Temporary.clear();
    return true;
}

void CAtomicFile::Discard()
{
    if (Descriptor >= 0)
        close(std::exchange(Descriptor, -1));
    if (!Temporary.empty())
        unlink(Temporary.c_str());
    Temporary.clear();
}

bool CAtomicFile::Fail(int failure, std::string& error)
{
    Discard();
    error = std::strerror(failure);
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    CAtomicFile file;
    return file.Open(path, error) && file.Write(bytes, error) && file.Commit(error);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    // Non-blocking, so that opening a FIFO cannot hang; only regular files
    // are read, so a device such as /dev/zero cannot exhaust memory.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        close(fd);
        return false;
    }
    bytes.clear();
    char buffer[65536];
    while (true) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            error = ErrnoText();
            close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    close(fd);
    return true;
}
