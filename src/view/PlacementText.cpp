/*
 * Turns the controls window's rectangle into four comma-separated decimals and back again.
 * ParsePlacement chains ScanInteger and ScanComma over one string_view that each successful step
 * shortens. A failed step ends the chain, and the caller's rect is left as it was.
 */
#include "view/PlacementText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

namespace {

// One "%d" conversion: optional blanks, optional sign, at least one digit.
bool ScanInteger(std::string_view& text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    std::int64_t magnitude = 0;
    // Digits stop being added once magnitude reaches 2^31, so a long run of digits cannot overflow
    // the 64-bit sum. For example, "99999999999" stops near 10^10 and is clamped to 2147483647.
    // "-2147483648" lands exactly on the minimum.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        if (magnitude < limit)
            magnitude = magnitude * 10 + (text[i] - '0');
        ++i;
    }
    // Blanks and a sign with no digit after them fail, so "-" or ",5" is rejected; text is only
    // shortened on success.
    if (i == digitsStart)
        return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    text.remove_prefix(i);
    return true;
}

bool ScanComma(std::string_view& text)
{
    if (text.empty() || text.front() != ',')
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string FormatPlacement(const CPlacementRect& rect)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d", static_cast<int>(rect.Left), static_cast<int>(rect.Top),
                  static_cast<int>(rect.Right), static_cast<int>(rect.Bottom));
    return buffer;
}

bool ParsePlacement(std::string_view text, CPlacementRect& rect)
{
    // The numbers are read into a local, so a partial read such as "10,20,30" never changes rect.
    CPlacementRect scanned;
    const bool complete = ScanInteger(text, scanned.Left) && ScanComma(text) && ScanInteger(text, scanned.Top) &&
                          ScanComma(text) && ScanInteger(text, scanned.Right) && ScanComma(text) &&
                          ScanInteger(text, scanned.Bottom);
    if (complete)
        rect = scanned;
    return complete;
}
