#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A key press or release as the keyboard filter sees it.
struct CKeyStroke {
    bool KeyDown = false;
    int Key = 0;
    // Window-system time in milliseconds; 0 when unknown (synthetic events).
    std::uint64_t Timestamp = 0;
    bool MarkedAutoRepeat = false;
};

// What reaches the view's key handler.
struct CViewKey {
    bool KeyDown = false;
    int Key = 0;
    bool operator==(const CViewKey&) const = default;
};

// Tells the real key releases from those that auto-repeat sends: while a key
// is held, X11 sends a release and a press for every repeat. The toolkit
// marks the pair as auto-repeat, but not under every X server; there the pair
// shows only by the press carrying the release's timestamp. So a release that
// is not marked waits for the next key event before it is delivered, or is
// dropped when that event is its pair. Repeated presses are delivered.
class CKeyRepeatFilter
{
public:
    // The keys due now, in order: a waiting release that this stroke shows to
    // be real, then the stroke itself unless it is a release that must wait
    // or one marked as auto-repeat.
    std::vector<CViewKey> Take(const CKeyStroke& stroke);
    // No pair came: the waiting release, if any, is a real one.
    std::optional<CViewKey> EndWait();
    bool IsWaiting() const { return WaitingRelease.has_value(); }

private:
    std::optional<CKeyStroke> WaitingRelease;
};
