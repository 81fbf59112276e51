#pragma once

#include <string>
#include <string_view>

// Replaces a file so that the old one survives any failure: the bytes go to
// a temporary file in the same folder, which is flushed to disk and only then
// renamed over the target. Symbolic links are followed (a dangling one to the
// file it names), an existing file's permissions are kept, and a file we may
// not write is left alone. On failure, error holds the reason; a temporary
// file that is not committed is removed, and one that a killed save of the
// same file left behind is removed by the next save.
class CAtomicFile
{
public:
    CAtomicFile() = default;
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    ~CAtomicFile() { Discard(); }

    // Creates the temporary file that will replace path.
    bool Open(const std::string& path, std::string& error);
    bool Write(std::string_view bytes, std::string& error);
    // Flushes the temporary file and renames it over the target.
    bool Commit(std::string& error);
    // Removes the temporary file; the target stays as it was.
    void Discard();

private:
    int Descriptor = -1;
    std::string Target;
    std::string Temporary;

    bool Fail(int failure, std::string& error);
};

// The whole file at once, through a CAtomicFile.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Reads the whole file; on failure, error holds the reason.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
