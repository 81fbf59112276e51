#pragma once

#include "sim/PairSums.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"
#include "sim/TouchScale.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CWorkerPool;

// The stepping engine: advances the working planets in place under the
// configured force law, with the collision stage of the current mode.
//
// The pair sums run on a pool of worker threads; the results are the same
// doubles for any number of threads and on any processor.
class CSimulation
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

    CSimulation(CSimulationSettings& settings, CPlanetArray& planets);
    ~CSimulation();
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;

    // Threads that share a step, the caller's included (default: all of the
    // machine's); 0 counts as 1.
    void SetThreadCount(unsigned count);
    unsigned GetThreadCount() const;

    // False when dt is (nearly) zero or not finite: nothing happens then.
    bool Step(double dt);

    // Planets Low and High (their indices just before the merge) made way
    // for Merged, appended at the end.
    struct CMerge {
        std::size_t Low;
        std::size_t High;
        CPlanet Merged;
    };
    // The merges of the last step, in the order they happened, so that a
    // copy of the planets can follow them.
    const std::vector<CMerge>& LastStepMerges() const { return Merges; }

    void UpdateAccelerations();
    std::vector<CVector3> ComputeAccelerations();
    CVector3 PairAcceleration(const CPlanet& a, const CPlanet& b);
    static void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt);

    bool PlanetsOverlap(const CPlanet& a, const CPlanet& b) const;

    void ResolveElasticCollisions();
    void MergeCollidedPlanets();
    CPlanet MergePlanets(const CPlanet& a, const CPlanet& b) const;

private:
    std::unique_ptr<CWorkerPool> Pool;
    CPairSums Sums;
    // Kept between steps so that stepping does not allocate.
    CPairBodyArrays Bodies;
    std::vector<CVector3> Accelerations;
    std::vector<CTouchingPair> Touching;
    std::vector<CMerge> Merges;

    // Whether the last inelastic step merged planets: the next one likely
    // merges too, and then searches for touching pairs before it sums.
    bool MergesExpected = false;

    CPairLaw CurrentLaw() const;
    double TouchRadius(const CPlanet& planet) const;
    void GatherBodies(const CPlanetArray& planets);
    // The accelerations of the planets as they are, and the pairs that touch.
    void SumPairs(const CPlanetArray& planets, std::vector<CVector3>& accelerations,
                  std::vector<CTouchingPair>* touching);
    void FindTouching(std::vector<CTouchingPair>& touching);
    void MergeThenSumPairs();
    void ResolveElasticCollisions(std::vector<CTouchingPair>& touching);
    // Returns whether any planets merged.
    bool MergeCollidedPlanets(std::vector<CTouchingPair>& touching);
    void TouchingPartners(std::size_t index, std::vector<CTouchingPair>& touching) const;
};
