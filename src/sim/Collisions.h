#pragma once

#include "sim/PairKernel.h"
#include "sim/Planet.h"
#include "sim/TouchScale.h"

#include <vector>

// The touch test on planets: whether two of them touch under the scene's
// scales, on their true or their drawn radii.
struct CPlanetTouch
{
    CTouchScale Scale;
    bool TrueRadii = false;

    double Radius(const CPlanet& planet) const { return Scale.TouchRadius(planet.Radius, TrueRadii); }
    bool operator()(const CPlanet& a, const CPlanet& b) const;
};

// The collision stage's passes, given every pair of planets that touches
// (Low < High, in any order; the list is used up).

// Touching planets bounce off each other, pair by pair in the order
// i = 1 .., j = 0 .. i - 1, each bounce seeing the velocities the earlier
// ones left. Returns whether any velocity changed.
bool ResolveElasticCollisions(CPlanetArray& planets, std::vector<CTouchingPair>& touching);

// Touching planets merge, the first pair in the order i = 0 .., j != i first,
// into one planet appended at the end; then the search starts again, until no
// two planets touch. Returns whether any merged.
bool MergeCollidedPlanets(CPlanetArray& planets, std::vector<CTouchingPair>& touching, const CPlanetTouch& touch);

// One planet of two, named "Collided Planet": their volumes, masses and
// momenta added, at their centre of mass, in their colours weighed by mass.
// a is the one with the lower index.
CPlanet MergePlanets(const CPlanet& a, const CPlanet& b);
