/*
 * Links a document to the running scene, which keeps two planet arrays: the working planets a run
 * advances and the start state it resets to. Document planets arrive as the working set and leave
 * as the start state, and CommitPlanets makes edits of the working set the new start.
 */
#include "doc/ShownScene.h"

#include "doc/OrbivistaDoc.h"

#include <cmath>

void CShownScene::CopyFromDocument(const COrbivistaDoc& doc)
{
    doc.GetPlanets(Planets);
    doc.GetSettings(SimulationSettings, DrawingSettings, EnvironmentSettings, ViewSettings, FunSettings);
}

void CShownScene::StoreToDocument(COrbivistaDoc& doc) const
{
    doc.SetPlanets(StartPlanets);
    doc.SetSettings(SimulationSettings, DrawingSettings, EnvironmentSettings, ViewSettings, FunSettings);
}

CSceneState CShownScene::CaptureState() const
{
    return {*this, StartPlanets};
}

void CShownScene::RestoreState(const CSceneState& state)
{
    const CVector3 camera = ViewSettings.ViewPosition;
    // Assigns only the CSceneRecords part, so the planets and the run counters stay as they are.
    static_cast<CSceneRecords&>(*this) = state;
    ViewSettings.ViewPosition = camera;
    StartPlanets = state.Planets;
}

void CShownScene::CommitPlanets()
{
    Planets.UpdateMaxAbsMass();
    StartPlanets = Planets;
}

void CShownScene::RestoreStartState()
{
    ElapsedTime = 0.0;
    StepCount = 0;
    FloorStepCount = 0;
    Planets = StartPlanets;
}

bool CShownScene::StepLimitExceeded() const
{
    return StepCount > SimulationSettings.MaxSimulationSteps;
}

void CShownScene::FitSystemScale()
{
    double farthest = 0.0;
    for (const CPlanet& planet : Planets) {
        const double distance = planet.GetPosition().Length();
        // An infinite or NaN position would shrink the scene to nothing.
        if (std::isfinite(distance) && distance > farthest)
            farthest = distance;
    }
    // With no planets, or all of them at the origin, the scale stays as it was; a farthest planet
    // 10 units out gives 0.5.
    if (!IsNearZero(farthest))
        DrawingSettings.SolarSystemScale = 5.0 / farthest;
}
