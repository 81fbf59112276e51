#pragma once

#include "sim/Planet.h"

#include <pybind11/pybind11.h>

#include <functional>
#include <vector>

// The attributes of a planet as scripts see them, in the order of
// add_planet's keywords: one table serves add_planet and the planet views.
struct CPlanetAttribute
{
    const char* Name;
    const char* Doc;
    std::function<pybind11::object(const CPlanet&)> Get;
    // Checks the value (TypeError, ValueError) before it changes the planet.
    std::function<void(CPlanet&, pybind11::handle)> Set;
};

const std::vector<CPlanetAttribute>& PlanetAttributes();
