#pragma once

#include "TestFiles.h"

#include <string>
#include <vector>

struct CProcessResult
{
    int ExitStatus = -1;
    std::string Out;
    std::string Err;
};

// Runs the program with the arguments (no shell involved) and collects its
// exit status and both output streams.
CProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
