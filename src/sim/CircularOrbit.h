#pragma once

#include "sim/Planet.h"
#include "sim/SimulationSettings.h"
#include "sim/Vector3.h"

// Estimates from the force law's G alone, without summing pairs: what the
// pages offer for a time step and for a planet's velocity.

// Why there is no circular orbit of one planet around another.
enum class EOrbitProblem {
    None,
    SamePosition, // the two planets are at one point
    NoAttraction, // the central planet attracts nothing (G x mass not positive)
    AlongAxis,    // they lie on a line along the orbit's axis
};

// A hundredth of the period of the first planet that can circle the
// heaviest one; 0 when none can.
double EstimateTimestep(const CSimulationSettings& settings, const CPlanetArray& planets);

// The velocity of a circular orbit of `orbiting` around `central`,
// counter-clockwise about `axis`, relative to the central planet's motion;
// the zero vector when CircularOrbitProblem names a problem.
CVector3 CircularOrbitVelocity(const CSimulationSettings& settings, const CPlanet& central, const CPlanet& orbiting,
                               const CVector3& axis);
EOrbitProblem CircularOrbitProblem(const CSimulationSettings& settings, const CPlanet& central,
                                   const CPlanet& orbiting, const CVector3& axis);
