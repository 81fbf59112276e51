#pragma once

#include <fstream>
#include <string>

// Megabytes of a field of /proc/self/status: "VmRSS" (resident now) or
// "VmHWM" (the peak resident since the start or the last ResetPeakMemory).
inline double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return 0.0;
}

// Starts the peak resident memory over from what is resident now, so that a
// benchmark's peak is its own and not an earlier one's.
inline void ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
