/*
 * Gathers, step by step, what the simulation thread's steps change into one pending snapshot, and
 * hands it over whole. RecordStep adds each step's merges and the positions of unlocked planets,
 * and StepStarts remembers where each step's positions begin, so that SkipOldest can cut whole
 * steps off the front. Take moves the pending snapshot out and at once starts a new, empty one, so
 * Pending is never null between calls.
 */
#include "run/SnapshotBuilder.h"

#include <algorithm>
#include <utility>

void CSnapshotBuilder::Restart()
{
    Pending = std::make_unique<CSceneSnapshot>();
    StepStarts.clear();
}

void CSnapshotBuilder::RecordStep(const CPlanetArray& planets, const std::vector<CPlanetMerge>& merges,
                                  std::size_t stepsKept)
{
    CSceneSnapshot& snapshot = *Pending;
    for (const CPlanetMerge& merge : merges)
        snapshot.Merges.push_back({snapshot.Steps, merge.Low, merge.High, merge.Merged});
    StepStarts.push_back(snapshot.NewPositions.size());
    for (const CPlanet& planet : planets)
        if (!planet.Locked)
            snapshot.NewPositions.push_back(planet.GetPosition());
    ++snapshot.Steps;
    // Dropped in batches, so that each position is moved a few times at most.
    const std::size_t kept = std::max<std::size_t>(1, stepsKept);
    if (StepStarts.size() > 2 * kept)
        SkipOldest(StepStarts.size() - kept);
}

void CSnapshotBuilder::SkipOldest(std::size_t steps)
{
    std::vector<CVector3>& positions = Pending->NewPositions;
    // StepStarts[steps] is where the first kept step begins, so it is also the number of positions
    // to drop. The index is in range because at least one step is always kept.
    const std::size_t dropped = StepStarts[steps];
    positions.erase(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(dropped));
    StepStarts.erase(StepStarts.begin(), StepStarts.begin() + static_cast<std::ptrdiff_t>(steps));
    for (std::size_t& start : StepStarts)
        start -= dropped;
    Pending->SkippedSteps += steps;
}

std::unique_ptr<CSceneSnapshot> CSnapshotBuilder::Take(const CPlanetArray& planets, bool withMotions)
{
    if (withMotions) {
        Pending->Motions.reserve(planets.GetSize());
        for (const CPlanet& planet : planets)
            Pending->Motions.push_back({planet.Velocity, planet.Acceleration});
    }
    std::unique_ptr<CSceneSnapshot> taken = std::move(Pending);
    // Restart clears StepStarts too, whose offsets belonged to the snapshot just taken.
    Restart();
    return taken;
}
