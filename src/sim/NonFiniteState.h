#pragma once

#include "sim/Planet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Finite but huge numbers (a G of 1e308) overflow within a few steps; from
// then on NaN spreads to every planet and the run means nothing. The engine
// looks for the first such number at the end of each step and stops there.
enum class ENonFiniteQuantity { Position, Velocity, Acceleration };

struct CNonFiniteState {
    std::size_t PlanetIndex = 0;
    std::string PlanetName;
    ENonFiniteQuantity Quantity = ENonFiniteQuantity::Position;
    std::int32_t StepCount = 0; // the step that produced it

    bool operator==(const CNonFiniteState&) const = default;
};

// The first planet holding an infinite or NaN position, velocity or
// acceleration (in that order), or nothing when every number is finite.
// One pass over the planets without branches in the common case.
std::optional<CNonFiniteState> FindNonFiniteState(const CPlanetArray& planets, std::int32_t stepCount);

// "The simulation stopped at step 63: Secondary's position is no longer a
// finite number."
std::string NonFiniteMessage(const CNonFiniteState& state);
