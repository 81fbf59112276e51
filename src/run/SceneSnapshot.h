#pragma once

#include "sim/NonFiniteState.h"
#include "sim/Planet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// What the simulation thread hands to the user interface after a tick, or
// while a long one runs: everything a frame draws that stepping changes.
// Never changed once published.
//
// Copying every trail for every snapshot would cost more than the steps
// (up to 1250 points a planet), so most snapshots carry only what the steps
// since the previous one changed; a snapshot after a merge, a new
// generation or a change of the trail bound carries the whole planets.
// One the user interface has not taken yet takes in the next one instead
// of being replaced.
struct CSceneSnapshot {
    struct CMotion {
        CVector3 Velocity;
        CVector3 Acceleration;
    };

    bool Whole = true;
    // When whole: the planets with their trail points, radii and colours.
    CPlanetArray Planets;
    // Otherwise: each planet's velocity and acceleration, and for each
    // planet that is not locked (those alone move) the positions its
    // trail gained, NewPointsPerPlanet of them, oldest first.
    std::vector<CMotion> Motions;
    std::vector<CVector3> NewPositions;
    std::size_t NewPointsPerPlanet = 0;

    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;
    // Steps since the run started whose sub-step met the adaptive
    // integrator's floor.
    std::int64_t FloorStepCount = 0;
    // The generation of the scene it shows: a reset, a commit or a load
    // starts a new one, and snapshots of older generations are never shown.
    std::uint64_t Generation = 0;
    // False while the tick is still running.
    bool TickEnded = false;
    // The step that left a number non-finite, which ended the tick.
    std::optional<CNonFiniteState> NonFinite;

    // Brings planets that are as the previous snapshot of the generation
    // left them up to this one; a whole snapshot gives its planets away.
    void ApplyTo(CPlanetArray& planets);
    // Takes in the next snapshot of the same generation, which is not
    // whole: applying this one then brings planets up to that one.
    void Append(CSceneSnapshot& next);
};
