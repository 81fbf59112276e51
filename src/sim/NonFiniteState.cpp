#include "sim/NonFiniteState.h"

#include <cmath>
#include <utility>

namespace {

// x - x is 0 for every finite x and NaN for an infinity or a NaN, so a sum of
// such differences is 0 exactly when all of them are finite, whatever their
// size: a plain sum of the values could overflow on finite ones.
double NonFiniteMark(const CVector3& v)
{
    return (v.x - v.x) + (v.y - v.y) + (v.z - v.z);
}

bool IsFinite(const CVector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

const char* QuantityName(ENonFiniteQuantity quantity)
{
    switch (quantity) {
    case ENonFiniteQuantity::Position:
        return "position";
    case ENonFiniteQuantity::Velocity:
        return "velocity";
    case ENonFiniteQuantity::Acceleration:
        return "acceleration";
    }
    return "state";
}

} // namespace

std::optional<CNonFiniteState> FindNonFiniteState(const CPlanetArray& planets, std::int32_t stepCount)
{
    double mark = 0.0;
    for (const CPlanet& planet : planets)
        mark += NonFiniteMark(planet.GetPosition()) + NonFiniteMark(planet.Velocity) +
                NonFiniteMark(planet.Acceleration);
    if (mark == 0.0)
        return std::nullopt;
    std::size_t index = 0;
    for (const CPlanet& planet : planets) {
        const std::pair<CVector3, ENonFiniteQuantity> quantities[] = {
            {planet.GetPosition(), ENonFiniteQuantity::Position},
            {planet.Velocity, ENonFiniteQuantity::Velocity},
            {planet.Acceleration, ENonFiniteQuantity::Acceleration},
        };
        for (const auto& [value, quantity] : quantities)
            if (!IsFinite(value))
                return CNonFiniteState{index, planet.Name, quantity, stepCount};
        ++index;
    }
    return std::nullopt;
}

std::string NonFiniteMessage(const CNonFiniteState& state)
{
    return "The simulation stopped at step " + std::to_string(state.StepCount) + ": " + state.PlanetName + "'s " +
           QuantityName(state.Quantity) + " is no longer a finite number.";
}
