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

void CSceneSnapshot::Append(CSceneSnapshot& next)
{
    if (Whole) {
        next.ApplyTo(Planets);
    } else {
        // Each moving planet's points of this one, then its points of the
        // next: every moving planet has the same number in each.
        const std::size_t before = NewPointsPerPlanet;
        const std::size_t after = next.NewPointsPerPlanet;
        const std::size_t moving = after > 0 ? next.NewPositions.size() / after
                                   : before > 0 ? NewPositions.size() / before
                                                : 0;
        std::vector<CVector3> positions;
        positions.reserve(moving * (before + after));
        for (std::size_t m = 0; m < moving; ++m) {
            positions.insert(positions.end(), NewPositions.begin() + m * before, NewPositions.begin() + (m + 1) * before);
            positions.insert(positions.end(), next.NewPositions.begin() + m * after,
                             next.NewPositions.begin() + (m + 1) * after);
        }
        NewPositions = std::move(positions);
        NewPointsPerPlanet = before + after;
        Motions = std::move(next.Motions);
    }
    StepCount = next.StepCount;
    ElapsedTime = next.ElapsedTime;
    FloorStepCount = next.FloorStepCount;
    TickEnded = next.TickEnded;
    NonFinite = std::move(next.NonFinite);
}
