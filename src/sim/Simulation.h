#pragma once

#include "sim/PairSums.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"
#include "sim/TreeForces.h"
#include "sim/TouchScale.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CWorkerPool;

// Why there is no circular orbit of one planet around another.
enum class EOrbitProblem {
    None,
    SamePosition, // the two planets are at one point
    NoAttraction, // the central planet attracts nothing (G x mass not positive)
    AlongAxis,    // they lie on a line along the orbit's axis
};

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
    // How many of its newest positions each planet keeps (0: all); the
    // owner sets what the trails need.
    std::size_t HistoryLimit = 0;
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
    void UpdateAccelerations();
    std::vector<CVector3> ComputeAccelerations();
    CVector3 PairAcceleration(const CPlanet& a, const CPlanet& b);
    static void AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt);

    double EstimateTimestep() const;
    CVector3 CircularOrbitVelocity(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const;
    // Why CircularOrbitVelocity gives the zero vector, or None when it gives an orbit.
    EOrbitProblem CircularOrbitProblem(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const;
    bool PlanetsOverlap(const CPlanet& a, const CPlanet& b) const;

    void ResolveElasticCollisions();
    void MergeCollidedPlanets();
    CPlanet MergePlanets(const CPlanet& a, const CPlanet& b) const;

private:
    std::unique_ptr<CWorkerPool> Pool;
    CPairSums Sums;
    CTreeForces Tree;
    // Kept between steps so that stepping does not allocate.
    CPairBodyArrays Bodies;
    std::vector<CVector3> Accelerations;
    std::vector<CTouchingPair> Touching;

    // Whether the last inelastic step merged planets: the next one likely
    // merges too, and then searches for touching pairs before it sums.
    bool MergesExpected = false;

    CPairLaw CurrentLaw() const;
    // The scene's force method, or the exact sums where the tree cannot serve.
    IForceMethod& ForceMethodFor(const CPairLaw& law);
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
