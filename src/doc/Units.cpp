/*
 * Turns the scene's numbers into labelled text, and typed text with units back into the scene's
 * numbers. Reading takes a leading number, parses any unit after it into powers of length, mass
 * and time and a size in SI units, checks those powers against the quantity asked for, and divides
 * by the size of the system's unit of the same dimension. Writing pairs a short number with the
 * system's label. Unit systems outside the enum count as SI throughout.
 */
#include "doc/Units.h"

#include "doc/ValueText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Powers of length, mass and time.
struct CDimension {
    int Length = 0;
    int Mass = 0;
    int Time = 0;
    bool operator==(const CDimension&) const = default;
};

// A value outside the enum gets all powers zero.
CDimension DimensionOf(EQuantity quantity)
{
    switch (quantity) {
    case EQuantity::Length: return {1, 0, 0};
    case EQuantity::Mass: return {0, 1, 0};
    case EQuantity::Time: return {0, 0, 1};
    case EQuantity::Velocity: return {1, 0, -1};
    case EQuantity::Acceleration: return {1, 0, -2};
    case EQuantity::Energy: return {2, 1, -2};
    case EQuantity::Momentum: return {1, 1, -1};
    case EQuantity::AngularMomentum: return {2, 1, -1};
    case EQuantity::GravitationalConstant: return {3, -1, -2};
    }
    return {};
}

const char* QuantityName(EQuantity quantity)
{
    switch (quantity) {
    case EQuantity::Length: return "a length";
    case EQuantity::Mass: return "a mass";
    case EQuantity::Time: return "a time";
    case EQuantity::Velocity: return "a velocity";
    case EQuantity::Acceleration: return "an acceleration";
    case EQuantity::Energy: return "an energy";
    case EQuantity::Momentum: return "a momentum";
    case EQuantity::AngularMomentum: return "an angular momentum";
    case EQuantity::GravitationalConstant: return "a gravitational constant";
    }
    return "";
}

// A unit as typed, with its dimension and its size in SI units.
struct CNamedUnit {
    std::string_view Name;
    CDimension Dimension;
    double Si;
};

// A Julian year is 31557600 s; a parsec is an au over one arcsecond in radians (648000/π
// arcseconds to the radian); a light year is the speed of light times that year.
constexpr double SecondsPerYear = DaysPerYear * SecondsPerDay;
constexpr double MetresPerParsec = MetresPerAu * 648000.0 / std::numbers::pi;
constexpr double MetresPerLightYear = 299792458.0 * SecondsPerYear;

// Names match byte for byte and case by case, so both au and AU are listed, and the ☉ and ⊕
// symbols match only in UTF-8; N and J are the only compound units.
constexpr std::array NamedUnits{
    CNamedUnit{"m", {1, 0, 0}, 1.0},
    CNamedUnit{"cm", {1, 0, 0}, 0.01},
    CNamedUnit{"km", {1, 0, 0}, 1000.0},
    CNamedUnit{"au", {1, 0, 0}, MetresPerAu},
    CNamedUnit{"AU", {1, 0, 0}, MetresPerAu},
    CNamedUnit{"ly", {1, 0, 0}, MetresPerLightYear},
    CNamedUnit{"pc", {1, 0, 0}, MetresPerParsec},
    CNamedUnit{"g", {0, 1, 0}, 0.001},
    CNamedUnit{"kg", {0, 1, 0}, 1.0},
    CNamedUnit{"t", {0, 1, 0}, 1000.0},
    CNamedUnit{"Msun", {0, 1, 0}, SolarMassKg},
    CNamedUnit{"M☉", {0, 1, 0}, SolarMassKg},
    CNamedUnit{"Mearth", {0, 1, 0}, EarthMassKg},
    CNamedUnit{"M⊕", {0, 1, 0}, EarthMassKg},
    CNamedUnit{"s", {0, 0, 1}, 1.0},
    CNamedUnit{"min", {0, 0, 1}, 60.0},
    CNamedUnit{"h", {0, 0, 1}, 3600.0},
    CNamedUnit{"d", {0, 0, 1}, SecondsPerDay},
    CNamedUnit{"day", {0, 0, 1}, SecondsPerDay},
    CNamedUnit{"days", {0, 0, 1}, SecondsPerDay},
    CNamedUnit{"yr", {0, 0, 1}, SecondsPerYear},
    CNamedUnit{"N", {1, 1, -2}, 1.0},
    CNamedUnit{"J", {2, 1, -2}, 1.0},
};

