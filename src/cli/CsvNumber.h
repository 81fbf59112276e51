#pragma once

#include <charconv>
#include <string>

// "%.17g" in the C conventions, whatever the locale: enough digits that
// reading the text back gives the same double.
inline void AppendCsvNumber(std::string& out, double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}
