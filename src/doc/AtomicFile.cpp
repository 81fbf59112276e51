#include "doc/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ErrnoText()
{
    return std::strerror(errno);
}

// The file that will really be replaced: the target of a symbolic link, or
// the path itself.
std::string ResolveTarget(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved))
            return resolved;
    }
    return path;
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
    const std::string target = ResolveTarget(path);
    const std::size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    std::string temporary = directory + "." + base + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    const bool ok = fchmod(fd, PermissionsFor(target)) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
    if (!ok)
        error = ErrnoText();
    if (close(fd) != 0 && ok)
        error = ErrnoText();
    if (!ok || !error.empty() || rename(temporary.c_str(), target.c_str()) != 0) {
        if (error.empty())
            error = ErrnoText();
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText();
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(fd);
        error = std::strerror(EISDIR);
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
