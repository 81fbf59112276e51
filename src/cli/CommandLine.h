#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class CommandKind { Help, Version, Convert, Run };

struct CCommandLine
{
    CommandKind Kind = CommandKind::Help;
    std::string Input;
    std::string Output; // convert: the file written
    std::int64_t Steps = 0;
    bool Ticks = false;
    std::string CsvPath;
    std::int64_t Every = 0; // 0: no rows between the first and the last
    std::string SavePath;
    std::string DiagnosticsPath;
    unsigned Threads = 0; // 0: all of the machine's
    // The scene's own force method and opening angle unless given.
    std::optional<std::int32_t> ForceMethod;
    std::optional<double> OpeningAngle;
};

// The parsed command line, or nothing with a reason in error.
std::optional<CCommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const UsageText;
