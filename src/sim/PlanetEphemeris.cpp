/*
 * Evaluates the tabulated mean orbital elements at a Julian date and turns them into Kepler
 * elements and a heliocentric state. Each element is its J2000 value plus its rate times the
 * Julian centuries since J2000. The mean anomaly is the mean longitude minus the longitude of
 * perihelion. Newton's method solves Kepler's equation for the eccentric anomaly, which gives the
 * true anomaly. HeliocentricState calls OrbitalElementsAt and then looks the row up again for the
 * rates that set the mean motion.
 */
#include "sim/PlanetEphemeris.h"

#include <cmath>
#include <numbers>

namespace {

// One row of the table: value at J2000 and rate per Julian century of a
// (au), e, I (deg), L (mean longitude, deg), varpi (longitude of perihelion,
// deg) and Omega (longitude of the ascending node, deg).
struct CElementRow {
    std::string_view Body;
    double A, ARate, E, ERate, I, IRate, L, LRate, Varpi, VarpiRate, Node, NodeRate;
};

constexpr CElementRow Table[] = {
    {"Mercury", 0.38709927, 0.00000037, 0.20563593, 0.00001906, 7.00497902, -0.00594749, 252.25032350,
     149472.67411175, 77.45779628, 0.16047689, 48.33076593, -0.12534081},
    {"Venus", 0.72333566, 0.00000390, 0.00677672, -0.00004107, 3.39467605, -0.00078890, 181.97909950,
     58517.81538729, 131.60246718, 0.00268329, 76.67984255, -0.27769418},
    {"EM_Bary", 1.00000261, 0.00000562, 0.01671123, -0.00004392, -0.00001531, -0.01294668, 100.46457166,
     35999.37244981, 102.93768193, 0.32327364, 0.00000000, 0.00000000},
    {"Mars", 1.52371034, 0.00001847, 0.09339410, 0.00007882, 1.84969142, -0.00813131, -4.55343205,
     19140.30268499, -23.94362959, 0.44441088, 49.55953891, -0.29257343},
    {"Jupiter", 5.20288700, -0.00011607, 0.04838624, -0.00013253, 1.30439695, -0.00183714, 34.39644051,
     3034.74612775, 14.72847983, 0.21252668, 100.47390909, 0.20469106},
    {"Saturn", 9.53667594, -0.00125060, 0.05386179, -0.00050991, 2.48599187, 0.00193609, 49.95424423,
     1222.49362201, 92.59887831, -0.41897216, 113.66242448, -0.28867794},
    {"Uranus", 19.18916464, -0.00196176, 0.04725744, -0.00004397, 0.77263783, -0.00242939, 313.23810451,
     428.48202785, 170.95427630, 0.40805281, 74.01692503, 0.04240589},
    {"Neptune", 30.06992276, 0.00026291, 0.00859048, 0.00005105, 1.77004347, 0.00035372, -55.12002969,
     218.45945325, 44.96476227, -0.32241464, 131.78422574, -0.00508664},
};

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

// The eccentric anomaly E of M = E - e sin E (radians), by Newton's method
// from E = M + e sin M.
double EccentricAnomaly(double meanAnomaly, double e)
{
    double anomaly = meanAnomaly + e * std::sin(meanAnomaly);
    // The loop is capped at 30 passes, so it always ends, and it stops early once a correction
    // falls below 1e-15 radians.
    for (int i = 0; i < 30; ++i) {
        // This is f(E) = E - e sin E - M divided by f'(E) = 1 - e cos E, whose denominator stays
        // positive while e < 1.
        const double step = (anomaly - e * std::sin(anomaly) - meanAnomaly) / (1.0 - e * std::cos(anomaly));
        anomaly -= step;
        if (std::abs(step) < 1e-15)
            break;
    }
    return anomaly;
}

const CElementRow* FindRow(std::string_view body)
{
    // A linear scan of the eight rows, where the first exact, case-sensitive match wins.
    for (const CElementRow& row : Table)
        if (row.Body == body)
            return &row;
    return nullptr;
}

double CenturiesSinceJ2000(double julianDate)
{
    // A date one Julian century after J2000, 2488070.0, gives t = 1.
    return (julianDate - J2000) / JulianCentury;
}

} // namespace

std::optional<CKeplerElements> OrbitalElementsAt(std::string_view body, double julianDate)
{
    const CElementRow* row = FindRow(body);
    if (!row)
        return std::nullopt;
    const double t = CenturiesSinceJ2000(julianDate);
    const double a = (row->A + row->ARate * t) * AstronomicalUnit;
    const double e = row->E + row->ERate * t;
    const double varpi = row->Varpi + row->VarpiRate * t;
    const double node = row->Node + row->NodeRate * t;
    // The mean anomaly, reduced to -180 .. 180 degrees.
    double mean = std::fmod(row->L + row->LRate * t - varpi, 360.0);
    if (mean > 180.0)
        mean -= 360.0;
    else if (mean < -180.0)
        mean += 360.0;
    const double eccentric = EccentricAnomaly(mean * RadiansPerDegree, e);
    // Uses the half-angle form tan(nu/2) = sqrt((1+e)/(1-e)) tan(E/2), and atan2 keeps the
    // quadrant so that nu has the sign of E.
    const double trueAnomaly = 2.0 * std::atan2(std::sqrt(1.0 + e) * std::sin(eccentric / 2.0),
                                                std::sqrt(1.0 - e) * std::cos(eccentric / 2.0));
    CKeplerElements elements;
    elements.PeriapsisDistance = a * (1.0 - e);
    elements.Eccentricity = e;
    elements.Inclination = row->I + row->IRate * t;
    elements.AscendingNode = node;
    // The longitude of perihelion minus the node, both in degrees at the date.
    elements.ArgumentOfPeriapsis = varpi - node;
    elements.TrueAnomaly = trueAnomaly / RadiansPerDegree;
    return elements;
}

std::optional<CKeplerState> HeliocentricState(std::string_view body, double julianDate)
{
    const std::optional<CKeplerElements> elements = OrbitalElementsAt(body, julianDate);
    if (!elements)
        return std::nullopt;
    const CElementRow& row = *FindRow(body);
    // The orbit's own mu for the table's mean motion n: n^2 a^3.
    const double a = elements->PeriapsisDistance / (1.0 - elements->Eccentricity);
    // The rate of L minus the rate of varpi is the rate of the mean anomaly, converted here from
    // degrees per century to radians per second.
    const double motion = (row.LRate - row.VarpiRate) * RadiansPerDegree / (JulianCentury * JulianDay);
    // mu = n^2 a^3 makes the period of the Kepler orbit match the table's mean motion.
    return KeplerToState(*elements, motion * motion * a * a * a);
}
