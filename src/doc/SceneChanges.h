#pragma once

#include "doc/SceneState.h"

#include <string>

// Decides whether an edit changed the scene and whether the scene differs
// from the one last opened or saved. It compares what a save would write
// (the camera position aside), so exactly the changes a save keeps count,
// and undoing back to the saved scene makes it unmodified again.
class CSceneChanges
{
public:
    // The scene was opened, created or saved: it is what its file holds, and
    // the state from which the next change is measured.
    void MarkSaved(const CSceneState& scene);
    // The scene is in no file: modified until MarkSaved.
    void ForgetSaved() { SavedText.clear(); }
    // After an edit: true when the scene differs from the state recorded
    // last; `before` then receives that state and the new one is recorded.
    bool Record(const CSceneState& scene, CSceneState& before);
    // Undo or redo put a state back: it becomes the recorded one.
    void Restore(const CSceneState& scene);

    bool IsModified() const { return RecordedText != SavedText; }
    const CSceneState& Recorded() const { return RecordedState; }

private:
    CSceneState RecordedState;
    std::string RecordedText;
    std::string SavedText;
};
