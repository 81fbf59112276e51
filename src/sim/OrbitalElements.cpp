/*
 * Picks a default centre and computes osculating elements for one planet about another.
 * ComputeOrbitalElements returns at the first failing check: law, indices, distinct planets,
 * attraction, then distance. Only then does it derive the eccentricity vector, the angular
 * momentum and the energy.
 */
#include "sim/OrbitalElements.h"

#include "sim/Diagnostics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

COrbitalElements NotApplicable(OrbitStatus status)
{
    COrbitalElements elements;
    elements.Status = status;
    return elements;
}

} // namespace

std::optional<std::size_t> HeaviestPlanet(const CPlanetArray& planets)
{
    if (planets.IsEmpty())
        return std::nullopt;
    std::size_t heaviest = 0;
    // The strict comparison keeps the earliest of equal masses.
    for (std::size_t i = 1; i < planets.GetSize(); ++i)
        if (planets[i].Mass > planets[heaviest].Mass)
            heaviest = i;
    return heaviest;
}

COrbitalElements ComputeOrbitalElements(const CPlanetArray& planets, const CSimulationSettings& settings,
                                        std::size_t orbiting, std::size_t central)
{
    if (settings.DistanceExponent != 2.0)
        return NotApplicable(OrbitStatus::NotInverseSquare);
    if (orbiting >= planets.GetSize() || central >= planets.GetSize())
        return NotApplicable(OrbitStatus::NoPlanet);
    if (orbiting == central)
        return NotApplicable(OrbitStatus::SamePlanet);

    const CPlanet& planet = planets[orbiting];
    const CPlanet& centre = planets[central];
    // The pull on their separation: each planet that moves is pulled by the
    // other's mass, so a locked centre contributes only its own mass.
    const double mu = settings.G * ((planet.Locked ? 0.0 : centre.Mass) + (centre.Locked ? 0.0 : planet.Mass));
    // The negated test also rejects a NaN mu, not only zero or negative ones.
    if (!(mu > 0.0))
        return NotApplicable(OrbitStatus::NoAttraction);
    const CVector3 r = planet.GetPosition() - centre.GetPosition();
    const CVector3 v = MovingVelocity(planet) - MovingVelocity(centre);
    const double distance = r.Length();
    if (IsNearZero(distance))
        return NotApplicable(OrbitStatus::Coincident);

    COrbitalElements elements;
    elements.Status = OrbitStatus::Valid;
    const double speedSquared = Dot(v, v);
    // Eccentricity vector ((v^2 - mu/r) r - (r.v) v) / mu; its length is the eccentricity.
    const CVector3 eccentricity = (1.0 / mu) * ((speedSquared - mu / distance) * r - Dot(r, v) * v);
    elements.Eccentricity = eccentricity.Length();

    const CVector3 h = Cross(r, v);
    const double hLength = h.Length();
    // The clamp keeps rounding from pushing the cosine past plus or minus 1. An h along +z gives 0
    // degrees and along -z gives 180.
    elements.Inclination = hLength > 0.0 ? std::acos(std::clamp(h.z / hLength, -1.0, 1.0)) * (180.0 / std::numbers::pi) : NaN;

    // Specific orbital energy. For mu = 1, r = 1 and v = 1 it is -0.5, so the orbit is bound with
    // a = 1 and period 2 pi.
    const double energy = 0.5 * speedSquared - mu / distance;
    elements.Bound = energy < 0.0;
    if (elements.Bound) {
        elements.SemiMajorAxis = -mu / (2.0 * energy);
        const double a = elements.SemiMajorAxis;
        elements.Period = 2.0 * std::numbers::pi * std::sqrt(a * a * a / mu);
    } else {
        elements.SemiMajorAxis = NaN;
        elements.Period = NaN;
    }
    return elements;
}
