/*
 * Holds the scene states before and after one change for the undo stack, and restores one of them
 * through the callback it was given.
 */
#include "view/SceneChangeCommand.h"

namespace {

// Every merging command is part of a gesture; its number tells them apart.
constexpr int GestureId = 1;

} // namespace

CSceneChangeCommand::CSceneChangeCommand(const QString& text, CSceneState before, CSceneState after, int gesture,
                                         RestoreFunction restore)
    : QUndoCommand(text), Before(std::move(before)), After(std::move(after)), Gesture(gesture),
      Restore(std::move(restore))
{
}

void CSceneChangeCommand::undo()
{
    Restore(Before);
}

void CSceneChangeCommand::redo()
{
    if (Pushed)
        Restore(After);
    Pushed = true;
}

int CSceneChangeCommand::id() const
{
    // QUndoStack only tries to merge commands with equal non-negative ids. Returning -1 keeps
    // gestureless changes separate, and mergeWith then compares gesture numbers.
    return Gesture != 0 ? GestureId : -1;
}

bool CSceneChangeCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CSceneChangeCommand*>(other);
    if (next->Gesture != Gesture)
        return false;
    After = next->After;
    // A merged command whose end state gives the same comparable text as its start is marked
    // obsolete, and the stack drops it.
    setObsolete(ComparableSceneText(Before) == ComparableSceneText(After));
    return true;
}
