#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// One line of progress on standard error for long work, rewritten in place:
// "1200 of 10000 steps, simulated time 12, 5300 steps/s, 2 s left". It shows
// only when standard error is a terminal (scripts and pipes see nothing) and
// the user has not asked for quiet; the first call shows at once, later ones
// at most four times a second. The line is erased when the work ends.
class CProgressLine
{
public:
    // noun names what is counted ("steps", "frames"); total is how many.
    CProgressLine(std::string noun, std::int64_t total, bool quiet);
    ~CProgressLine() { Erase(); }
    CProgressLine(const CProgressLine&) = delete;
    CProgressLine& operator=(const CProgressLine&) = delete;

    // True when a new line is to be shown now: callers build the detail only then.
    bool Due();
    // Shows done of total, the detail (may be empty), the rate and the time left.
    void Show(std::int64_t done, std::string_view detail = {});
    // Removes the line, so what follows starts on a clean one.
    void Erase();

private:
    using Clock = std::chrono::steady_clock;

    std::string Noun;
    std::int64_t Total;
    bool Enabled;
    bool Shown = false;
    Clock::time_point Start;
    Clock::time_point LastShown;
};

// The text of the line; a rate of zero or less shows neither rate nor time left.
std::string ProgressText(std::int64_t done, std::int64_t total, const std::string& noun, std::string_view detail,
                         double perSecond);

// A duration as a person reads it: "45 s", "3 min 05 s", "2 h 07 min", "4 d 03 h".
std::string DurationText(double seconds);