// The size of the system's unit of length, mass and time in SI units.
struct CSystemScale {
    double Length;
    double Mass;
    double Time;
};

CSystemScale ScaleOf(EUnitSystem system)
{
    // SI and Dimensionless both give sizes of 1; ReadWithUnit turns dimensionless scenes away
    // before these sizes are used.
    if (KnownUnitSystem(system) == EUnitSystem::Astronomical)
        return {MetresPerAu, SolarMassKg, SecondsPerDay};
    return {1.0, 1.0, 1.0};
}

// The unit of a system in SI units.
double SiSize(const CSystemScale& scale, const CDimension& d)
{
    // For an astronomical velocity, {1,0,-1}, this is 149597870700 / 86400, about 1.7315e6 m/s.
    return std::pow(scale.Length, d.Length) * std::pow(scale.Mass, d.Mass) * std::pow(scale.Time, d.Time);
}

// Reads a unit such as "km/s", "m^3/(kg s^2)", "M☉·au²/d²" or "kg m s^-1":
// factors joined by spaces, '*' or '·', each with an optional power (^n, ²
// or ³); '/' divides by the next factor or bracketed group.
class CUnitParser
{
public:
    explicit CUnitParser(std::string_view text) : Rest(text) {}

    // False with the name of the first word that is no unit, or with an empty
    // name when the form is broken.
    bool Parse(CDimension& dimension, double& si, std::string& unknown)
    {
        dimension = {};
        si = 1.0;
        bool any = false;
        // Blanks are skipped before each test, so trailing blanks end the loop; WasBlank then
        // tells whether blanks came between this factor and the last.
        while (SkipBlanks(), !Rest.empty()) {
            // A '/' negates only the next factor or bracketed group (kg m/s gives s^-1, m/s/s
            // gives s^-2); otherwise every factor after the first needs a joiner, '*', '·' or
            // blank space, so m²s is refused while m² s reads.
            int sign = 1;
            if (Take("/")) {
                sign = -1;
                SkipBlanks();
            } else if (any && !Take("*") && !Take("·") && !WasBlank) {
                return false;
            }
            SkipBlanks();
            // The sign reaches every factor inside, so /(kg s^2) gives kg^-1 s^-2; brackets do not
            // nest, since '(' is a separator and leaves an empty name.
            if (Take("(")) {
                bool inner = false;
                while (SkipBlanks(), !Take(")")) {
                    if (Rest.empty() || (inner && !Take("*") && !Take("·") && !WasBlank))
                        return false;
                    SkipBlanks();
                    if (!Factor(sign, dimension, si, unknown))
                        return false;
                    inner = true;
                }
                if (!inner)
                    return false;
            } else if (!Factor(sign, dimension, si, unknown)) {
                return false;
            }
            any = true;
        }
        return any;
    }

private:
    bool Factor(int sign, CDimension& dimension, double& si, std::string& unknown)
    {
        // A name runs up to the next separator, so powers and joiners never become part of it.
        std::size_t length = 0;
        while (length < Rest.size() && !IsSeparator(Rest.substr(length)))
            ++length;
        const std::string_view name = Rest.substr(0, length);
        Rest.remove_prefix(length);
        const CNamedUnit* unit = nullptr;
        for (const CNamedUnit& named : NamedUnits)
            if (named.Name == name)
                unit = &named;
        // An empty name, as after // or a second '(', leaves `unknown` empty, which marks a broken
        // form rather than an unknown word.
        if (!unit) {
            unknown = std::string(name);
            return false;
        }
        int power = 1;
        // Without ², ³ or '^' the power is 1; a '^' must be followed by a valid power.
        if (Take("²"))
            power = 2;
        else if (Take("³"))
            power = 3;
        else if (Take("^") && !Power(power))
            return false;
        power *= sign;
        dimension.Length += unit->Dimension.Length * power;
        dimension.Mass += unit->Dimension.Mass * power;
        dimension.Time += unit->Dimension.Time * power;
        si *= std::pow(unit->Si, power);
        return true;
    }

