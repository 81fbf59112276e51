#include "run/SceneSnapshot.h"

#include <utility>

void CSceneSnapshot::ApplyTo(CPlanetArray& planets)
{
    if (Whole) {
        planets = std::move(Planets);
        return;
    }
    // The same additions as the steps made, under the bound that came with
    // the last whole snapshot (a new bound makes the next one whole): the
    // trails end up with the same points and the same first index.
    const CVector3* next = NewPositions.data();
    std::size_t i = 0;
    for (CPlanet& planet : planets) {
        planet.Velocity = Motions[i].Velocity;
        planet.Acceleration = Motions[i].Acceleration;
        ++i;
        if (planet.Locked)
            continue;
        for (std::size_t k = 0; k < NewPointsPerPlanet; ++k)
            planet.PositionHistory.Add(*next++);
    }
}
