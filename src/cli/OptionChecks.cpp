/*
 * Builds CLI11 validators from lambdas. Each lambda returns an empty string to accept the text or
 * a message to reject it. WholeNumber also rewrites the text to canonical decimal. RangeText
 * phrases the range that WholeNumber's message states.
 */
#include "cli/OptionChecks.h"

#include "doc/CalendarDate.h"
#include "sim/PlanetEphemeris.h"
#include "doc/ValueText.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

std::string RangeText(std::int64_t lowest, std::int64_t highest)
{
    // An upper bound of the int64 maximum means no upper limit. (1, max) gives "of one or more",
    // while (2, 10) gives "from 2 to 10".
    if (highest == std::numeric_limits<std::int64_t>::max())
        return lowest == 0 ? "of zero or more" : lowest == 1 ? "of one or more" : "of " + std::to_string(lowest) + " or more";
    return "from " + std::to_string(lowest) + " to " + std::to_string(highest);
}

} // namespace

CLI::Validator WholeNumber(std::int64_t lowest, std::int64_t highest)
{
    return CLI::Validator(
        [lowest, highest](std::string& text) -> std::string {
            const char* end = text.data() + text.size();
            std::int64_t value = 0;
            const auto result = std::from_chars(text.data(), end, value);
            // from_chars takes decimal digits with an optional minus only. A leading '+', a space,
            // empty text or trailing text such as "10x" is rejected.
            if (result.ec != std::errc() || result.ptr != end || value < lowest || value > highest)
                return "needs a whole number " + RangeText(lowest, highest) + ", not '" + text + "'";
            // For example, "010" is handed on as "10".
            text = std::to_string(value);
            return {};
        },
        "");
}

CLI::Validator FileName()
{
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("needs a file name") : std::string(); },
                          "");
}

CLI::Validator EphemerisDate()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const std::optional<CCalendarDate> date = ParseCalendarDate(text);
            if (!date)
                return "needs a date YYYY-MM-DD or YYYY-MM-DDTHH:MM, not '" + text + "'";
            const double julianDate = JulianDate(*date);
            // The last date itself is excluded; the first is allowed.
            if (!(julianDate >= EphemerisFirstDate && julianDate < EphemerisLastDate))
                return "needs a date from 1800 to 2050, when the planets' elements hold, not '" + text + "'";
            return {};
        },
        "");
}

CLI::Validator PositiveUpTo(double highest)
{
    return CLI::Validator(
        [highest](std::string& text) -> std::string {
            double value = 0.0;
            // The negated comparison rejects zero and NaN alike.
            if (!ParseDouble(text, value) || !(value > 0.0) || value > highest)
                return "needs a number above 0 and at most " + FormatDouble(highest) + ", not '" + text + "'";
            return {};
        },
        "");
}
