/*
 * Tracks with one file-level flag whether a frame is being drawn; only the guard that set it
 * clears it.
 */
#include "render/gl/FrameGuard.h"

#include "render/gl/FrameRenderer.h"

namespace {

bool FrameInProgress = false;

} // namespace

CFrameGuard::CFrameGuard() : Owner(!FrameInProgress)
{
    FrameInProgress = true;
}

CFrameGuard::~CFrameGuard()
{
    if (Owner)
        FrameInProgress = false;
}

bool IsFrameInProgress()
{
    return FrameInProgress;
}