    bool Power(int& power)
    {
        const char* begin = Rest.data();
        // from_chars takes a leading '-' but not '+', so ^+2 is refused; the power must lie in
        // -9..9 and not be 0, and a number beyond int range is refused too.
        const auto [end, error] = std::from_chars(begin, begin + Rest.size(), power);
        if (error != std::errc() || power == 0 || power < -9 || power > 9)
            return false;
        Rest.remove_prefix(static_cast<std::size_t>(end - begin));
        return true;
    }

    static bool IsSeparator(std::string_view text)
    {
        for (const std::string_view separator : {" ", "\t", "*", "·", "/", "(", ")", "^", "²", "³"})
            if (text.starts_with(separator))
                return true;
        return false;
    }

    bool Take(std::string_view token)
    {
        if (!Rest.starts_with(token))
            return false;
        Rest.remove_prefix(token.size());
        return true;
    }

    void SkipBlanks()
    {
        const std::size_t blanks = std::min(Rest.find_first_not_of(" \t\n\v\f\r"), Rest.size());
        WasBlank = blanks > 0;
        Rest.remove_prefix(blanks);
    }

    std::string_view Rest;
    bool WasBlank = false;
};

std::string ShortNumber(double value, int digits)
{
    if (std::isnan(value))
        return "n/a";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

// "\"text\" " + what, built in place (GCC 12 warns about the chain of
// operator+ falsely).
std::string QuotedProblem(std::string_view text, std::string_view what)
{
    std::string problem;
    // Two quotes and a space: parsec with "is not a unit." gives "parsec" is not a unit.
    problem.reserve(text.size() + what.size() + 3);
    problem += '"';
    problem.append(text);
    problem += "\" ";
    problem.append(what);
    return problem;
}

std::string WithUnitName(const std::string& number, const std::string& unit)
{
    return unit.empty() ? number : number + " " + unit;
}

} // namespace

EUnitSystem KnownUnitSystem(EUnitSystem system)
{
    // Each listed system returns itself; any other number a file may hold falls back to SI.
    switch (system) {
    case EUnitSystem::SI:
    case EUnitSystem::Astronomical:
    case EUnitSystem::Dimensionless: return system;
    }
    return EUnitSystem::SI;
}

const char* UnitSystemName(EUnitSystem system)
{
    switch (KnownUnitSystem(system)) {
    case EUnitSystem::SI: return "SI (m, kg, s)";
    case EUnitSystem::Astronomical: return "Astronomical (au, M☉, days)";
    case EUnitSystem::Dimensionless: return "Dimensionless";
    }
    return "";
}

void StartInUnitSystem(CSimulationSettings& settings, EUnitSystem system)
{
    settings.UnitSystem = KnownUnitSystem(system);
    // Only astronomical units replace G; SI and Dimensionless keep the G the settings already
    // hold.
    if (settings.UnitSystem == EUnitSystem::Astronomical)
        settings.G = AstronomicalGravitationalConstant;
}

