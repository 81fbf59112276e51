// orbivista-sim: the headless runner. Converts scene files and advances
// scenes without a window, for scripts, tests and measurements.

#include "cli/CommandLine.h"
#include "cli/Interruption.h"
#include "cli/RunCommand.h"

#include <cstdio>
#include <exception>
#include <new>

int main(int argc, char** argv)
{
    const CParsedCommandLine parsed = ParseCommandLine({argv + 1, argv + argc});
    if (!parsed.Command) {
        std::fputs(parsed.Message.c_str(), parsed.ExitStatus == 0 ? stdout : stderr);
        return parsed.ExitStatus;
    }
    CatchInterruptions();
    try {
        switch (parsed.Command->Kind) {
        case CommandKind::Convert:
            return RunConvert(*parsed.Command);
        case CommandKind::Run:
            return RunSimulation(*parsed.Command);
        case CommandKind::SolarSystem:
            return RunSolarSystem(*parsed.Command);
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
