/*
 * Checks the unit layer: the constants behind the astronomical system and the G each new scene
 * takes for its unit system. It also checks ReadWithUnit, which turns a number with an optional
 * unit suffix into the scene's units or names what is wrong. It covers FormatWithUnit and
 * FormatDuration too, and CNumberReader, which applies the same reading to page fields and
 * vectors. The cases show SI in metres, kilograms and seconds, the astronomical system in au,
 * solar masses and days, and the dimensionless system taking plain numbers only.
 */
#include "doc/NumberReader.h"
#include "doc/OrbivistaDoc.h"
#include "doc/Units.h"
#include "doc/ValueText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Short names for the three unit systems used throughout the cases.
constexpr EUnitSystem Si = EUnitSystem::SI;
constexpr EUnitSystem Astro = EUnitSystem::Astronomical;
constexpr EUnitSystem Plain = EUnitSystem::Dimensionless;

// The astronomical G follows from the IAU's solar mass parameter, the
// astronomical unit and the day: Gauss's constant squared.
TEST(Units, AstronomicalGravitationalConstantAgreesWithTheSolarMassParameter)
{
    // G in au³/(M☉·d²): with the solar mass as the unit of mass, G equals GM☉ × day² / au³.
    const double g = SunGravitationalParameter * SecondsPerDay * SecondsPerDay / std::pow(MetresPerAu, 3);
    EXPECT_NEAR(g / AstronomicalGravitationalConstant, 1.0, 1e-9);
    // And a value typed in SI units reads as that G.
    const CUnitReading read = ReadWithUnit("6.6743e-11 m^3/(kg s^2)", EQuantity::GravitationalConstant, Astro);
    ASSERT_TRUE(read.Reads);
    EXPECT_NEAR(read.Value / AstronomicalGravitationalConstant, 1.0, 1e-9);
}

// File > New: astronomical units bring their G; SI is the default scene as before.
TEST(Units, NewScenesTakeTheChosenUnits)
{
    COrbivistaDoc doc;
    // G is set to 5 first, to show that NewDocument overwrites it.
    doc.SimulationSettings.G = 5.0;
    doc.NewDocument(Astro);
    EXPECT_EQ(doc.SimulationSettings.UnitSystem, Astro);
    EXPECT_EQ(doc.SimulationSettings.G, AstronomicalGravitationalConstant);
    // With no argument the scene is SI, equal to default-constructed settings, G included.
    doc.NewDocument();
    EXPECT_EQ(doc.SimulationSettings, CSimulationSettings());
    doc.NewDocument(Plain);
    EXPECT_EQ(doc.SimulationSettings.UnitSystem, Plain);
    // In the dimensionless system G is 1.
    EXPECT_EQ(doc.SimulationSettings.G, 1.0);
}

