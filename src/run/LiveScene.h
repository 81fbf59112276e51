#pragma once

#include "doc/ShownScene.h"
#include "doc/TrailMemory.h"
#include "sim/Simulation.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// A scene that steps: the shown scene with the engine bound to its planets
// and records. The simulation thread owns one; orbivista-sim and the
// headless render drive one in place. The step count and the time are the
// scene's; the engine counts on from them.
class CLiveScene : public CShownScene
{
public:
    CSimulation Simulation{SimulationSettings, Planets};
    // The memory the trail histories of all planets share.
    std::size_t TrailMemoryBudget = DefaultTrailMemoryBudget;
    // False where someone else keeps the trails (the user interface, fed
    // by the simulation thread): the engine then keeps only each planet's
    // newest positions.
    bool KeepsTrails = true;

    // The accelerations of the planets as they stand, from the engine: after
    // a load, a commit or anything else that moved planets.
    void RefreshAccelerations();
    // New planets from outside, at this step count and time: the engine
    // starts afresh (its counts, no non-finite step on record); accelerations
    // refreshed. The start state is left alone.
    void TakePlanets(CPlanetArray planets, std::int32_t stepCount, double elapsedTime);
    // Back to the start state at step 0 and time 0, with no non-finite step
    // on record; accelerations refreshed.
    void Restart();

    // The steps of one animation tick: ceil(AnimationSpeed) steps when it is
    // positive (at most MaxStepsPerTick), none otherwise; the tick ends at a
    // step that left a number non-finite. Returns the number of steps
    // performed (none when the time step is zero).
    //
    // beforeStep runs before each step: it may change the records, which
    // then count from that step on, and ends the tick early by returning
    // false. afterStep runs after each step that changed something.
    int RunTickSteps(const std::function<bool()>& beforeStep = {}, const std::function<void()>& afterStep = {});
    // One step with Timestep; false when it changed nothing.
    bool RunStep();
    // One whole tick as the animation runs it unattended: the tick's steps,
    // then back to the start state once past the step limit (unless it
    // stopped at a non-finite number, which stays to be reported). Returns the
    // number of steps performed.
    int RunTick();

    // The engine reads the drawing settings it needs (the touch scales, the
    // positions trails keep) and the counters as plain values, refreshed
    // before it runs: to be called before asking the engine anything else
    // (its diagnostics).
    void PrepareEngine();
};
