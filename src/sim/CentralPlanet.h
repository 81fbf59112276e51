#pragma once

#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <cstddef>
#include <optional>

// Which planet a point, or a planet, goes around in a system of planets
// within planets (a moon around its planet, the planet around its sun).
//
// The search starts at the heaviest planet and goes down to a lighter one as
// long as the point lies within that one's sphere of influence (its Hill
// sphere around the planet it was reached from), the nearest such each time.
// Only planets with a positive mass and a finite position pull.

// The planet a new body at the point would orbit; none without a pulling planet.
std::optional<std::size_t> CentralPlanetAt(const CPlanetArray& planets, const CVector3& point);

// The planet that planet `index` orbits, found among the planets heavier than
// it (of equal ones, those listed before it); none for the heaviest.
std::optional<std::size_t> OrbitedPlanet(const CPlanetArray& planets, std::size_t index);