TEST(Units, ValuesWithSuffixesConvertToTheScenesUnits)
{
    struct Case {
        const char* Text;
        EQuantity Quantity;
        EUnitSystem System;
        double Expected; // relative tolerance 1e-12; NaN: does not read
        const char* Problem;
    };
    // NaN marks the cases that must not read.
    const double no = std::nan("");
    // A worked case: "30 km/s" in the astronomical system is 30000 m/s × 86400 s/d ÷ 149597870700
    // m/au ≈ 0.0173264 au/d. Wrong units are quoted as typed in the message. "parsec" is refused
    // although "pc" reads. A bare "au" and empty text both fail with no message.
    const Case cases[] = {
        {"1 au", EQuantity::Length, Si, 149597870700.0, ""},
        {"1 au", EQuantity::Length, Astro, 1.0, ""},
        {"1AU", EQuantity::Length, Astro, 1.0, ""},
        {"149597870700 m", EQuantity::Length, Astro, 1.0, ""},
        {"2.5 km", EQuantity::Length, Si, 2500.0, ""},
        {"1 pc", EQuantity::Length, Astro, 206264.80624709636, ""},
        {"30 km/s", EQuantity::Velocity, Si, 30000.0, ""},
        {"30 km/s", EQuantity::Velocity, Astro, 0.017326449820919812, ""},
        {"1 au/d", EQuantity::Velocity, Astro, 1.0, ""},
        {"5.97e24 kg", EQuantity::Mass, Si, 5.97e24, ""},
        {"5.97e24 kg", EQuantity::Mass, Astro, 3.002399096874415e-06, ""},
        {"1 Msun", EQuantity::Mass, Si, 1.988409870698051e+30, ""},
        {"1 M☉", EQuantity::Mass, Astro, 1.0, ""},
        {"365.25 d", EQuantity::Time, Si, 31557600.0, ""},
        {"1 yr", EQuantity::Time, Astro, 365.25, ""},
        {"2 h", EQuantity::Time, Si, 7200.0, ""},
        {"9.81 m/s^2", EQuantity::Acceleration, Si, 9.81, ""},
        {"1 m s^-2", EQuantity::Acceleration, Si, 1.0, ""},
        {"3 J", EQuantity::Energy, Si, 3.0, ""},
        {"3 kg m^2/s^2", EQuantity::Energy, Si, 3.0, ""},
        {"  42  ", EQuantity::Length, Astro, 42.0, ""}, // plain: the scene's units
        {"7", EQuantity::Mass, Plain, 7.0, ""},
        {"1 kg", EQuantity::Length, Si, no, "\"kg\" is not a length."},
        {"30 km/s", EQuantity::Length, Astro, no, "\"km/s\" is not a length."},
        {"1 m^3/(kg s)", EQuantity::GravitationalConstant, Si, no, "\"m^3/(kg s)\" is not a gravitational constant."},
        {"1 parsec", EQuantity::Length, Si, no, "\"parsec\" is not a unit."},
        {"2.5abc", EQuantity::Length, Si, no, "\"abc\" is not a unit."},
        {"1 m/", EQuantity::Length, Si, no, "\"m/\" is not a unit."},
        {"1 (m", EQuantity::Length, Si, no, "\"(m\" is not a unit."},
        {"1 m^0", EQuantity::Length, Si, no, "\"m^0\" is not a unit."},
        {"1 au", EQuantity::Length, Plain, no, "This scene has no units: give a plain number."},
        {"1e300 pc", EQuantity::Length, Si, no, "The value is out of range."},
        {"au", EQuantity::Length, Si, no, ""},
        {"", EQuantity::Length, Si, no, ""},
    };
    for (const Case& c : cases) {
        const CUnitReading read = ReadWithUnit(c.Text, c.Quantity, c.System);
        // Whether the text reads must agree with whether the expected value is a number.
        EXPECT_EQ(read.Reads, !std::isnan(c.Expected)) << c.Text;
        if (read.Reads) {
            // A relative tolerance, taken as a ratio, so huge and tiny values are held to the same
            // precision.
            EXPECT_NEAR(read.Value / c.Expected, 1.0, 1e-12) << c.Text;
        }
        // The message is checked for readable cases too, where it must be empty.
        EXPECT_EQ(read.Problem, c.Problem) << c.Text;
    }
}

// A value shown with the unit a page labels it with reads back as the very
// same double, in every system and for every quantity.
TEST(Units, ShownValuesWithTheirUnitReadBackExactly)
{
    // Values with no short decimal form, plus a large negative one, to exercise exact formatting.
    const double values[] = {0.1 + 0.2, -51878684696.16, 6.6743e-11, 1.0 / 3.0, 2.9591220828559e-4};
    for (const EUnitSystem system : {Si, Astro, Plain}) {
        // Covers every quantity from 0 up to GravitationalConstant.
        for (int q = 0; q <= static_cast<int>(EQuantity::GravitationalConstant); ++q) {
            const auto quantity = static_cast<EQuantity>(q);
            const std::string unit = UnitName(system, quantity);
            // Only the dimensionless system has an empty unit name, and then the text is the bare
            // number.
            EXPECT_EQ(unit.empty(), system == Plain);
            for (const double value : values) {
                const std::string text = FormatExactDouble(value) + (unit.empty() ? "" : " " + unit);
                const CUnitReading read = ReadWithUnit(text, quantity, system);
                ASSERT_TRUE(read.Reads) << text << " " << read.Problem;
                // Compared bit for bit with no tolerance: since the unit shown is the system's
                // own, reading it back must not move the value by even one bit.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(read.Value), std::bit_cast<std::uint64_t>(value)) << text;
            }
        }
    }
}

