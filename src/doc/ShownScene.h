#pragma once

#include "doc/SceneState.h"
#include "sim/Planet.h"

#include <cstdint>

class COrbivistaDoc;

// The scene as a front end shows and edits it: the five records, the planets
// as the run has left them, their start state, and how far the run has gone.
// It holds no engine and sums no pairs: loading, editing and resetting cost
// time in proportion to the planets. The accelerations the planets carry
// are the engine's, computed where the scene is stepped.
class CShownScene : public CSceneRecords
{
public:
    CPlanetArray Planets;
    CPlanetArray StartPlanets;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;
    // Steps since the run started in which the adaptive integrator's
    // sub-step came down to its floor.
    std::int64_t FloorStepCount = 0;

    // A scene file may ask for any speed; an infinite one would never end its
    // tick, and the headless runner has nobody to stop it.
    static constexpr int MaxStepsPerTick = 10000;

    CShownScene() = default;
    CShownScene(const CShownScene&) = delete;
    CShownScene& operator=(const CShownScene&) = delete;

    // Deep copies of the document's planets and records (hint 0).
    void CopyFromDocument(const COrbivistaDoc& doc);
    // The start state and the live records to the document (hint 1).
    void StoreToDocument(COrbivistaDoc& doc) const;

    // The records and the start-state planets as values.
    CSceneState CaptureState() const;
    // Puts records and start-state planets back, as CaptureState took them;
    // the camera stays where it is. The working planets are left to the caller.
    void RestoreState(const CSceneState& state);

    // The working planets become the start state.
    void CommitPlanets();
    // Back to the start state at step 0 and time 0, no floor steps.
    void RestoreStartState();
    // After a tick: the run has passed MaxSimulationSteps and must restart.
    bool StepLimitExceeded() const;
    // Scale so that the farthest planet is drawn 5 units from the origin.
    void FitSystemScale();
};
