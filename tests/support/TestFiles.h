#pragma once

#include <string>
#include <vector>

// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
class CTempDir
{
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& Path() const { return DirPath; }
    std::string File(const std::string& name) const { return DirPath + "/" + name; }
    std::vector<std::string> Entries() const;

private:
    std::string DirPath;
};

// Names of the folder's entries, sorted.
std::vector<std::string> DirectoryEntries(const std::string& path);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
