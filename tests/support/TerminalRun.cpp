/*
 * Forks the program onto a new pseudo-terminal and reads the master side until the terminal
 * closes, then reaps the child and keeps its exit code only when it exited normally.
 */
#include "TerminalRun.h"

#include "ProgramExec.h"

#include <cerrno>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

CTerminalResult RunInTerminal(const std::string& program, const std::vector<std::string>& args)
{
    CTerminalResult result;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    // If forkpty fails, the result keeps exit status -1 and empty output.
    if (child < 0)
        return result;
    if (child == 0)
        ExecProgram(program, args);
    // Reading ends with EIO once the program and everything it started have
    // closed the terminal.
    char buffer[4096];
    while (true) {
        const ssize_t count = read(terminal, buffer, sizeof buffer);
        if (count > 0)
            result.Output.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(terminal);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.ExitStatus = WEXITSTATUS(status);
    return result;
}
