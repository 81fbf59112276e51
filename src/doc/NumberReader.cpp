/*
 * Shows numbers and vectors in their exact form and reads them back from a field's text. A plain
 * number goes through ParseDouble and may be followed only by blanks; with a quantity the text
 * goes to ReadWithUnit in the reader's unit system. A vector is first cut into three component
 * texts by SplitVector, and a unit after the brackets is appended to each component, so ReadVector
 * and UnitProblem judge each component as a single number.
 */
#include "doc/NumberReader.h"

#include "doc/ValueText.h"

namespace {

constexpr const char* Blanks = " \t\n\v\f\r";

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(Blanks) == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot return npos here, since a non-blank was found; "  1 2 " gives "1 2".
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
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

CUnitReading CNumberReader::ReadNumber(std::string_view text, std::optional<EQuantity> quantity) const
{
    // With a quantity the whole reading, its Problem included, comes from ReadWithUnit.
    if (quantity)
        return ReadWithUnit(text, *quantity, Units);
    CUnitReading reading;
    std::string_view rest;
    // What follows the number must be blank: for "2.5abc" the rest is "abc" and Reads is false.
    reading.Reads = ParseDouble(text, reading.Value, rest) && IsBlank(rest);
    return reading;
}

bool CNumberReader::Read(std::string_view text, double& value, std::optional<EQuantity> quantity) const
{
    const CUnitReading reading = ReadNumber(text, quantity);
    // value changes only on success, so a field that does not read keeps its old value.
    if (reading.Reads)
        value = reading.Value;
    return reading.Reads;
}

bool CNumberReader::SplitVector(std::string_view text, std::string_view (&components)[3], std::string_view& unit)
{
    text = Trimmed(text);
    unit = {};
    if (text.starts_with('(')) {
        // The last ')' ends the brackets and the unit follows it: "(0, 30, 0) km/s" gives the
        // components "0", " 30", " 0" and the unit "km/s".
        const std::size_t close = text.rfind(')');
        if (close == std::string_view::npos)
            return false;
        unit = Trimmed(text.substr(close + 1));
        text = text.substr(1, close - 1);
    }
    for (int i = 0; i < 3; ++i) {
        // Only the first two commas split; the third component takes the rest of the text.
        const std::size_t comma = i < 2 ? text.find(',') : std::string_view::npos;
        if (i < 2 && comma == std::string_view::npos)
            return false;
        components[i] = text.substr(0, comma);
        if (i < 2)
            text.remove_prefix(comma + 1);
    }
    return true; // a fourth component stays in the third, which then does not read
}

bool CNumberReader::ReadVector(std::string_view text, CVector3& value, std::optional<EQuantity> quantity) const
{
    std::string_view components[3];
    std::string_view unit;
    // A unit after the brackets needs a quantity to convert to; without one the vector does not
    // read.
    if (!SplitVector(text, components, unit) || (!unit.empty() && !quantity))
        return false;
    double numbers[3];
    for (int i = 0; i < 3; ++i) {
        const std::string component = unit.empty() ? std::string(components[i])
                                                   : std::string(Trimmed(components[i])) + " " + std::string(unit);
        // Each component must first read alone as a plain number, so "(1 au, 0, 0) km/s" fails
        // rather than carrying two units.
        if (!unit.empty() && ReadNumber(components[i], std::nullopt).Reads == false)
            return false; // one unit for all: the components are plain numbers
        if (!Read(component, numbers[i], quantity))
            return false;
    }
    value = CVector3(numbers[0], numbers[1], numbers[2]);
    return true;
}

std::string CNumberReader::UnitProblem(std::string_view text, std::optional<EQuantity> quantity, bool vector) const
{
    if (!quantity)
        return {};
    if (!vector)
        return ReadNumber(text, quantity).Problem;
    std::string_view components[3];
    std::string_view unit;
    // A comma left in the third component means four or more parts, a count problem rather than a
    // unit one.
    if (!SplitVector(text, components, unit) || components[2].find(',') != std::string_view::npos)
        return {}; // not three numbers: no unit to blame
    for (std::string_view component : components) {
        const std::string whole =
            unit.empty() ? std::string(component) : std::string(Trimmed(component)) + " " + std::string(unit);
        const std::string problem = ReadNumber(whole, quantity).Problem;
        if (!problem.empty())
            return problem;
    }
    return {};
}
