/*
 * Filesystem helpers for tests: a mkdtemp directory removed recursively on destruction, sorted
 * directory listings, and whole-file reads and writes in binary mode.
 */
#include "TestFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

CTempDir::CTempDir()
{
    std::string pattern = (fs::temp_directory_path() / "orbivista-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable string.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    DirPath = pattern;
}

CTempDir::~CTempDir()
{
    // All cleanup reports errors through this code instead of throwing, since a throw from a
    // destructor would terminate the program.
    std::error_code ignored;
    // A test may have taken write permissions away.
    fs::permissions(DirPath, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Removing entries needs write and search permission on their directory; symlinks are skipped
    // so that nothing outside the tree has its permissions changed.
    for (auto it = fs::recursive_directory_iterator(DirPath, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(DirPath, ignored);
}

std::vector<std::string> CTempDir::Entries() const
{
    return DirectoryEntries(DirPath);
}

std::vector<std::string> DirectoryEntries(const std::string& path)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // Iteration order is unspecified; sorting makes listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
