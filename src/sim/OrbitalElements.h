#pragma once

#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cstddef>
#include <optional>

// Why a planet has no elements to show.
enum class OrbitStatus {
    Valid,
    NotInverseSquare, // Kepler orbits exist for the exponent 2 only
    NoPlanet,         // no such planet, or no central planet to orbit
    SamePlanet,       // the planet would orbit itself
    NoAttraction,     // G and the masses (or locks) give no pull towards the centre
    Coincident,       // the two planets are at the same place
};

// The osculating orbit of one planet around another: the conic that the two
// would follow if they were alone.
struct COrbitalElements
{
    OrbitStatus Status = OrbitStatus::NoPlanet;
    // Bound orbits are ellipses (eccentricity below 1) with a semi-major
    // axis and a period; unbound ones have neither (both NaN).
    bool Bound = false;
    double SemiMajorAxis = 0.0;
    double Eccentricity = 0.0;
    // Degrees between the orbit's plane and the x-y plane, 0 to 180 (above
    // 90 the orbit turns clockwise seen from +z); NaN for motion straight
    // towards or away from the centre, which has no plane.
    double Inclination = 0.0;
    double Period = 0.0;
};

// The planet with the largest mass, the first of equal ones; none when empty.
std::optional<std::size_t> HeaviestPlanet(const CPlanetArray& planets);

// The elements of planet `orbiting` around planet `central`, both indices
// into planets, under the settings' law.
COrbitalElements ComputeOrbitalElements(const CPlanetArray& planets, const CSimulationSettings& settings,
                                        std::size_t orbiting, std::size_t central);
