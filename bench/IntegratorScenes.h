#pragma once

#include "sim/Planet.h"

#include <string>

// The test problems of the integrators' work-precision table.
struct CIntegratorProblem
{
    std::string Name;
    CPlanetArray Planets;
    double G = 1.0;
    double OutputStep = 0.0; // the scene's Timestep: every step lands on a multiple of it
    double Duration = 0.0;   // whole output steps
};

// (a) The Sun, Jupiter, Saturn, Uranus and Neptune at J2000 (astronomical
// units, days, solar masses), 1000 orbits of Jupiter in steps of 30 days.
CIntegratorProblem OuterSolarSystem();
// (b) Two bodies (masses 1 and 0.001) on an orbit of eccentricity 0.99, ten
// orbits in steps of a hundredth of an orbit, from apocentre.
CIntegratorProblem EccentricBinary();
// (c) Three equal masses on the figure-eight (Chenciner and Montgomery,
// Simo's initial values), 100 periods.
CIntegratorProblem FigureEight();
// (d) Two light bodies pass a heavy one, at different times, at a thousandth
// of their orbit's size: one orbit each (eccentricity 0.999).
CIntegratorProblem CloseEncounter();

// The figure-eight's period.
inline constexpr double FigureEightPeriod = 6.32591398;
