/*
 * Keeps the last recorded scene state together with its comparable text. MarkSaved and Restore set
 * both, and Record replaces them only when the text actually changed.
 */
#include "doc/SceneChanges.h"

void CSceneChanges::MarkSaved(const CSceneState& scene)
{
    Restore(scene);
    SavedText = RecordedText;
}

bool CSceneChanges::Record(const CSceneState& scene, CSceneState& before)
{
    std::string text = ComparableSceneText(scene);
    if (text == RecordedText)
        return false;
    before = std::move(RecordedState);
    RecordedState = scene;
    RecordedText = std::move(text);
    return true;
}

void CSceneChanges::Restore(const CSceneState& scene)
{
    RecordedState = scene;
    RecordedText = ComparableSceneText(scene);
}
