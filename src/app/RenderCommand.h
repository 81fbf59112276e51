#pragma once

#include "app/CommandLine.h"

// Writes the requested frames of the scene as OUTPUT/frame-000000.png and
// on, one animation tick apart times Every (the first frame is the start
// state), drawn as the view draws them but without a window. Prints where
// the frames went. Returns the exit status: 0, or 1 with a message on
// standard error when the scene cannot be read, the folder cannot be made or
// written, or there is no GL. Needs the application object.
int RunRenderCommand(const CRenderRequest& request);

// Before the application object exists: a start-up failure of Qt (no X
// display, no platform plugin) ends the program with status 1 and Qt's
// message instead of a crash.
void ExitOnFatalStartUpMessages();
