#pragma once

#include "doc/DrawingSettings.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cstdint>
#include <vector>

// The stepping engine as it was before its hot loops were tuned: every ordered
// pair evaluated on its own, straight from the planets and the settings, each
// row summed in ascending order. The tuned CSimulation must agree with it to
// a few ulp in every acceleration and exactly in the collision stage; the
// agreement tests run both side by side. Never tune this copy.
class CReferenceSimulation
{
public:
    CSimulationSettings& Settings;
    CDrawingSettings& DrawingSettings;
    CPlanetArray& Planets;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;

    CReferenceSimulation(CSimulationSettings& settings, CDrawingSettings& drawingSettings, CPlanetArray& planets);

    void Step(double dt);
    void UpdateAccelerations();
    std::vector<CVector3> ComputeAccelerations() const;
    CVector3 PairAcceleration(const CPlanet& a, const CPlanet& b) const;
    static void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt);
    bool PlanetsOverlap(const CPlanet& a, const CPlanet& b) const;

    void ResolveElasticCollisions();
    void MergeCollidedPlanets();
    CPlanet MergePlanets(const CPlanet& a, const CPlanet& b) const;
};
