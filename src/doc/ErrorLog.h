#pragma once

#include <string>
#include <string_view>

// The user's data folder of the program, where the recovery copy and the
// error log live: $XDG_DATA_HOME/Tarnwell Studios/Orbivista, or
// ~/.local/share/Tarnwell Studios/Orbivista without XDG_DATA_HOME (the
// folder Qt names AppDataLocation). Empty when neither variable is set.
std::string UserDataFolder();

// "error.txt" in the user's data folder.
std::string ErrorLogPath();

// Appends the message and a line end to the error log, making its folder
// when missing; false, and nothing else, when that cannot be done.
bool AppendToErrorLog(std::string_view message);
// The same, to a log file of the caller's choosing.
bool AppendToLogFile(const std::string& path, std::string_view message);
