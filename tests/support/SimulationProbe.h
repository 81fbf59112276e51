#pragma once

#include "sim/Collisions.h"
#include "sim/Simulation.h"

#include <vector>

// The engine's inner parts, for tests that check them one by one: the force
// call, and the collision passes on the touching pairs its kernel finds.
class CSimulationProbe
{
public:
    static std::vector<CVector3> ComputeAccelerations(CSimulation& simulation)
    {
        return SumPairsOf(simulation, simulation.Planets);
    }

    // The sum of the one term, as the step computes it.
    static CVector3 PairAcceleration(CSimulation& simulation, const CPlanet& a, const CPlanet& b)
    {
        CPlanetArray pair;
        pair.Add(a);
        pair.Add(b);
        return SumPairsOf(simulation, pair)[0];
    }

    static void ResolveElasticCollisions(CSimulation& simulation)
    {
        simulation.FindTouching(simulation.Touching);
        ::ResolveElasticCollisions(simulation.Planets, simulation.Touching);
    }

    static void MergeCollidedPlanets(CSimulation& simulation)
    {
        simulation.FindTouching(simulation.Touching);
        ::MergeCollidedPlanets(simulation.Planets, simulation.Touching, simulation.PlanetTouch());
    }

private:
    static std::vector<CVector3> SumPairsOf(CSimulation& simulation, const CPlanetArray& planets)
    {
        std::vector<CVector3> result;
        simulation.GatherBodies(planets);
        simulation.SumPairs(result, nullptr);
        return result;
    }
};

inline std::vector<CVector3> ComputeAccelerations(CSimulation& simulation)
{
    return CSimulationProbe::ComputeAccelerations(simulation);
}

inline CVector3 PairAcceleration(CSimulation& simulation, const CPlanet& a, const CPlanet& b)
{
    return CSimulationProbe::PairAcceleration(simulation, a, b);
}

inline void ResolveElasticCollisions(CSimulation& simulation)
{
    CSimulationProbe::ResolveElasticCollisions(simulation);
}

inline void MergeCollidedPlanets(CSimulation& simulation)
{
    CSimulationProbe::MergeCollidedPlanets(simulation);
}

// The engine's touch test with its present scales.
inline bool PlanetsOverlap(const CSimulation& simulation, const CPlanet& a, const CPlanet& b)
{
    return CPlanetTouch{simulation.TouchScale, simulation.Settings.CollisionsUseTrueRadii}(a, b);
}
