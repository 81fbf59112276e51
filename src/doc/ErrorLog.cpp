#include "doc/ErrorLog.h"

#include <cstdio>
#include <unistd.h>

bool GetProgramDirectory(std::string& out)
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return false;
    const std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    out = (slash == std::string::npos ? std::string() : path.substr(0, slash)) + "/";
    return true;
}

bool AppendToErrorLog(std::string_view message)
{
    std::string directory;
    if (!GetProgramDirectory(directory))
        return false;
    return AppendToLogFile(directory + "error.txt", message);
}

bool AppendToLogFile(const std::string& path, std::string_view message)
{
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return false;
    const bool written = std::fwrite(message.data(), 1, message.size(), file) == message.size() &&
                         std::fputc('\n', file) != EOF;
    return std::fclose(file) == 0 && written;
}
