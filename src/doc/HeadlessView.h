#pragma once

#include "doc/ShownScene.h"
#include "doc/OrbivistaDoc.h"

#include <string>

// Plays the desktop view's part in the document exchange for the front ends
// without a window: a loaded scene becomes the start state at step 0; a save
// takes the start state. Nothing is summed: a front end that steps the
// scene refreshes its accelerations itself.
class CHeadlessView : public IDocumentObserver
{
public:
    explicit CHeadlessView(CShownScene& scene);
    CHeadlessView(const CHeadlessView&) = delete;
    CHeadlessView& operator=(const CHeadlessView&) = delete;

    // False, with the reason in error (and its kind in why, when asked),
    // when the scene file cannot be read.
    bool Open(const std::string& path, std::string& error, EOpenFailure* why = nullptr)
    {
        return Document.OpenDocument(path, error, why);
    }

    void OnUpdate(int hint) override;

    COrbivistaDoc& Doc() { return Document; }

private:
    CShownScene& Scene;
    COrbivistaDoc Document;
};
