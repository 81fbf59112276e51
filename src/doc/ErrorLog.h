#pragma once

#include <string>
#include <string_view>

// The directory of the running executable with a trailing '/'.
bool GetProgramDirectory(std::string& out);

// Appends the message and a line end to "error.txt" beside the executable;
// false, and nothing else, when that cannot be done.
bool AppendToErrorLog(std::string_view message);
// The same, to a log file of the caller's choosing.
bool AppendToLogFile(const std::string& path, std::string_view message);
