/*
 * A global flag marks a frame in progress. Only the guard that first set it clears it, so nested
 * guards leave it set.
 */
#include "render/FrameGuard.h"

#include "render/FrameRenderer.h"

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
