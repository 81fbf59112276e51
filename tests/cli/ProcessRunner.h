#pragma once

#include "TestFiles.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct CProcessResult
{
    int ExitStatus = -1; // -1 when a signal ended the program
    std::string Out;
    std::string Err;
};

// A program started in the background (no shell involved), its output
// streams captured in files until Wait.
class CChildProcess
{
public:
    CChildProcess(const std::string& program, const std::vector<std::string>& args);
    pid_t Pid() const { return Child; }
    CProcessResult Wait();

private:
    CTempDir Capture;
    pid_t Child = -1;
};

// Runs the program and collects its exit status and both output streams.
CProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
