#pragma once

#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cstddef>
#include <string>

// What the view's tooltip says about a planet: its name, mass and speed, and
// its distance to the planet it orbits (when it orbits one). Every number the
// tooltip shows is formatted here, with the scene's units.
std::string PlanetTipText(const CPlanetArray& planets, std::size_t index, EUnitSystem units);
