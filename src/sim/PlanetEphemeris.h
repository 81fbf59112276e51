#pragma once

#include "sim/KeplerOrbit.h"

#include <array>
#include <optional>
#include <string_view>

// The approximate places of the eight major planets about the Sun from 1800
// to 2050: E. M. Standish, "Keplerian Elements for Approximate Positions of
// the Major Planets" (JPL Solar System Dynamics), Table 1, elements of the
// mean ecliptic and equinox of J2000 and their rates per Julian century.
// "EM_Bary" is the barycentre of the Earth and the Moon.

inline constexpr double AstronomicalUnit = 149597870700.0; // m
inline constexpr double JulianDay = 86400.0;               // s
inline constexpr double JulianCentury = 36525.0;           // days
inline constexpr double J2000 = 2451545.0;                 // Julian date of 2000-01-01 12:00
// The dates the table is made for.
inline constexpr double EphemerisFirstDate = 2378496.5; // 1800-01-01 00:00
inline constexpr double EphemerisLastDate = 2470172.5;  // 2051-01-01 00:00

inline constexpr std::array<std::string_view, 8> EphemerisBodies{
    "Mercury", "Venus", "EM_Bary", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};

// The osculating elements of a body of the table at a Julian date (the
// periapsis distance in metres), by the table's recipe; none for a body not in it.
std::optional<CKeplerElements> OrbitalElementsAt(std::string_view body, double julianDate);

// Heliocentric position (m) and velocity (m/s) of a body of the table at a
// Julian date, in the ecliptic frame of J2000 (x toward the equinox, z toward
// the ecliptic's north). The position follows the table's recipe: the
// elements at the date, Kepler's equation, the rotation into the ecliptic.
// The velocity is that of the same orbit at the table's mean motion; the
// slow drift of the elements themselves is left out (their rates are a
// millionth of the mean motion or less). None for a body not in the table.
std::optional<CKeplerState> HeliocentricState(std::string_view body, double julianDate);
