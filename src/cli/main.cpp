// orbivista-sim: the headless runner. Converts scene files and advances
// scenes without a window, for scripts, tests and measurements.

#include "cli/CommandLine.h"
#include "cli/RunCommand.h"

#include <cstdio>
#include <exception>
#include <new>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto line = ParseCommandLine(args, error);
    if (!line) {
        std::fprintf(stderr, "orbivista-sim: %s\n%s", error.c_str(), UsageText);
        return 2;
    }
    try {
        switch (line->Kind) {
        case CommandKind::Help:
            std::fputs(UsageText, stdout);
            return 0;
        case CommandKind::Version:
            std::printf("orbivista-sim %s\n", ORBIVISTA_VERSION);
            return 0;
        case CommandKind::Convert:
            return RunConvert(*line);
        case CommandKind::Run:
            return RunSimulation(*line);
        case CommandKind::SolarSystem:
            return RunSolarSystem(*line);
        }
    } catch (const std::bad_alloc&) {
        // A scene too large for the memory at hand (or a limit set on it).
        std::fputs("orbivista-sim: out of memory\n", stderr);
        return 1;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "orbivista-sim: %s\n", failure.what());
        return 1;
    }
    return 2;
}
