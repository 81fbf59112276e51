#pragma once

#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cstdint>
#include <vector>

class CDrawingSettings;

// The stepping engine: advances the view's working planets in place under the
// configured force law, with the collision stage of the current mode.
class CSimulation
{
public:
    CSimulationSettings& Settings;
    CDrawingSettings& DrawingSettings; // read only by the touch test
    CPlanetArray& Planets;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;

    CSimulation(CSimulationSettings& settings, CDrawingSettings& drawingSettings, CPlanetArray& planets);
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;

    void Step(double dt);
    void UpdateAccelerations();
    std::vector<CVector3> ComputeAccelerations() const;
    CVector3 PairAcceleration(const CPlanet& a, const CPlanet& b) const;
    static void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt);

    double EstimateTimestep() const;
    CVector3 CircularOrbitVelocity(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const;
    bool PlanetsOverlap(const CPlanet& a, const CPlanet& b) const;

    void ResolveElasticCollisions();
    void MergeCollidedPlanets();
    CPlanet MergePlanets(const CPlanet& a, const CPlanet& b) const;
};
