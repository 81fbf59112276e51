// orbivista-sim: the headless runner. Converts scene files and advances
// scenes without a window, for scripts, tests and measurements.

#include "cli/CommandLine.h"
#include "cli/RunCommand.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto line = ParseCommandLine(args, error);
    if (!line) {
        std::fprintf(stderr, "orbivista-sim: %s\n%s", error.c_str(), UsageText);
        return 2;
    }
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
    }
    return 2;
}
