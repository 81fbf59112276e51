#pragma once

#include <string>
#include <vector>

struct CTerminalResult
{
    int ExitStatus = -1; // -1 when a signal ended the program
    std::string Output;  // all it wrote to the terminal, control sequences included
};

// Runs the program (no shell involved) with standard input, output and error
// on a pseudo-terminal of its own, as from an interactive shell, and
// collects everything written there.
CTerminalResult RunInTerminal(const std::string& program, const std::vector<std::string>& args);
