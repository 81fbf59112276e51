#pragma once

#include "sim/SimulationSettings.h"

#include <string>
#include <string_view>

// What a scene's numbers mean. The engine works in the scene's own numbers;
// units only change what the user reads and types.

// The kinds of value the pages and the Diagnostics panel show.
enum class EQuantity {
    Length,
    Mass,
    Time,
    Velocity,
    Acceleration,
    Energy,
    Momentum,
    AngularMomentum,
    GravitationalConstant,
};

// The constant of gravitation of the scenes: CODATA 2018, m^3 kg^-1 s^-2.
inline constexpr double SiGravitationalConstant = 6.6743e-11;
// G x mass, m^3/s^2, known far better than either: the Sun's nominal value of
// IAU 2015 Resolution B3, the Earth's of the ephemeris DE440.
inline constexpr double SunGravitationalParameter = 1.3271244e20;
inline constexpr double EarthGravitationalParameter = 3.98600435507e14;
inline constexpr double SolarMassKg = SunGravitationalParameter / SiGravitationalConstant;
inline constexpr double EarthMassKg = EarthGravitationalParameter / SiGravitationalConstant;
// IAU 2012: the astronomical unit, exactly.
inline constexpr double MetresPerAu = 149597870700.0;
inline constexpr double SecondsPerDay = 86400.0;
// The Julian year.
inline constexpr double DaysPerYear = 365.25;
// G in au^3/(Msun d^2): the square of Gauss's constant, as a scene made in
// astronomical units takes it.
inline constexpr double AstronomicalGravitationalConstant = 2.9591220828559e-4;

// The system a scene file gives, or SI for a number outside the list.
EUnitSystem KnownUnitSystem(EUnitSystem system);

// The system as lists offer it: "SI (m, kg, s)", "Astronomical (au, M☉,
// days)", "Dimensionless".
const char* UnitSystemName(EUnitSystem system);

// A new scene's settings in a system: astronomical units bring their G.
void StartInUnitSystem(CSimulationSettings& settings, EUnitSystem system);

// The unit of a quantity in a system, as the pages label their fields:
// "m", "au/d", "M☉·au²/d²"; empty for the dimensionless system.
std::string UnitName(EUnitSystem system, EQuantity quantity);

// A value with its unit and `digits` significant digits: "1.4960e+11 m"
// reads "1.496e+11 m"; a plain number in the dimensionless system.
std::string FormatWithUnit(double value, EQuantity quantity, EUnitSystem system, int digits = 6);
// A duration as it reads best: seconds or days below a day (the system's
// own unit), days below a year, Julian years beyond: "365.25 d", "11.86 yr".
std::string FormatDuration(double value, EUnitSystem system, int digits = 6);

// A number with an optional unit after it ("1 au", "30 km/s", "5.97e24 kg",
// "1 Msun", "365.25 d", "6.674e-11 m^3/(kg s^2)"), converted to the system's
// units; a plain number is taken as being in them already.
struct CUnitReading {
    bool Reads = false;
    double Value = 0.0;
    // Why it does not read: "\"kg\" is not a length.", "\"parsec\" is not a
    // unit.", "This scene has no units."; empty when it reads or when the
    // text is not a number at all.
    std::string Problem;
};
CUnitReading ReadWithUnit(std::string_view text, EQuantity quantity, EUnitSystem system);
