#pragma once

#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

// Where an integrator takes its accelerations from: the engine's one force
// call, for the planets as they are (masses, radii, the touch test) but with
// the positions the integrator asks about.
class IAccelerationSource
{
public:
    // accelerations[i] = the pull of all other planets on planet i, with
    // every planet j at positions[j] (one per planet, in planet order).
    virtual void Accelerations(const std::vector<CVector3>& positions, std::vector<CVector3>& accelerations) = 0;

protected:
    ~IAccelerationSource() = default;
};

// How a step went.
struct CAdvanceReport
{
    // Sub-steps the step was cut into (1 for the fixed-step integrators).
    std::int64_t Substeps = 1;
    // The adaptive integrator's sub-step came down to its floor: the
    // accuracy asked for was not reached somewhere in the step.
    bool FloorReached = false;
};

// One way of advancing the planets by one step. The engine runs the collision
// stage first and hands over the accelerations of the planets as it left them.
class CIntegrator
{
public:
    virtual ~CIntegrator() = default;

    // Moves every planet that is not locked on by dt (negative runs
    // backwards) and appends its new position to its history, once. A locked
    // planet keeps its position, history, velocity and acceleration.
    virtual CAdvanceReport Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations, double dt,
                                   IAccelerationSource& forces) = 0;

    // The planets were changed from outside (an edit, a reset, a merge or a
    // bounce): nothing carried over from earlier steps may be used again.
    virtual void Restart() {}
};

// The integrator for a setting; a value outside the list gets Euler's.
// The adaptive one reads its tolerance from the settings at every step.
std::unique_ptr<CIntegrator> MakeIntegrator(EIntegrator kind, const CSimulationSettings& settings);
