/*
 * Moves a scene between the document and the live planets and records, and runs the engine on them
 * tick by tick. CommitPlanets and RestoreStartState start a run in opposite directions: one makes
 * the working planets the start state, the other copies the start state back. Both clear the
 * non-finite report, refresh the drawing values the engine reads and recompute accelerations.
 * RunTick repeats RunStep until the speed, MaxStepsPerTick or a non-finite number stops it.
 */
#include "doc/LiveScene.h"

#include "doc/OrbivistaDoc.h"

#include <cmath>

void CLiveScene::CopyFromDocument(const COrbivistaDoc& doc)
{
    doc.GetPlanets(Planets);
    doc.GetSettings(SimulationSettings, DrawingSettings, EnvironmentSettings, ViewSettings, FunSettings);
}

void CLiveScene::StoreToDocument(COrbivistaDoc& doc) const
{
    doc.SetPlanets(StartPlanets);
    doc.SetSettings(SimulationSettings, DrawingSettings, EnvironmentSettings, ViewSettings, FunSettings);
}

CSceneState CLiveScene::CaptureState() const
{
    return {*this, StartPlanets};
}

void CLiveScene::RestoreState(const CSceneState& state)
{
    // The camera is saved before the records are overwritten and put back after, since assigning
    // the records would move it too.
    const CVector3 camera = ViewSettings.ViewPosition;
    // Assigns only the CSceneRecords base part, leaving Planets, StartPlanets and Simulation
    // untouched.
    static_cast<CSceneRecords&>(*this) = state;
    ViewSettings.ViewPosition = camera;
    StartPlanets = state.Planets;
}

void CLiveScene::PassDrawingSettingsToEngine()
{
    Simulation.TouchScale = DrawingSettings.GetTouchScale();
    Simulation.HistoryLimit = DrawingSettings.GetTrailPointsKept();
}

void CLiveScene::CommitPlanets()
{
    Planets.UpdateMaxAbsMass();
    StartPlanets = Planets;
    Simulation.NonFinite.reset();
    PassDrawingSettingsToEngine();
    Simulation.UpdateAccelerations();
}

void CLiveScene::RestoreStartState()
{
    // Counters go back to zero first, so StepLimitExceeded starts the new run from step 0.
    Simulation.ResetCounters();
    Planets = StartPlanets;
    Simulation.NonFinite.reset();
    PassDrawingSettingsToEngine();
    Simulation.UpdateAccelerations();
}

int CLiveScene::RunTickSteps(const std::function<bool()>& beforeStep)
{
    int steps = 0;
    // The speed is read before every step, as a change between steps counts
    // at once; NaN or a speed of zero or less runs no step.
    for (int attempted = 0; attempted < MaxStepsPerTick; ++attempted) {
        if (beforeStep && !beforeStep())
            break;
        // Written this way so that a NaN speed, which compares false, ends the tick; a speed of
        // 2.5 runs attempted 0, 1 and 2, that is ceil(2.5) = 3 steps.
        if (!(attempted < SimulationSettings.AnimationSpeed))
            break;
        if (RunStep())
            ++steps;
        // A non-finite number ends the tick whether or not its step counted, leaving it for the
        // caller to report.
        if (Simulation.NonFinite)
            break;
    }
    return steps;
}

bool CLiveScene::RunStep()
{
    // Refreshed before each step, since beforeStep may have changed the drawing settings.
    PassDrawingSettingsToEngine();
    return Simulation.Step(SimulationSettings.Timestep);
}

bool CLiveScene::StepLimitExceeded() const
{
    return Simulation.StepCount > SimulationSettings.MaxSimulationSteps;
}

int CLiveScene::RunTick()
{
    const int steps = RunTickSteps();
    if (StepLimitExceeded() && !Simulation.NonFinite)
        RestoreStartState();
    return steps;
}

void CLiveScene::FitSystemScale()
{
    double farthest = 0.0;
    for (const CPlanet& planet : Planets) {
        const double distance = planet.GetPosition().Length();
        // An infinite or NaN position would shrink the scene to nothing.
        if (std::isfinite(distance) && distance > farthest)
            farthest = distance;
    }
    // With every planet at the origin or non-finite, farthest stays 0 and the scale is kept; a
    // planet 10 units out gives a scale of 0.5.
    if (!IsNearZero(farthest))
        DrawingSettings.SolarSystemScale = 5.0 / farthest;
}