std::string UnitName(EUnitSystem system, EQuantity quantity)
{
    // Both tables follow EQuantity's order, Length first and GravitationalConstant ninth, and are
    // indexed by its value.
    static constexpr std::array<const char*, 9> Si{
        "m", "kg", "s", "m/s", "m/s²", "J", "kg·m/s", "kg·m²/s", "m³/(kg·s²)",
    };
    static constexpr std::array<const char*, 9> Astronomical{
        "au", "M☉", "d", "au/d", "au/d²", "M☉·au²/d²", "M☉·au/d", "M☉·au²/d", "au³/(M☉·d²)",
    };
    const auto index = static_cast<std::size_t>(quantity);
    switch (KnownUnitSystem(system)) {
    case EUnitSystem::SI: return Si[index];
    case EUnitSystem::Astronomical: return Astronomical[index];
    case EUnitSystem::Dimensionless: return {};
    }
    return {};
}

std::string FormatWithUnit(double value, EQuantity quantity, EUnitSystem system, int digits)
{
    if (std::isnan(value))
        return "n/a";
    return WithUnitName(ShortNumber(value, digits), UnitName(system, quantity));
}

std::string FormatDuration(double value, EUnitSystem system, int digits)
{
    system = KnownUnitSystem(system);
    // Dimensionless values and values that are not finite keep the plain form, with no choice of
    // unit.
    if (system == EUnitSystem::Dimensionless || !std::isfinite(value))
        return FormatWithUnit(value, EQuantity::Time, system, digits);
    // Astronomical 400 is 34560000 s, at least the 31557600 s of a year, so it reads 1.09514 yr;
    // astronomical 0.5 stays in days as 0.5 d, while SI 3600 reads 3600 s.
    const double seconds = value * ScaleOf(system).Time;
    const double magnitude = std::fabs(seconds);
    if (magnitude >= SecondsPerYear)
        return ShortNumber(seconds / SecondsPerYear, digits) + " yr";
    if (magnitude >= SecondsPerDay || system == EUnitSystem::Astronomical)
        return ShortNumber(seconds / SecondsPerDay, digits) + " d";
    return ShortNumber(seconds, digits) + " s";
}

CUnitReading ReadWithUnit(std::string_view text, EQuantity quantity, EUnitSystem system)
{
    CUnitReading reading;
    double number = 0.0;
    std::string_view rest;
    // Text without a leading number gives Reads false and no Problem.
    if (!ParseDouble(text, number, rest))
        return reading;
    rest = rest.substr(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
    rest = rest.substr(0, rest.find_last_not_of(" \t\n\v\f\r") + 1);
    // A bare number is taken in the scene's own units in every system, dimensionless included.
    if (rest.empty()) {
        reading.Reads = true;
        reading.Value = number;
        return reading;
    }
    CDimension dimension;
    double si = 1.0;
    std::string unknown;
    if (!CUnitParser(rest).Parse(dimension, si, unknown)) {
        // An empty `unknown` means the form was broken, so the whole unit text is quoted.
        reading.Problem = QuotedProblem(unknown.empty() ? rest : std::string_view(unknown), "is not a unit.");
        return reading;
    }
    // The dimension is checked before the system, so 5 kg given for a length is refused as not a
    // length even in a dimensionless scene.
    if (dimension != DimensionOf(quantity)) {
        reading.Problem = QuotedProblem(rest, std::string("is not ") + QuantityName(quantity) + ".");
        return reading;
    }
    if (KnownUnitSystem(system) == EUnitSystem::Dimensionless) {
        reading.Problem = "This scene has no units: give a plain number.";
        return reading;
    }
    // A value in the scene's own units is taken as it is, not rounded twice.
    const double size = SiSize(ScaleOf(system), dimension);
    // 30 km/s as an astronomical velocity is 30 × 1000 / 1731456.8, about 0.017326 au/d; 1 au
    // there has si equal to size and stays exactly 1.
    const double value = si == size ? number : number * si / size;
    // A product such as 1e300 pc overflows to infinity and is refused.
    if (!std::isfinite(value)) {
        reading.Problem = "The value is out of range.";
        return reading;
    }
    reading.Reads = true;
    reading.Value = value;
    return reading;
}
