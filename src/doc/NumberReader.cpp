#include "doc/NumberReader.h"

#include "doc/ValueText.h"

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::string_view WithoutBrackets(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        return text;
    text = text.substr(first, last - first + 1);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    return text;
}

} // namespace

std::string CNumberReader::Show(double value) const
{
    return FormatExactDouble(value);
}

std::string CNumberReader::ShowVector(const CVector3& value) const
{
    return FormatExactVector(value);
}

bool CNumberReader::Read(std::string_view text, double& value) const
{
    double number = 0.0;
    std::string_view rest;
    if (!ParseDouble(text, number, rest) || !IsBlank(rest))
        return false;
    value = number;
    return true;
}

bool CNumberReader::ReadVector(std::string_view text, CVector3& value) const
{
    std::string_view rest = WithoutBrackets(text);
    double components[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? rest.find(',') : std::string_view::npos;
        if (i < 2 && comma == std::string_view::npos)
            return false;
        if (!Read(rest.substr(0, comma), components[i]))
            return false; // also a fourth component: "3,4" does not read
        if (i < 2)
            rest.remove_prefix(comma + 1);
    }
    value = CVector3(components[0], components[1], components[2]);
    return true;
}
