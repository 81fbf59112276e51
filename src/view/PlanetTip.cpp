#include "view/PlanetTip.h"

#include "doc/ValueText.h"
#include "sim/CentralPlanet.h"
#include "sim/Diagnostics.h"

#include <optional>

namespace {

constexpr int Digits = 5;

} // namespace

std::string PlanetTipText(const CPlanetArray& planets, std::size_t index)
{
    if (index >= planets.GetSize())
        return std::string();
    const CPlanet& planet = planets[index];
    std::string text = planet.Name;
    text += "\nMass: " + FormatDouble(planet.Mass, Digits);
    text += "\nSpeed: " + FormatDouble(MovingVelocity(planet).Length(), Digits);
    if (const std::optional<std::size_t> centre = OrbitedPlanet(planets, index)) {
        const CPlanet& central = planets[*centre];
        const double distance = (planet.GetPosition() - central.GetPosition()).Length();
        text += "\nDistance to " + central.Name + ": " + FormatDouble(distance, Digits);
    }
    return text;
}
