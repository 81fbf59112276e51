/*
 * Draws a single self-overwriting progress line on standard error. Enabled is fixed at
 * construction: a terminal and not quiet. Due gates how often callers build a line, and Show
 * records LastShown and rewrites the line. Shown tracks whether anything is on screen, so Erase
 * and the destructor clear only when needed. ProgressText and DurationText format the line and the
 * time left.
 */
#include "cli/ProgressLine.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace {

// Often enough to see it move, rarely enough to cost nothing.
constexpr auto ShowInterval = std::chrono::milliseconds(250);

// "\r" goes back to the line's start, ESC [K clears what an older, longer
// line left to the right.
constexpr const char* EraseLine = "\r\033[K";

void WriteToTerminal(const std::string& text)
{
    std::string_view rest = text;
    while (!rest.empty()) {
        // write may take only part of the text, so it loops. An error or a zero count ends it
        // silently.
        const ssize_t written = write(STDERR_FILENO, rest.data(), rest.size());
        if (written <= 0)
            return; // a progress line is not worth failing the work over
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A line wider than the terminal would wrap, and "\r" would then rewrite
// only its last part.
std::size_t TerminalColumns()
{
    winsize size{};
    // Returns 0 when the width is unknown; Show then leaves the text whole.
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return 0;
    return size.ws_col;
}

std::string Rate(double perSecond)
{
    char text[32];
    // For example, 5300 gives "5300" and 12.345 gives "12.3".
    std::snprintf(text, sizeof text, perSecond >= 100.0 ? "%.0f" : "%.3g", perSecond);
    return text;
}

} // namespace

CProgressLine::CProgressLine(std::string noun, std::int64_t total, bool quiet)
    : Noun(std::move(noun)), Total(total), Enabled(!quiet && isatty(STDERR_FILENO) == 1), Start(Clock::now())
{
}

bool CProgressLine::Due()
{
    if (!Enabled)
        return false;
    if (!Shown)
        return true;
    return Clock::now() - LastShown >= ShowInterval;
}

void CProgressLine::Show(std::int64_t done, std::string_view detail)
{
    if (!Enabled)
        return;
    LastShown = Clock::now();
    const double seconds = std::chrono::duration<double>(LastShown - Start).count();
    // The rate is the average since construction, and 0 until time has passed.
    std::string text = ProgressText(done, Total, Noun, detail, seconds > 0.0 ? done / seconds : 0.0);
    const std::size_t columns = TerminalColumns();
    // Trims to one less than the width so the cursor never wraps: 80 columns allow 79 characters.
    if (columns > 1 && text.size() >= columns)
        text.resize(columns - 1);
    WriteToTerminal(EraseLine + text);
    Shown = true;
}

void CProgressLine::Erase()
{
    // Does nothing when no line is shown, so a disabled line never writes.
    if (!Shown)
        return;
    WriteToTerminal(EraseLine);
    Shown = false;
}

std::string ProgressText(std::int64_t done, std::int64_t total, const std::string& noun, std::string_view detail,
                         double perSecond)
{
    std::string text = std::to_string(done) + " of " + std::to_string(total) + " " + noun;
    if (!detail.empty())
        text.append(", ").append(detail);
    // The time left is (total − done) / rate: 8800 remaining at 5300/s is about 1.66 s, shown as
    // "2 s".
    if (perSecond > 0.0 && std::isfinite(perSecond)) {
        text += ", " + Rate(perSecond) + " " + noun + "/s";
        text += ", " + DurationText(static_cast<double>(total - done) / perSecond) + " left";
    }
    return text;
}

std::string DurationText(double seconds)
{
    // Clamps to [0, 9e15] so llround stays within int64; negative durations show as 0.
    const auto whole = static_cast<std::int64_t>(std::llround(std::fmin(std::fmax(seconds, 0.0), 9.0e15)));
    struct CUnit { std::int64_t Seconds; const char* Name; };
    constexpr CUnit Units[] = {{86400, "d"}, {3600, "h"}, {60, "min"}, {1, "s"}};
    // Only days, hours and minutes lead a pair, and the first unit reached wins: 3725 s gives "1 h
    // 02 min". Anything under 60 falls through to "45 s" style.
    for (std::size_t i = 0; i + 1 < std::size(Units); ++i) {
        if (whole < Units[i].Seconds)
            continue;
        char text[64];
        std::snprintf(text, sizeof text, "%" PRId64 " %s %02" PRId64 " %s", whole / Units[i].Seconds, Units[i].Name,
                      whole % Units[i].Seconds / Units[i + 1].Seconds, Units[i + 1].Name);
        return text;
    }
    return std::to_string(whole) + " s";
}
