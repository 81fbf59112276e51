#pragma once

// Marks a frame as being drawn for as long as it lives. Of nested guards only
// the outermost acquires the frame, so a frame asked for while another is
// drawn returns at once. A plain flag suffices: frames are drawn on the
// user-interface thread only.
class CFrameGuard
{
public:
    CFrameGuard();
    ~CFrameGuard();
    CFrameGuard(const CFrameGuard&) = delete;
    CFrameGuard& operator=(const CFrameGuard&) = delete;

    bool Acquired() const { return Owner; }

private:
    bool Owner;
};
