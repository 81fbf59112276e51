#include "cli/CommandLine.h"

#include "doc/ValueText.h"
#include "sim/SimulationSettings.h"

#include <charconv>
#include <cstdint>

const char* const UsageText =
    "usage: orbivista-sim convert IN.ovs OUT.ovs\n"
    "       orbivista-sim run IN.ovs --steps N [--ticks] [--csv FILE] [--every K] [--save OUT.ovs]\n"
    "                         [--threads T] [--diagnostics FILE] [--force exact|tree]\n"
    "                         [--opening-angle A]\n"
    "       orbivista-sim --help | --version\n"
    "\n"
    "convert  reads a scene and writes it again, as opening and saving it would\n"
    "run      loads a scene as the program opens it and advances it N steps\n"
    "  --steps N     number of steps (with --ticks: animation ticks)\n"
    "  --ticks       each unit is an animation tick: ceil(AnimationSpeed) steps, and\n"
    "                the run restarts from the start state after MaxSimulationSteps\n"
    "  --csv FILE    planet states at the start, every K steps (or ticks) and at the end\n"
    "  --every K     interval of the CSV and diagnostics rows between the first and the last\n"
    "  --save FILE   the scene as it is after the run, to continue from\n"
    "  --threads T   threads that share each step (default: all of the machine's)\n"
    "  --diagnostics FILE  energies, their drift and the momenta at the same rows\n"
    "  --force M     how the pulls are summed: exact (every pair) or tree (Barnes-Hut);\n"
    "                default: the scene's own\n"
    "  --opening-angle A  the tree's opening angle, above 0 and at most 1 (default: the\n"
    "                scene's own, 0.5 unless it says otherwise)\n";

namespace {

// A whole number from lowest to highest, and nothing else.
template <typename T>
bool ParseCount(const std::string& text, T lowest, T highest, T& out)
{
    const char* end = text.data() + text.size();
    T value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

// More threads than this would only cost memory and time to start.
constexpr unsigned MostThreads = 1024;

std::optional<CCommandLine> ParseRun(const std::vector<std::string>& args, std::string& error)
{
    CCommandLine line;
    line.Kind = CommandKind::Run;
    bool haveSteps = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--ticks") {
            line.Ticks = true;
        } else if (arg == "--steps") {
            if (!hasValue || !ParseCount<std::int64_t>(args[++i], 0, INT64_MAX, line.Steps)) {
                error = "--steps needs a whole number of zero or more";
                return std::nullopt;
            }
            haveSteps = true;
        } else if (arg == "--every") {
            if (!hasValue || !ParseCount<std::int64_t>(args[++i], 1, INT64_MAX, line.Every)) {
                error = "--every needs a whole number of one or more";
                return std::nullopt;
            }
        } else if (arg == "--threads") {
            if (!hasValue || !ParseCount<unsigned>(args[++i], 1, MostThreads, line.Threads)) {
                error = "--threads needs a whole number from 1 to " + std::to_string(MostThreads);
                return std::nullopt;
            }
        } else if (arg == "--force") {
            if (!hasValue || (args[i + 1] != "exact" && args[i + 1] != "tree")) {
                error = "--force needs exact or tree";
                return std::nullopt;
            }
            line.ForceMethod = args[++i] == "tree" ? ForceTree : ForceExact;
        } else if (arg == "--opening-angle") {
            double angle = 0.0;
            if (!hasValue || !ParseDouble(args[++i], angle) || !(angle > 0.0) ||
                angle > CSimulationSettings::MostTreeOpeningAngle) {
                error = "--opening-angle needs a number above 0 and at most 1";
                return std::nullopt;
            }
            line.OpeningAngle = angle;
        } else if (arg == "--csv" || arg == "--save" || arg == "--diagnostics") {
            if (!hasValue || args[i + 1].empty()) {
                error = arg + " needs a file name";
                return std::nullopt;
            }
            (arg == "--csv" ? line.CsvPath : arg == "--save" ? line.SavePath : line.DiagnosticsPath) = args[++i];
        } else if (arg.starts_with("--")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (line.Input.empty()) {
            line.Input = arg;
        } else {
            error = "more than one scene file given";
            return std::nullopt;
        }
    }
    if (line.Input.empty() || !haveSteps) {
        error = "run needs a scene file and --steps N";
        return std::nullopt;
    }
    return line;
}

} // namespace

std::optional<CCommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error)
{
    if (args.empty()) {
        error = "no command given";
        return std::nullopt;
    }
    const std::string& command = args[0];
    CCommandLine line;
    if (command == "--help" || command == "-h" || command == "help") {
        line.Kind = CommandKind::Help;
        return line;
    }
    if (command == "--version") {
        line.Kind = CommandKind::Version;
        return line;
    }
    if (command == "convert") {
        if (args.size() != 3) {
            error = "convert needs an input and an output scene file";
            return std::nullopt;
        }
        line.Kind = CommandKind::Convert;
        line.Input = args[1];
        line.Output = args[2];
        return line;
    }
    if (command == "run")
        return ParseRun(args, error);
    error = "unknown command " + command;
    return std::nullopt;
}
