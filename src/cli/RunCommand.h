#pragma once

#include "cli/CommandLine.h"

// Exit statuses: 0 done, 1 a file could not be read or written.
int RunConvert(const CCommandLine& line);
int RunSimulation(const CCommandLine& line);
int RunSolarSystem(const CCommandLine& line);
