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
    const CVector3 camera = ViewSettings.ViewPosition;
    static_cast<CSceneRecords&>(*this) = state;
    ViewSettings.ViewPosition = camera;
    StartPlanets = state.Planets;
}

void CLiveScene::CommitPlanets()
{
    Planets.UpdateMaxAbsMass();
    StartPlanets = Planets;
    Simulation.UpdateAccelerations();
}

void CLiveScene::RestoreStartState()
{
    Simulation.ElapsedTime = 0.0;
    Simulation.StepCount = 0;
    Planets = StartPlanets;
    Simulation.UpdateAccelerations();
}

int CLiveScene::RunTickSteps()
{
    int steps = 0;
    double k = 0.0;
    if (SimulationSettings.AnimationSpeed > 0.0) {
        do {
            Simulation.Step(SimulationSettings.Timestep);
            k += 1.0;
            ++steps;
        } while (k < SimulationSettings.AnimationSpeed && steps < MaxStepsPerTick);
    }
    return steps;
}

bool CLiveScene::StepLimitExceeded() const
{
    return Simulation.StepCount > SimulationSettings.MaxSimulationSteps;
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
    if (!IsNearZero(farthest))
        DrawingSettings.SolarSystemScale = 5.0 / farthest;
}
