// The solar system on a date: the places of the planets against the
// recipe of their elements' table, worked here on its own, and against
// published figures; the dates the command takes.
#include "doc/CalendarDate.h"
#include "doc/ShownScene.h"
#include "doc/OrbivistaDoc.h"
#include "doc/SolarSystemScene.h"
#include "sim/PlanetEphemeris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// Multiplying by this converts degrees to radians.
constexpr double Degree = std::numbers::pi / 180.0;

// The table's recipe, step by step as its file states it, for the rows
// used here (value at J2000, rate per century): a, e, I, L, varpi, Omega.
struct CRow {
    const char* Name;
    // Each element is a pair: its value at t = 0 and its change per unit of t, where Recipe takes
    // t in Julian centuries from J2000.
    double A[2], E[2], I[2], L[2], Varpi[2], Node[2];
};
// The Earth's node columns are zero, so its argument of perihelion equals its longitude of
// perihelion.
const CRow Earth{"Earth", {1.00000261, 0.00000562},        {0.01671123, -0.00004392},
                 {-0.00001531, -0.01294668},               {100.46457166, 35999.37244981},
                 {102.93768193, 0.32327364},               {0.0, 0.0}};
const CRow Mars{"Mars", {1.52371034, 0.00001847},          {0.09339410, 0.00007882},
                {1.84969142, -0.00813131},                 {-4.55343205, 19140.30268499},
                {-23.94362959, 0.44441088},                {49.55953891, -0.29257343}};
const CRow Neptune{"Neptune", {30.06992276, 0.00026291},   {0.00859048, 0.00005105},
                   {1.77004347, 0.00035372},               {-55.12002969, 218.45945325},
                   {44.96476227, -0.32241464},             {131.78422574, -0.00508664}};

// Heliocentric position in au.
CVector3 Recipe(const CRow& row, double julianDate)
{
    // Julian centuries of 36525 days since JD 2451545.0, which the date cases below read as
    // 2000-01-01T12:00. The value is negative before that date.
    const double t = (julianDate - 2451545.0) / 36525.0;
    // Each element is linear in t: value plus rate times t.
    const auto at = [t](const double (&element)[2]) { return element[0] + element[1] * t; };
    const double a = at(row.A), e = at(row.E), i = at(row.I) * Degree, varpi = at(row.Varpi);
    const double node = at(row.Node) * Degree;
    // Argument of perihelion in radians: longitude of perihelion minus node.
    const double w = varpi * Degree - node;
    // Mean anomaly in degrees, L minus varpi. fmod keeps the sign, so the next line folds the
    // result into the range -180 to 180. For the Earth at t = 0: 100.46457166 - 102.93768193 =
    // -2.47311027, which is already in range.
    double m = std::fmod(at(row.L) - varpi, 360.0);
    m = (m > 180.0 ? m - 360.0 : m < -180.0 ? m + 360.0 : m) * Degree;
    // Solves Kepler's equation E - e·sin E = M by Newton steps, starting from M + e·sin M. It
    // always runs 50 iterations, with no convergence test.
    double big = m + e * std::sin(m);
    for (int k = 0; k < 50; ++k)
        big -= (big - e * std::sin(big) - m) / (1.0 - e * std::cos(big));
    // Coordinates in the orbit's plane, with x toward perihelion. The y factor a·sqrt(1 - e²) is
    // the semi-minor axis.
    const double x = a * (std::cos(big) - e), y = a * std::sqrt(1.0 - e * e) * std::sin(big);
    // Rotates by the argument of perihelion, then the inclination about the line of nodes, then
    // the node about the pole, giving heliocentric ecliptic coordinates.
    return CVector3((std::cos(w) * std::cos(node) - std::sin(w) * std::sin(node) * std::cos(i)) * x +
                        (-std::sin(w) * std::cos(node) - std::cos(w) * std::sin(node) * std::cos(i)) * y,
                    (std::cos(w) * std::sin(node) + std::sin(w) * std::cos(node) * std::cos(i)) * x +
                        (-std::sin(w) * std::sin(node) + std::cos(w) * std::cos(node) * std::cos(i)) * y,
                    std::sin(w) * std::sin(i) * x + std::cos(w) * std::sin(i) * y);
}

double JulianDateOf(const char* text)
{
    const std::optional<CCalendarDate> date = ParseCalendarDate(text);
    // An unreadable date fails the test but returns 0.0, so the caller still runs and fails on its
    // own checks.
    EXPECT_TRUE(date) << text;
    return date ? JulianDate(*date) : 0.0;
}

const CPlanet& Named(const CPlanetArray& planets, const std::string& name)
{
    for (const CPlanet& planet : planets)
        if (planet.Name == name)
            return planet;
    // The exception escapes the test body, and googletest reports it as a failure of that test.
    throw std::runtime_error("no planet " + name);
}

CVector3 FromTheSunInAu(const CPlanetArray& planets, const std::string& name)
{
    // Scene positions are in metres: the offset from the Sun divided by AstronomicalUnit gives au.
    return (1.0 / AstronomicalUnit) * (Named(planets, name).GetPosition() - Named(planets, "Sun").GetPosition());
}

