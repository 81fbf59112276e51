#include "run/LiveScene.h"

#include <utility>

void CLiveScene::PrepareEngine()
{
    Simulation.TouchScale = DrawingSettings.GetTouchScale();
    // The newest position and the one before it, when the trails are kept
    // elsewhere.
    Simulation.TrailPointsKept =
        KeepsTrails ? TrailPointsKept(DrawingSettings, Planets.GetSize(), TrailMemoryBudget).Kept : 1;
    Simulation.StepCount = StepCount;
    Simulation.ElapsedTime = ElapsedTime;
}

void CLiveScene::RefreshAccelerations()
{
    PrepareEngine();
    Simulation.UpdateAccelerations();
}

void CLiveScene::TakePlanets(CPlanetArray planets, std::int32_t stepCount, double elapsedTime)
{
    Planets = std::move(planets);
    Planets.UpdateMaxAbsMass();
    Simulation.ResetCounters();
    Simulation.NonFinite.reset();
    FloorStepCount = 0;
    StepCount = stepCount;
    ElapsedTime = elapsedTime;
    RefreshAccelerations();
}

void CLiveScene::Restart()
{
    RestoreStartState();
    Simulation.ResetCounters();
    Simulation.NonFinite.reset();
    RefreshAccelerations();
}

int CLiveScene::RunTickSteps(const std::function<bool()>& beforeStep, const std::function<void()>& afterStep)
{
    int steps = 0;
    // The speed is read before every step, as a change between steps counts
    // at once; NaN or a speed of zero or less runs no step.
    for (int attempted = 0; attempted < MaxStepsPerTick; ++attempted) {
        if (beforeStep && !beforeStep())
            break;
        if (!(attempted < SimulationSettings.AnimationSpeed))
            break;
        if (RunStep()) {
            ++steps;
            if (afterStep)
                afterStep();
        }
        if (Simulation.NonFinite)
            break;
    }
    return steps;
}

bool CLiveScene::RunStep()
{
    PrepareEngine();
    const bool stepped = Simulation.Step(SimulationSettings.Timestep);
    StepCount = Simulation.StepCount;
    ElapsedTime = Simulation.ElapsedTime;
    FloorStepCount = Simulation.FloorStepCount;
    return stepped;
}

int CLiveScene::RunTick()
{
    const int steps = RunTickSteps();
    if (StepLimitExceeded() && !Simulation.NonFinite)
        Restart();
    return steps;
}
