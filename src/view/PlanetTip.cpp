/*
 * Builds the multi-line tooltip text for one planet, formatting each quantity through
 * FormatWithUnit with the scene's unit system and Digits.
 */
#include "view/PlanetTip.h"

#include "doc/Units.h"
#include "sim/CentralPlanet.h"
#include "sim/Diagnostics.h"

#include <optional>

namespace {

constexpr int Digits = 5;

} // namespace

std::string PlanetTipText(const CPlanetArray& planets, std::size_t index, EUnitSystem units)
{
    // An index past the end gives an empty string instead of reading outside the array.
    if (index >= planets.GetSize())
        return std::string();
    const CPlanet& planet = planets[index];
    std::string text = planet.Name;
    text += "\nMass: " + FormatWithUnit(planet.Mass, EQuantity::Mass, units, Digits);
    text += "\nSpeed: " + FormatWithUnit(MovingVelocity(planet).Length(), EQuantity::Velocity, units, Digits);
    // The distance line is added only when OrbitedPlanet finds a centre, and it is measured
    // between the two positions.
    if (const std::optional<std::size_t> centre = OrbitedPlanet(planets, index)) {
        const CPlanet& central = planets[*centre];
        const double distance = (planet.GetPosition() - central.GetPosition()).Length();
        text += "\nDistance to " + central.Name + ": " + FormatWithUnit(distance, EQuantity::Length, units, Digits);
    }
    return text;
}
