/*
 * Runs a program in a forked child whose stdout and stderr go into two files inside a temporary
 * directory that the object owns. Wait then reaps the child and reads both files back.
 */
#include "ProcessRunner.h"

#include "ProgramExec.h"

#include <sys/wait.h>
#include <unistd.h>

CChildProcess::CChildProcess(const std::string& program, const std::vector<std::string>& args)
{
    const std::string outPath = Capture.File("out");
    const std::string errPath = Capture.File("err");
    Child = fork();
    if (Child == 0) {
        // If either redirection fails, the child exits with 127 without running the program.
        if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr))
            _exit(127);
        ExecProgram(program, args);
    }
}

CProcessResult CChildProcess::Wait()
{
    CProcessResult result;
    int status = 0;
    // ExitStatus stays -1 unless the child ended through exit. The output files are read in either
    // case, so output written before a signal is still returned.
    if (Child > 0 && waitpid(Child, &status, 0) == Child && WIFEXITED(status))
        result.ExitStatus = WEXITSTATUS(status);
    result.Out = ReadFileBytes(Capture.File("out"));
    result.Err = ReadFileBytes(Capture.File("err"));
    return result;
}

CProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args)
{
    return CChildProcess(program, args).Wait();
}
