/*
 * Replaces the process with the program, passing the program's path as argv[0].
 */
#include "ProgramExec.h"

#include <unistd.h>

void ExecProgram(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only if execv fails; _exit skips the atexit handlers the child inherited.
    _exit(127);
}
