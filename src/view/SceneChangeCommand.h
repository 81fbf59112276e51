#pragma once

#include "doc/SceneState.h"

#include <QUndoCommand>

#include <functional>

// One change of the scene on the undo stack: the state before and after it.
// Undo and redo hand one of them to Restore. Changes of one gesture (the
// same non-zero gesture number: a slider drag, typing into a field) merge
// into one command, and a gesture that ends where it began leaves none.
class CSceneChangeCommand : public QUndoCommand
{
public:
    using RestoreFunction = std::function<void(const CSceneState&)>;

    // The change has already happened: the first redo, which the stack runs
    // when the command is pushed, does nothing.
    CSceneChangeCommand(const QString& text, CSceneState before, CSceneState after, int gesture,
                        RestoreFunction restore);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    CSceneState Before;
    CSceneState After;
    int Gesture;
    RestoreFunction Restore;
    bool Pushed = false;
};
