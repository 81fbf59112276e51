#pragma once

#include "sim/Planet.h"

#include <cstddef>

// Planets scattered in a cube with small random velocities, far enough apart
// that they rarely touch; the same seed gives the same planets.
CPlanetArray RandomPlanets(std::size_t count, unsigned seed = 12345);
