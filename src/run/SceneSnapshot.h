#pragma once

#include "sim/Planet.h"

#include <cstdint>

// What the simulation thread hands to the user interface after a tick, or
// while a long one runs: everything a frame draws that stepping changes.
// Never changed once published.
struct CSceneSnapshot {
    // Positions with their trail points, radii, colours, velocities and
    // accelerations; after a merge, the planets that are left.
    CPlanetArray Planets;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;
    // The generation of the scene it shows: a reset, a commit or a load
    // starts a new one, and snapshots of older generations are never shown.
    std::uint64_t Generation = 0;
    // False while the tick is still running.
    bool TickEnded = false;
};
