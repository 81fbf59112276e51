/*
 * Builds a reproducible set of planets from one seeded generator: the same seed and count give the
 * same planets, because every draw happens in a fixed order.
 */
#include "RandomScene.h"

#include <random>
#include <string>

CPlanetArray RandomPlanets(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    std::uniform_real_distribution<double> speed(-0.5, 0.5);
    std::uniform_real_distribution<double> mass(0.1, 10.0);
    CPlanetArray planets;
    for (std::size_t i = 0; i < count; ++i) {
        CPlanet planet;
        planet.Name = "Body " + std::to_string(i);
        // Each planet draws its mass, then three coordinates, then three velocity components;
        // reordering these draws changes every later planet.
        planet.Mass = mass(random);
        planet.Radius = 0.01;
        planet.PositionHistory.Add(CVector3(coordinate(random), coordinate(random), coordinate(random)));
        planet.Velocity = CVector3(speed(random), speed(random), speed(random));
        planets.Add(planet);
    }
    return planets;
}
