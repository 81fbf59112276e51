#pragma once

#include "sim/Collisions.h"
#include "sim/ForceMemo.h"
#include "sim/Integrator.h"
#include "sim/NonFiniteState.h"
#include "sim/PairSums.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"
#include "sim/TreeForces.h"
#include "sim/TouchScale.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CWorkerPool;

// The stepping engine: advances the working planets in place under the
// configured force law, with the collision stage of the current mode first
// and then the chosen integrator.
//
// The pair sums run on a pool of worker threads; the results are the same
// doubles for any number of threads and on any processor.
class CSimulation final : private IAccelerationSource
{
public:
    CSimulationSettings& Settings;
    CPlanetArray& Planets;
    // The drawing scales of the touch test; the owner keeps them current.
    CTouchScale TouchScale;
    // How many of its newest positions each planet keeps for its trail
    // (0: all); the owner sets what the trails need.
    std::size_t TrailPointsKept = 0;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;
    // Sub-steps taken since the counters were reset: one a step for the
    // fixed-step integrators, as many as the tolerance needed for the adaptive one.
    std::int64_t SubstepCount = 0;
    // Steps since the counters were reset in which the adaptive integrator's
    // sub-step came down to its floor.
    std::int64_t FloorStepCount = 0;
    // Set by the step that left a number infinite or NaN; no step runs
    // while it is set. The owner clears it when it replaces the planets.
    std::optional<CNonFiniteState> NonFinite;

    CSimulation(CSimulationSettings& settings, CPlanetArray& planets);
    ~CSimulation();
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;

    // Threads that share a step, the caller's included (default: all of the
    // machine's); 0 counts as 1.
    void SetThreadCount(unsigned count);

    // False when dt is (nearly) zero or not finite, or after a step that
    // left a number non-finite: nothing happens then.
    bool Step(double dt);

    // The merges of the last step, in the order they happened, so that a
    // copy of the planets can follow them.
    const std::vector<CPlanetMerge>& LastStepMerges() const { return Merges; }

    // The planets were put in place from outside (loaded, edited, reset):
    // their accelerations are refreshed and the integrator starts afresh.
    void UpdateAccelerations();
    // Steps, time and sub-step counts back to zero.
    void ResetCounters();


private:
    // The tests reach the force call and the collision passes through it.
    friend class CSimulationProbe;

    std::unique_ptr<CWorkerPool> Pool;
    CPairSums Sums;
    CTreeForces Tree;
    CForceMemo Memo;
    // Kept between steps so that stepping does not allocate.
    CPairBodyArrays Bodies;
    std::vector<CVector3> StartAccelerations;
    std::vector<CTouchingPair> Touching;
    std::vector<CPlanetMerge> Merges;

    std::unique_ptr<CIntegrator> Integrator;
    EIntegrator IntegratorKind = EIntegrator::Euler;

    // Whether the last inelastic step merged planets: the next one likely
    // merges too, and then searches for touching pairs before it sums.
    bool MergesExpected = false;

    CPairLaw CurrentLaw() const;
    CPlanetTouch PlanetTouch() const;
    CIntegrator& CurrentIntegrator();
    // The scene's force method, or the exact sums where the tree cannot serve.
    IForceMethod& ForceMethodFor(const CPairLaw& law);

    // The planets into Bodies, at their own positions or at those given.
    void GatherBodies(const CPlanetArray& planets, const std::vector<CVector3>* positions = nullptr);
    // The one force call: every acceleration the engine uses comes from
    // here, for the bodies as last gathered, with the pairs that touch when
    // asked for.
    void SumPairs(std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching);
    void Accelerations(const std::vector<CVector3>& positions, std::vector<CVector3>& accelerations) override;
    void FindTouching(std::vector<CTouchingPair>& touching);

    // The collision stage of the current mode, leaving the accelerations of
    // the planets after it in StartAccelerations; returns whether it changed any.
    bool RunCollisionStage();
    bool MergeThenSumPairs();
};
