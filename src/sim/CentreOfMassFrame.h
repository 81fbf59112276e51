#pragma once

#include "sim/Planet.h"

// The frame in which the planets' centre of mass rests at the origin, so that
// a system does not drift out of view. Locked planets never move: they carry
// no momentum, and their velocities stay as they are.

// Whether the planets have a centre of mass: their masses do not sum to (nearly) zero.
bool HasCentreOfMass(const CPlanetArray& planets);

// Every unlocked planet's velocity changes by the same amount, the one that
// makes the total momentum zero; velocities relative to each other stay as
// they were. False, and nothing changed, when the unlocked planets' masses
// sum to (nearly) zero.
bool CancelMomentum(CPlanetArray& planets);

// CancelMomentum, then every planet moves by the same amount, the one that
// puts the centre of mass at the origin. False, and nothing changed, without
// a centre of mass.
bool MoveToCentreOfMassFrame(CPlanetArray& planets);
