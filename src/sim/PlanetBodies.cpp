/*
 * Copies each planet's current position, mass and touch radius into the pair-body arrays in list
 * order, so body i is planet i, and builds the scene's potential law from the touch test's scales.
 */
#include "sim/PlanetBodies.h"

void GatherPlanetBodies(const CPlanetArray& planets, const CTouchScale& touch, bool trueRadii,
                        CPairBodyArrays& bodies)
{
    bodies.Resize(planets.GetSize());
    std::size_t i = 0;
    for (const CPlanet& planet : planets)
        bodies.Set(i++, planet.GetPosition(), planet.Mass, touch.TouchRadius(planet.Radius, trueRadii));
}

CPotentialLaw ScenePotentialLaw(const CSimulationSettings& settings, const CTouchScale& touch)
{
    const CTouchTest test = touch.Test(settings.CollisionsUseTrueRadii);
    return CPotentialLaw{settings.G, settings.DistanceExponent, test.DistanceScale, test.RadiusSumScale};
}
