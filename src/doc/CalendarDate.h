#pragma once

#include <optional>
#include <string_view>

// A date of the Gregorian calendar, with an optional time of day.
struct CCalendarDate {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
};

// "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM"; none for any other text or a day
// that does not exist (2023-02-29, 24:00).
std::optional<CCalendarDate> ParseCalendarDate(std::string_view text);
// The Julian date (days since noon of 1 January 4713 BC, Julian calendar)
// of a moment of the date: 2000-01-01T12:00 is 2451545.0.
double JulianDate(const CCalendarDate& date);
