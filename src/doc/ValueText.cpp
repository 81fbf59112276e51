#include "doc/ValueText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

// One "C" locale for the whole process, so that numbers never follow the
// user's decimal comma.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Conversion toward zero into 32 bits that is defined for every double.
std::int32_t TruncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// The longest prefix of the text (after white space) that is a decimal
// number: an optional sign, digits with an optional decimal point (at least
// one digit), an optional exponent with at least one digit. Empty when there
// is none. Unlike strtod's, this grammar has no infinities, NaNs or
// hexadecimal forms: one NaN in a scene file would spread through every planet.
std::string_view DecimalPrefix(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && std::string_view(" \t\n\v\f\r").find(text[begin]) != std::string_view::npos)
        ++begin;
    std::size_t pos = begin;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t integerEnd = SkipDigits(text, pos);
    std::size_t end = integerEnd;
    bool digits = integerEnd > pos;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return std::string_view();
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return text.substr(begin, end - begin);
}

std::string_view StripBrackets(std::string_view text)
{
    while (!text.empty() && text.front() == '(')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ')')
        text.remove_suffix(1);
    return text;
}

// Significant digits of the shortest text that reads back as the value in
// its own type.
template <class T>
int ShortestDigits(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view mantissa(buffer, std::find(buffer, result.ptr, 'e'));
    return static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// The shortest text in FormatDouble's form, with six to seventeen significant
// digits, that `readsBack` accepts. The shortest digits of the value are
// where the search starts; they almost always read back at once. Infinities
// and NaN are written as 0, which is what the reader takes for them anyway:
// "inf" or "nan" in a file would read back as 0 and change on the next save.
template <class T, class ReadsBack>
std::string FormatShortestExact(T value, ReadsBack readsBack)
{
    constexpr int Fewest = 6;
    constexpr int Most = std::numeric_limits<double>::max_digits10;
    const auto widened = static_cast<double>(value);
    if (!std::isfinite(widened))
        return "0";
    for (int precision = std::max(Fewest, ShortestDigits(value)); precision < Most; ++precision) {
        std::string text = FormatDouble(widened, precision);
        // A correctly rounding parser, as the reader's is, and a fast one.
        double back = 0.0;
        if (std::from_chars(text.data(), text.data() + text.size(), back).ec == std::errc() && readsBack(back))
            return text;
    }
    return FormatDouble(widened, Most);
}

template <class FormatComponent>
std::string JoinVector(const CVector3& v, FormatComponent format)
{
    return format(v.x) + "," + format(v.y) + "," + format(v.z);
}

bool ParseThreeDoubles(std::string_view text, double (&values)[3])
{
    std::vector<std::string> fields;
    SplitText(StripBrackets(text), ",", fields);
    if (fields.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!ParseDouble(fields[i], values[i]))
            return false;
    return true;
}

} // namespace

std::string FormatDouble(double value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos) {
        // The exponent follows its sign; pad it to three digits.
        const std::size_t digits = text.size() - (e + 2);
        if (digits < 3)
            text.insert(e + 2, 3 - digits, '0');
    }
    return text;
}

std::string FormatExactDouble(double value)
{
    // Bit for bit, so that -0 stays negative.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return FormatShortestExact(value, [bits](double back) { return std::bit_cast<std::uint64_t>(back) == bits; });
}

std::string FormatExactFloat(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return FormatShortestExact(value,
                               [bits](double back) { return std::bit_cast<std::uint32_t>(NarrowToFloat(back)) == bits; });
}

std::string FormatInteger(std::int32_t value)
{
    return std::to_string(value);
}

std::string FormatFlag(bool value)
{
    return value ? "1" : "0";
}

std::string FormatVector(const CVector3& v)
{
    return JoinVector(v, [](double x) { return FormatDouble(x); });
}

std::string FormatExactVector(const CVector3& v)
{
    return JoinVector(v, FormatExactDouble);
}

std::string FormatColor(const CMaterial& m)
{
    const auto channel = [](float value) { return FormatInteger(TruncateToInt32(value * 255.0f)); };
    return channel(m.Ambient[0]) + "," + channel(m.Ambient[1]) + "," + channel(m.Ambient[2]);
}

bool ParseDouble(std::string_view text, double& out)
{
    std::string_view rest;
    return ParseDouble(text, out, rest);
}

