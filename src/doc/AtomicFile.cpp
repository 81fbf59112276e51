#include "doc/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string target;
    if (!ResolveTarget(path, target) || !MayReplace(target)) {
        error = ErrnoText();
        return false;
    }
    const std::string directory = DirectoryOf(target);
    const std::string base = target.substr(directory.size(), MaxBaseNameInTemporary);
    std::string temporary = directory + "." + base + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    bool ok = fchmod(fd, PermissionsFor(target)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        unlink(temporary.c_str());
        error = std::strerror(failure);
    }
    return ok;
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