TEST(Units, FormatsValuesAndDurations)
{
    // Four significant digits.
    EXPECT_EQ(FormatWithUnit(149597870700.0, EQuantity::Length, Si, 4), "1.496e+11 m");
    EXPECT_EQ(FormatWithUnit(-1.5, EQuantity::Energy, Astro), "-1.5 M☉·au²/d²");
    EXPECT_EQ(FormatWithUnit(2.5, EQuantity::Velocity, Plain), "2.5");
    // NaN is shown as "n/a".
    EXPECT_EQ(FormatWithUnit(std::nan(""), EQuantity::Length, Si), "n/a");
    struct Case {
        double Value;
        EUnitSystem System;
        const char* Text;
    };
    // Durations pick their unit: 3600 stays in seconds, whole days are shown in d, and 11.86 years
    // in yr. The sign is kept, and the dimensionless system shows no unit.
    const Case durations[] = {
        {3600.0, Si, "3600 s"},        {86400.0 * 3, Si, "3 d"},       {31557600.0 * 11.86, Si, "11.86 yr"},
        {-86400.0 * 2, Si, "-2 d"},    {0.25, Astro, "0.25 d"},        {365.25, Astro, "1 yr"},
        {12.5, Plain, "12.5"},         {3e7, Plain, "3e+07"},
    };
    for (const Case& c : durations)
        EXPECT_EQ(FormatDuration(c.Value, c.System), c.Text) << c.Value;
}

// The page fields' reader: a field of a quantity takes units, also one unit
// for a whole vector; a field of no quantity still takes plain numbers only.
TEST(Units, NumberReaderReadsUnitsForQuantityFields)
{
    CNumberReader reader;
    reader.SetUnitSystem(Astro);
    double number = 9.0;
    // A field with no quantity refuses any unit.
    EXPECT_FALSE(reader.Read("5 kg", number));
    EXPECT_TRUE(reader.Read("149597870700 m", number, EQuantity::Length));
    // 149597870700 m is exactly 1 au.
    EXPECT_EQ(number, 1.0);
    CVector3 v;
    // One unit after the parenthesised triple applies to all three components: 1731.4568 m/s ×
    // 86400 ÷ metres per au.
    ASSERT_TRUE(reader.ReadVector("(0, 1731.4568, 0) m/s", v, EQuantity::Velocity));
    EXPECT_NEAR(v.y, 1731.4568 * 86400 / MetresPerAu, 1e-15);
    // Each component can carry its own unit. A component without one is taken in the scene's
    // units, and 2 km is converted.
    ASSERT_TRUE(reader.ReadVector("1 au, 0, 2 km", v, EQuantity::Length));
    EXPECT_EQ(v.x, 1.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_NEAR(v.z / (2000.0 / MetresPerAu), 1.0, 1e-15);
    // A unit both inside and after the triple is refused, as is a unit on a vector read with no
    // quantity.
    EXPECT_FALSE(reader.ReadVector("(1 au, 0, 0) au", v, EQuantity::Length));
    EXPECT_FALSE(reader.ReadVector("(1, 0, 0) au", v));
    EXPECT_EQ(reader.UnitProblem("(1, 0, 0) kg", EQuantity::Length, true), "\"kg\" is not a length.");
    EXPECT_EQ(reader.UnitProblem("1 au, 2 kg, 0", EQuantity::Length, true), "\"kg\" is not a length.");
    EXPECT_EQ(reader.UnitProblem("1,2", EQuantity::Length, true), ""); // not three numbers: no unit to blame
    EXPECT_EQ(reader.UnitProblem("1,,2,3", EQuantity::Length, true), "");
    EXPECT_EQ(reader.UnitProblem("2 kg", EQuantity::Length), "\"kg\" is not a length.");
    // Text that is not a number gives no unit to blame.
    EXPECT_EQ(reader.UnitProblem("x", EQuantity::Length), "");
}

} // namespace
