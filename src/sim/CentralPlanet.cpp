#include "sim/CentralPlanet.h"

#include <cmath>
#include <limits>

namespace {

// Whether planet a comes before planet b from the heaviest down: by mass,
// then by list order, so that every two planets are ordered.
bool Heavier(const CPlanetArray& planets, std::size_t a, std::size_t b)
{
    return planets[a].Mass > planets[b].Mass || (planets[a].Mass == planets[b].Mass && a < b);
}

bool Pulls(const CPlanet& planet)
{
    const CVector3 position = planet.GetPosition();
    return planet.Mass > 0.0 && std::isfinite(planet.Mass) && std::isfinite(Dot(position, position));
}

// Descends from the heaviest of the planets that come before `limit` (all
// without one) to the planet whose sphere of influence holds the point.
std::optional<std::size_t> DescendToCentre(const CPlanetArray& planets, const CVector3& point,
                                           std::optional<std::size_t> limit)
{
    const auto candidate = [&](std::size_t i) { return Pulls(planets[i]) && (!limit || Heavier(planets, i, *limit)); };
    std::optional<std::size_t> centre;
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        if (candidate(i) && (!centre || Heavier(planets, i, *centre)))
            centre = i;
    while (centre) {
        const CPlanet& parent = planets[*centre];
        std::optional<std::size_t> inner;
        double innerDistance = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < planets.GetSize(); ++i) {
            if (!candidate(i) || !Heavier(planets, *centre, i))
                continue;
            const CPlanet& planet = planets[i];
            const double hill = (planet.GetPosition() - parent.GetPosition()).Length() *
                                std::cbrt(planet.Mass / (3.0 * parent.Mass));
            const double distance = (point - planet.GetPosition()).Length();
            if (distance < hill && distance < innerDistance) {
                inner = i;
                innerDistance = distance;
            }
        }
        if (!inner)
            break;
        centre = inner;
    }
    return centre;
}

} // namespace

std::optional<std::size_t> CentralPlanetAt(const CPlanetArray& planets, const CVector3& point)
{
    return DescendToCentre(planets, point, std::nullopt);
}

std::optional<std::size_t> OrbitedPlanet(const CPlanetArray& planets, std::size_t index)
{
    if (index >= planets.GetSize())
        return std::nullopt;
    return DescendToCentre(planets, planets[index].GetPosition(), index);
}
