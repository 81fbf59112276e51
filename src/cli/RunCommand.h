#pragma once

#include "cli/CommandLine.h"

// Exit statuses: 0 done, 1 a file could not be read or written, or the run
// stopped at a step that left a number non-finite (nothing is written then).
int RunConvert(const CCommandLine& line);
int RunSimulation(const CCommandLine& line);
int RunSolarSystem(const CCommandLine& line);
