/*
 * Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM" into a CCalendarDate and turns a date into a Julian
 * date. ParseCalendarDate walks the text with one position that ReadField advances field by field,
 * so each field must begin right after the previous separator. Ranges are checked only after every
 * field has read, with DaysInMonth giving the last valid day of the month.
 */
#include "doc/CalendarDate.h"

#include <charconv>

namespace {

bool IsLeapYear(int year)
{
    // 1900 is divisible by 100 but not by 400, so it is not a leap year; 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Days is indexed by month - 1, so month must already be 1 to 12; ParseCalendarDate checks the
    // month first and its || stops before this call.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Exactly `digits` decimal digits at `position`, then `separator` (or the end
// of the text when it is '\0').
bool ReadField(std::string_view text, std::size_t& position, int digits, char separator, int& value)
{
    if (position + static_cast<std::size_t>(digits) > text.size())
        return false;
    const char* first = text.data() + position;
    const char* last = first + digits;
    for (const char* c = first; c != last; ++c)
        if (*c < '0' || *c > '9')
            return false;
    // The loop above let only digits through, and four digits always fit an int, so this
    // conversion cannot fail.
    std::from_chars(first, last, value);
    position += static_cast<std::size_t>(digits);
    if (separator == '\0')
        return position == text.size();
    if (position >= text.size() || text[position] != separator)
        return false;
    ++position;
    return true;
}

} // namespace

std::optional<CCalendarDate> ParseCalendarDate(std::string_view text)
{
    CCalendarDate date;
    std::size_t position = 0;
    // Any text longer than a bare date must carry a time: in "2024-01-01 " the day field meets a
    // blank where 'T' is expected and fails.
    const bool withTime = text.size() > 10;
    if (!ReadField(text, position, 4, '-', date.Year) || !ReadField(text, position, 2, '-', date.Month) ||
        !ReadField(text, position, 2, withTime ? 'T' : '\0', date.Day))
        return std::nullopt;
    if (withTime && (!ReadField(text, position, 2, ':', date.Hour) || !ReadField(text, position, 2, '\0', date.Minute)))
        return std::nullopt;
    // Only digits were read, so no field can be negative and Hour and Minute need only upper
    // bounds.
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month) ||
        date.Hour > 23 || date.Minute > 59)
        return std::nullopt;
    return date;
}

double JulianDate(const CCalendarDate& date)
{
    // The day number of Fliegel and Van Flandern (integer division throughout),
    // valid for every Gregorian date after 4800 BC; it counts from noon.
    const int a = (date.Month - 14) / 12;
    const long dayNumber = (1461L * (date.Year + 4800 + a)) / 4 + (367L * (date.Month - 2 - 12 * a)) / 12 -
                           (3L * ((date.Year + 4900 + a) / 100)) / 4 + date.Day - 32075;
    // The day number counts from noon, hence the 0.5: 2000-01-01 gives 2451545, so midnight is
    // 2451544.5 and 12:00 adds the 0.5 back.
    return static_cast<double>(dayNumber) - 0.5 + (date.Hour + date.Minute / 60.0) / 24.0;
}
