#pragma once

#include "run/SceneSnapshot.h"
#include "sim/Simulation.h"

#include <cstddef>
#include <memory>
#include <vector>

// Gathers on the simulation thread what the steps since the last snapshot
// changed, step by step, and hands it over as a new snapshot.
class CSnapshotBuilder
{
public:
    CSnapshotBuilder() { Restart(); }

    // Forgets what was gathered: a new generation starts from the planets
    // the user interface committed.
    void Restart();
    // After a step: its merges and the new positions of the planets that
    // move. Only the newest `stepsKept` steps' positions are sure to be
    // carried (more would fall off every trail); older ones may be skipped.
    void RecordStep(const CPlanetArray& planets, const std::vector<CPlanetMerge>& merges,
                    std::size_t stepsKept);
    std::size_t Steps() const { return Pending->Steps; }
    // Everything gathered since the last snapshot, with each planet's motion
    // as it is now when `withMotions`; the builder starts anew.
    std::unique_ptr<CSceneSnapshot> Take(const CPlanetArray& planets, bool withMotions);

private:
    std::unique_ptr<CSceneSnapshot> Pending;
    // Where each carried step's positions begin in Pending->NewPositions.
    std::vector<std::size_t> StepStarts;

    void SkipOldest(std::size_t steps);
};
