#pragma once

#include "doc/SceneState.h"
#include "sim/Planet.h"
#include "sim/Simulation.h"

#include <functional>

class COrbivistaDoc;

// The live state that a front end animates: the five records, the working
// planets, their start state and the engine bound to them. The desktop view
// and the headless runner drive it through the same operations.
class CLiveScene : public CSceneRecords
{
public:
    CPlanetArray Planets;
    CPlanetArray StartPlanets;
    CSimulation Simulation{SimulationSettings, Planets};

    CLiveScene() = default;
    CLiveScene(const CLiveScene&) = delete;
    CLiveScene& operator=(const CLiveScene&) = delete;

    // Deep copies of the document's planets and records (hint 0).
    void CopyFromDocument(const COrbivistaDoc& doc);
    // The start state and the live records to the document (hint 1).
    void StoreToDocument(COrbivistaDoc& doc) const;

    // The records and the start-state planets as values.
    CSceneState CaptureState() const;
    // Puts records and start-state planets back, as CaptureState took them;
    // the camera stays where it is. The working planets are left to the caller.
    void RestoreState(const CSceneState& state);

    // The working planets become the start state; accelerations refreshed.
    void CommitPlanets();
    // Back to the start state at step 0 and time 0; accelerations refreshed.
    void RestoreStartState();
    // A scene file may ask for any speed; an infinite one would never end its
    // tick, and the headless runner has nobody to stop it.
    static constexpr int MaxStepsPerTick = 10000;

    // The steps of one animation tick: ceil(AnimationSpeed) steps when it is
    // positive (at most MaxStepsPerTick), none otherwise; the tick ends at a
    // step that left a number non-finite. Returns the number of steps
    // performed (none when the time step is zero).
    //
    // beforeStep runs before each step: it may change the records, which
    // then count from that step on, and ends the tick early by returning
    // false.
    int RunTickSteps(const std::function<bool()>& beforeStep = {});
    // One step with Timestep; false when it changed nothing.
    bool RunStep();
    // After a tick: the run has passed MaxSimulationSteps and must restart.
    bool StepLimitExceeded() const;
    // One whole tick as the animation runs it unattended: the tick's steps,
    // then back to the start state once past the step limit (unless it
    // stopped at a non-finite number, which stays to be reported). Returns the
    // number of steps performed.
    int RunTick();
    // Scale so that the farthest planet is drawn 5 units from the origin.
    void FitSystemScale();

private:
    // The engine reads the drawing settings it needs (the touch scales, the
    // positions trails keep) as plain values, refreshed before it runs.
    void PassDrawingSettingsToEngine();
};