bool ParseDouble(std::string_view text, double& out, std::string_view& rest)
{
    const std::string_view prefix = DecimalPrefix(text);
    if (prefix.empty())
        return false;
    // Beyond the double range a number would read as an infinity.
    const std::string number(prefix);
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    if (!std::isfinite(value))
        return false;
    out = value;
    rest = text.substr(static_cast<std::size_t>(prefix.data() + prefix.size() - text.data()));
    return true;
}

bool ParseInteger(std::string_view text, std::int32_t& out)
{
    const std::string terminated(text);
    char* end = nullptr;
    const long long value = strtoll_l(terminated.c_str(), &end, 0, CLocale());
    if (end == terminated.c_str())
        return false;
    if (value > std::numeric_limits<std::int32_t>::max())
        out = std::numeric_limits<std::int32_t>::max();
    else if (value < std::numeric_limits<std::int32_t>::min())
        out = std::numeric_limits<std::int32_t>::min();
    else
        out = static_cast<std::int32_t>(value);
    return true;
}

bool ParseVector(std::string_view text, CVector3& out)
{
    out = CVector3();
    double values[3];
    if (!ParseThreeDoubles(text, values))
        return false;
    out = CVector3(values[0], values[1], values[2]);
    return true;
}

bool ParseColor(std::string_view text, CMaterial& out)
{
    out = CMaterial();
    double values[3];
    if (!ParseThreeDoubles(text, values))
        return false;
    constexpr float NearestToOneOver255 = 0.0039215689f;
    Rgba rgba{0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 3; ++i)
        rgba[i] = static_cast<float>(LowByteOfTruncated(values[i])) * NearestToOneOver255;
    out.Ambient = rgba;
    out.Diffuse = rgba;
    out.Specular = rgba;
    out.Emission = {0.0f, 0.0f, 0.0f, 0.0f};
    return true;
}

double DoubleFromText(std::string_view text)
{
    double value = 0.0;
    return ParseDouble(text, value) ? value : 0.0;
}

float FloatFromText(std::string_view text)
{
    const float value = NarrowToFloat(DoubleFromText(text));
    return std::isfinite(value) ? value : 0.0f;
}

std::int32_t IntegerFromText(std::string_view text)
{
    std::int32_t value = 0;
    return ParseInteger(text, value) ? value : 0;
}

bool FlagFromText(std::string_view text)
{
    return IntegerFromText(text) == 1;
}

float NarrowToFloat(double value)
{
    constexpr double FloatMax = std::numeric_limits<float>::max();
    if (value > FloatMax)
        return std::numeric_limits<float>::infinity();
    if (value < -FloatMax)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

void SplitText(std::string_view text, std::string_view separators, std::vector<std::string>& out)
{
    out.clear();
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(separators, pos);
        if (pos == std::string_view::npos)
            return;
        const std::size_t end = text.find_first_of(separators, pos);
        out.emplace_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        if (end == std::string_view::npos)
            return;
        pos = end;
    }
}

std::string FormatElapsedTime(double seconds)
{
    constexpr std::int64_t SecondsPerYear = 31536000;
    // The longest time the text can show: the last second of the largest
    // year count that fits the 32-bit field.
    constexpr std::int64_t LongestShownSeconds =
        (std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) * SecondsPerYear - 1;
    const bool negative = seconds < 0.0;
    const double t = negative ? -seconds : seconds;
    // Longer times, infinity among them, saturate there without a fraction
    // (the conversion would overflow, the year count wrap); NaN shows as no time.
    std::int64_t n = 0;
    double fraction = 0.0;
    if (t >= static_cast<double>(LongestShownSeconds)) {
        n = LongestShownSeconds;
    } else if (t > 0.0) {
        n = static_cast<std::int64_t>(t);
        fraction = std::fmod(t, 1.0);
    }
    const auto years = static_cast<std::int32_t>(n / SecondsPerYear);
    const auto days = static_cast<std::int32_t>((n / 86400) % 365);
    const auto hours = static_cast<std::int32_t>((n / 3600) % 24);
    const auto minutes = static_cast<std::int32_t>((n / 60) % 60);
    const double secs = static_cast<double>(n % 60) + fraction;
    std::string text = std::to_string(years) + " years, " + std::to_string(days) + " days, " +
                       std::to_string(hours) + ":" + std::to_string(minutes) + ":" + FormatDouble(secs);
    return negative ? "- " + text : text;
}
