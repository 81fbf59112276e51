/*
 * Loads and saves the scene file: OpenDocument reads the bytes, checks that they are a scene,
 * parses them and then has the observer take the scene; SaveDocument writes the scene to memory
 * and replaces the file atomically.
 */
#include "doc/AtomicFile.h"
#include "doc/OrbivistaDoc.h"

#include <sstream>

bool COrbivistaDoc::OpenDocument(const std::string& path, std::string& error, EOpenFailure* why)
{
    EOpenFailure ignored = EOpenFailure::None;
    // failure always refers to something, so callers may pass no why and the code below needs no
    // checks.
    EOpenFailure& failure = why ? *why : ignored;
    // Set before reading so that every early return reports Unreadable unless a later step changes
    // it.
    failure = EOpenFailure::Unreadable;
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error))
        return false;
    if (!IsSceneText(bytes)) {
        failure = EOpenFailure::NotAScene;
        error = "not an Orbivista scene";
        return false;
    }
    std::istringstream in(std::move(bytes));
    if (!ReadScene(in)) {
        // bad() tells a stream failure apart from a parse failure.
        error = in.bad() ? "the file could not be read" : "a planet's name line has no value";
        return false;
    }
    failure = EOpenFailure::None;
    // The framework's initial update after an open: the same scene once more.
    UpdateAllViews(HintLoadIntoView);
    return true;
}

bool COrbivistaDoc::SaveDocument(const std::string& path, std::string& error)
{
    std::ostringstream out;
    WriteScene(out);
    return WriteFileAtomically(path, out.view(), error);
}
