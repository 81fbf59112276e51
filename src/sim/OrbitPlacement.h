#pragma once

#include "sim/KeplerOrbit.h"
#include "sim/Planet.h"

#include <cstddef>

// Putting one planet on a Kepler orbit about another, and reading the orbit
// it is on. The two-body parameter is mu = G (M + m), without the mass of a
// locked planet's partner: a locked planet does not move, so only the free
// one's mass pulls on their separation (a planet on a locked centre feels G M).

double OrbitParameter(const CPlanet& orbiting, const CPlanet& central, double g);

// The elements of the planet's orbit about the central one; none where they
// are undefined (the planets coincide, no attraction, motion straight
// toward the centre).
std::optional<CKeplerElements> CurrentOrbit(const CPlanet& orbiting, const CPlanet& central, double g);

// Places the orbiting planet on the orbit: its position and velocity
// relative to the central planet become those of the elements. With recoil,
// the central planet's velocity changes too, so that the pair's momentum is
// what it was (a locked central planet gets none, nor a pair whose masses
// sum to zero). The planets are unchanged when the elements stand for no
// state, whose problem is returned.
EKeplerProblem PutOnOrbit(CPlanet& orbiting, CPlanet& central, const CKeplerElements& elements, double g,
                          bool recoil);
