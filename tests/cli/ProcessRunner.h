#pragma once

#include <filesystem>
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

std::string ReadFileBytes(const std::filesystem::path& path);

// A fresh directory under the system's temporary folder, removed at the end.
class CTempDir
{
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return Path / name; }
    const std::filesystem::path& GetPath() const { return Path; }

private:
    std::filesystem::path Path;
};
