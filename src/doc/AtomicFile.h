#pragma once

#include <string>
#include <string_view>

// Replaces the file at path with the bytes so that the old file survives any
// failure: the bytes go to a temporary file in the same folder, which is
// flushed to disk and only then renamed over the target. Symbolic links are
// followed (a dangling one to the file it names), an existing file's
// permissions are kept, and a file we may not write is left alone. On
// failure, error holds the reason and no temporary file is left behind.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Reads the whole file; on failure, error holds the reason.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);
