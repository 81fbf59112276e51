#pragma once

#include "doc/SceneState.h"

#include <QUndoCommand>

#include <functional>

// One change of the scene on the undo stack: the state before and after it.
// Undo and redo hand one of them to Restore. Changes of one slider drag
// (the same non-zero drag number) merge into one command, and a drag that
// ends where it began leaves none.
class CSceneChangeCommand : public QUndoCommand
{
public:
    using RestoreFunction = std::function<void(const CSceneState&)>;

    // The change has already happened: the first redo, which the stack runs
    // when the command is pushed, does nothing.
    CSceneChangeCommand(const QString& text, CSceneState before, CSceneState after, int drag, RestoreFunction restore);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    CSceneState Before;
    CSceneState After;
    int Drag;
    RestoreFunction Restore;
    bool Pushed = false;
};