void ExpectNear(const CVector3& actual, const CVector3& expected, double tolerance, const std::string& what)
{
    // Each component is compared separately with an absolute tolerance, and the message names the
    // date and the planet.
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The published place of the Earth-Moon barycentre at J2000, and the
// recipe's places at two other dates.
TEST(SolarSystemOnDate, PlanetsStandWhereTheElementsPutThem)
{
    CShownScene j2000;
    ASSERT_TRUE(BuildSolarSystemOnDate(j2000, JulianDateOf("2000-01-01T12:00")));
    // Within 1e-4 au of the published figure for the Earth–Moon barycentre, which the "Earth" body
    // stands for.
    ExpectNear(FromTheSunInAu(j2000.Planets, "Earth"), CVector3(-0.17717, 0.96721, 0.00000), 1e-4, "J2000");

    // One date before J2000 and one after. A date with no time reads as midnight.
    for (const char* date : {"1850-06-01", "2040-01-01T18:30"}) {
        CShownScene scene;
        ASSERT_TRUE(BuildSolarSystemOnDate(scene, JulianDateOf(date)));
        // Nine bodies, the Sun among them, since Named looks it up.
        ASSERT_EQ(scene.Planets.GetSize(), 9u);
        for (const CRow* row : {&Earth, &Mars, &Neptune})
            ExpectNear(FromTheSunInAu(scene.Planets, row->Name), Recipe(*row, JulianDateOf(date)), 1e-9,
                       std::string(date) + " " + row->Name);
    }
}

// The velocities: the Earth's speed about the Sun is the vis-viva speed of
// its orbit within 1 %, and the system's barycentre rests at the origin.
TEST(SolarSystemOnDate, TheEarthMovesAtItsOrbitalSpeedAndTheBarycentreRests)
{
    const double date = JulianDateOf("2040-01-01");
    CShownScene scene;
    ASSERT_TRUE(BuildSolarSystemOnDate(scene, date));
    const CPlanet& earth = Named(scene.Planets, "Earth");
    const CPlanet& sun = Named(scene.Planets, "Sun");
    const double r = (earth.GetPosition() - sun.GetPosition()).Length();
    // The Earth's semi-major axis on the date, from its table row, in metres.
    const double a = (1.00000261 + 0.00000562 * (date - 2451545.0) / 36525.0) * AstronomicalUnit;
    // Vis-viva speed sqrt(GM·(2/r - 1/a)) with the Sun's and the Earth–Moon GM added, because the
    // orbit is that of the pair about each other.
    const double visViva = std::sqrt((SunBody.GM + EarthMoonBody.GM) * (2.0 / r - 1.0 / a));
    // The speed is taken relative to the Sun, since the Sun itself moves about the barycentre.
    EXPECT_NEAR((earth.Velocity - sun.Velocity).Length() / visViva, 1.0, 0.01);

    CVector3 momentum, weighted;
    double mass = 0.0, speeds = 0.0;
    for (const CPlanet& planet : scene.Planets) {
        momentum += planet.Mass * planet.Velocity;
        weighted += planet.Mass * planet.GetPosition();
        mass += planet.Mass;
        speeds += planet.Mass * planet.Velocity.Length();
    }
    // The momentum is measured against the sum of m·|v|, so the bound of 1e-12 scales with the
    // system itself.
    EXPECT_LT(momentum.Length(), 1e-12 * speeds);
    EXPECT_LT(((1.0 / mass) * weighted).Length(), 1.0); // metres, in a system of 30 au
    EXPECT_TRUE(sun.LightSource);
    EXPECT_TRUE(Named(scene.Planets, "Saturn").HasRings);
    EXPECT_EQ(scene.SimulationSettings.G, SiGravitationalConstant);
    // The Sun's mass is derived as GM divided by G and must match exactly.
    EXPECT_EQ(sun.Mass, SunBody.GM / SiGravitationalConstant);
}

TEST(SolarSystemOnDate, DatesAreReadAndKeptWithinTheTablesYears)
{
    struct Case {
        const char* Text;
        bool Reads;
        double Julian;
    };
    // Noon on 2000-01-01 is 2451545.0, and midnight is half a day earlier. 2050-12-31T23:59 is one
    // minute (1/1440 day) before 2470172.5, the start of 2051. 1900 is not a leap year, so its
    // 02-29 is refused, while 2024-02-29 reads. The format is strict: two-digit month and day, a T
    // separator, both hours and minutes, and no hour 24.
    const Case cases[] = {
        {"2000-01-01T12:00", true, 2451545.0}, {"2000-01-01", true, 2451544.5},
        {"1800-01-01", true, 2378496.5},       {"2050-12-31T23:59", true, 2470172.5 - 1.0 / 1440.0},
        {"1900-02-28", true, 2415078.5},       {"2024-02-29", true, 2460369.5},
        {"1900-02-29", false, 0},              {"2023-02-29", false, 0},
        {"2000-13-01", false, 0},              {"2000-01-01T24:00", false, 0},
        {"2000-1-1", false, 0},                {"2000-01-01 12:00", false, 0},
        {"2000-01-01T12", false, 0},           {"", false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<CCalendarDate> date = ParseCalendarDate(c.Text);
        // ASSERT, so the Julian value is never checked for a date that read wrongly.
        ASSERT_EQ(date.has_value(), c.Reads) << c.Text;
        if (date) {
            EXPECT_NEAR(JulianDate(*date), c.Julian, 1e-9) << c.Text;
        }
    }
    CShownScene scene;
    // One minute before 1800 and the first day of 2051 fall outside the table's years, and the
    // build returns false.
    EXPECT_FALSE(BuildSolarSystemOnDate(scene, JulianDateOf("1799-12-31T23:59")));
    EXPECT_FALSE(BuildSolarSystemOnDate(scene, JulianDateOf("2051-01-01")));
    // After the failed builds the scene holds no planets.
    EXPECT_TRUE(scene.Planets.IsEmpty());
    COrbivistaDoc doc;
    // The last accepted minute also works through the document-level function.
    EXPECT_TRUE(SolarSystemDocument(doc, JulianDateOf("2050-12-31T23:59")));
    EXPECT_EQ(doc.Planets.GetSize(), 9u);
}

} // namespace
