/*
 * Finds the user's data folder from XDG_DATA_HOME or HOME and appends lines to the error log in
 * it, making the folder when it is missing.
 */
#include "doc/ErrorLog.h"

#include "doc/ProfileNames.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string UserDataFolder()
{
    // XDG_DATA_HOME counts only when it is an absolute path, as the XDG rules say.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        // A relative XDG_DATA_HOME falls through to HOME; an empty HOME counts as unset.
        base = std::string(home) + "/.local/share";
    } else {
        return std::string();
    }
    return base + "/" + ProfileOrganization + "/" + ProfileApplication;
}

std::string ErrorLogPath()
{
    const std::string folder = UserDataFolder();
    return folder.empty() ? std::string() : folder + "/error.txt";
}

bool AppendToErrorLog(std::string_view message)
{
    const std::string path = ErrorLogPath();
    if (path.empty())
        return false;
    std::error_code error;
    // An error here is ignored: if the folder cannot be made, fopen fails and the append returns
    // false.
    std::filesystem::create_directories(UserDataFolder(), error);
    return AppendToLogFile(path, message);
}

bool AppendToLogFile(const std::string& path, std::string_view message)
{
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return false;
    // The line end is written only after the whole message was; a short write skips it.
    const bool written = std::fwrite(message.data(), 1, message.size(), file) == message.size() &&
                         std::fputc('\n', file) != EOF;
    // fclose is evaluated first, so the file is closed even after a failed write, and a failed
    // close counts as a failure too.
    return std::fclose(file) == 0 && written;
}
