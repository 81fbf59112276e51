#pragma once

#include "doc/ShownScene.h"
#include "doc/Units.h"
#include "sim/Material.h"

// The Sun, its planets and the Moon in SI units (metres, kilograms,
// seconds), as the solar system scenes show them, and the solar system on a
// date from the ephemeris of the planets.

struct CSolarSystemBody {
    const char* Name;
    // G x mass, m^3/s^2 (known far better than G or the mass alone).
    double GM;
    double Radius; // m
    ColorRef Color;

    double Mass() const { return GM / SiGravitationalConstant; }
};

extern const CSolarSystemBody SunBody, MercuryBody, VenusBody, EarthBody, MoonBody, MarsBody, JupiterBody,
    SaturnBody, UranusBody, NeptuneBody;
// The Earth with the Moon's mass, at their barycentre: the Earth of a system
// that leaves out the Moon.
extern const CSolarSystemBody EarthMoonBody;

// The planet of a body: the Sun shines, Saturn has its tilted rings.
CPlanet SolarSystemPlanet(const CSolarSystemBody& body, const CVector3& position, const CVector3& velocity);

// SI units: G, a time step of `timestep` seconds, `stepsPerTick` steps a
// tick, a new start after `maxSteps` steps.
void UseSiUnits(CShownScene& scene, double timestep, double stepsPerTick, int maxSteps);

// The look of the Sun and its eight planets, once they are in the scene:
// hour steps, the scale fitted to them, planets drawn alike and a larger
// Sun, year-long trails, few stars, the eye above the plane near the inner
// planets.
void GiveSolarSystemLook(CShownScene& scene);

// The Sun and the eight planets (the Earth at the barycentre of the Earth and
// the Moon, with their mass) at a Julian date, taken as the ephemeris' time
// scale, with the barycentre of them all at rest at the origin, and the
// solar system's look. The scene should start from the defaults. False, and
// the scene unchanged, for a moment outside the ephemeris' years 1800 to 2050.
bool BuildSolarSystemOnDate(CShownScene& scene, double julianDate);
// The same as the scene of a document (all its records from the defaults).
bool SolarSystemDocument(COrbivistaDoc& doc, double julianDate);
