#include "run/SceneSnapshot.h"

#include <algorithm>

namespace {

void SkipPoints(CPlanetArray& planets, std::size_t steps, std::size_t trailPointsKept)
{
    for (CPlanet& planet : planets) {
        if (planet.Locked)
            continue;
        planet.PositionHistory.SetPointsKept(trailPointsKept);
        planet.PositionHistory.SkipPoints(steps);
    }
}

} // namespace

void CSceneSnapshot::ApplyTo(CPlanetArray& planets, std::size_t trailPointsKept) const
{
    auto merge = Merges.begin();
    const CVector3* next = NewPositions.data();
    for (std::size_t step = 0; step < Steps;) {
        for (; merge != Merges.end() && merge->Step == step; ++merge) {
            planets.RemoveAt(merge->High);
            planets.RemoveAt(merge->Low);
            planets.Add(merge->Merged);
        }
        if (step < SkippedSteps) {
            // Up to the next merge, the skipped steps of every planet at once.
            const std::size_t end = merge != Merges.end() ? std::min(merge->Step, SkippedSteps) : SkippedSteps;
            SkipPoints(planets, end - step, trailPointsKept);
            step = end;
            continue;
        }
        for (CPlanet& planet : planets) {
            if (planet.Locked)
                continue;
            planet.PositionHistory.SetPointsKept(trailPointsKept);
            planet.PositionHistory.Add(*next++);
        }
        ++step;
    }
    if (Motions.empty())
        return;
    std::size_t i = 0;
    for (CPlanet& planet : planets) {
        planet.Velocity = Motions[i].Velocity;
        planet.Acceleration = Motions[i].Acceleration;
        ++i;
    }
}
