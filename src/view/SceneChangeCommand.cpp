#include "view/SceneChangeCommand.h"

namespace {

// Every merging command is a slider drag; the drag number tells them apart.
constexpr int SliderDragId = 1;

} // namespace

CSceneChangeCommand::CSceneChangeCommand(const QString& text, CSceneState before, CSceneState after, int drag,
                                         RestoreFunction restore)
    : QUndoCommand(text), Before(std::move(before)), After(std::move(after)), Drag(drag), Restore(std::move(restore))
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
    return Drag != 0 ? SliderDragId : -1;
}

bool CSceneChangeCommand::mergeWith(const QUndoCommand* other)
{
    const auto* next = static_cast<const CSceneChangeCommand*>(other);
    if (next->Drag != Drag)
        return false;
    After = next->After;
    setObsolete(ComparableSceneText(Before) == ComparableSceneText(After));
    return true;
}
