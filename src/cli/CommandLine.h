#pragma once

#include "sim/SimulationSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class CommandKind { Convert, Run, SolarSystem };

// What a command was asked to do; each command reads the fields it declares.
struct CCommandLine
{
    CommandKind Kind = CommandKind::Run;
    std::string Input;
    std::string Output; // convert, solar-system: the file written
    std::string Date;   // solar-system: the moment of the planets' places, checked
    std::int64_t Steps = 0;
    bool Ticks = false;
    std::string CsvPath;
    std::int64_t Every = 0; // 0: no rows between the first and the last
    std::string SavePath;
    std::string DiagnosticsPath;
    unsigned Threads = 0; // 0: all of the machine's
    std::optional<EIntegrator> Integrator; // overrides the scene's
    std::optional<double> Tolerance;       // overrides the scene's
    bool Quiet = false;   // no progress line, even on a terminal
    // The scene's own force method and opening angle unless given.
    std::optional<EForceMethod> ForceMethod;
    std::optional<double> OpeningAngle;
};

// The command to carry out; or, when there is none, the program ends at once
// with ExitStatus after printing Message: help and version (status 0) on
// standard output, a bad command line (status 2) on standard error.
struct CParsedCommandLine
{
    std::optional<CCommandLine> Command;
    int ExitStatus = 0;
    std::string Message;
};

// The arguments after the program's name.
CParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
