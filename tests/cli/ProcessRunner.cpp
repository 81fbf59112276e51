#include "ProcessRunner.h"

#include <sys/wait.h>
#include <unistd.h>

CProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args)
{
    CTempDir capture;
    const std::string outPath = capture.File("out");
    const std::string errPath = capture.File("err");
    CProcessResult result;
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr))
            _exit(127);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.ExitStatus = WEXITSTATUS(status);
    result.Out = ReadFileBytes(outPath);
    result.Err = ReadFileBytes(errPath);
    return result;
}
