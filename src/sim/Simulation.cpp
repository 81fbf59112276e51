#include "sim/Simulation.h"

#include "sim/WorkerPool.h"

#include <cmath>

CSimulation::CSimulation(CSimulationSettings& settings, CPlanetArray& planets)
    : Settings(settings), Planets(planets), Pool(std::make_unique<CWorkerPool>())
{
}

CSimulation::~CSimulation() = default;

void CSimulation::SetThreadCount(unsigned count)
{
    Pool->SetThreadCount(count);
}

unsigned CSimulation::GetThreadCount() const
{
    return Pool->GetThreadCount();
}

bool CSimulation::Step(double dt)
{
    Merges.clear();
    // A NaN or infinite step would turn every position into NaN for good.
    if (IsNearZero(dt) || !std::isfinite(dt))
        return false;

    if (Settings.CollisionType == CollisionInelastic) {
        MergeThenSumPairs();
    } else if (Settings.CollisionType == CollisionElastic) {
        // Bounces change velocities only, so one pass finds the touching
        // pairs and the accelerations of the positions at the start.
        SumPairs(Planets, Accelerations, &Touching);
        ResolveElasticCollisions(Touching);
    } else {
        SumPairs(Planets, Accelerations, nullptr);
    }

    std::size_t i = 0;
    for (CPlanet& planet : Planets) {
        planet.PositionHistory.SetPointsKept(TrailPointsKept);
        AdvancePlanet(planet, Accelerations[i++], dt);
    }

    ElapsedTime += dt;
    // Wraps instead of overflowing after 2^31 steps.
    StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(StepCount) + 1u);
    return true;
}

CPairLaw CSimulation::CurrentLaw() const
{
    return CPairLaw{Settings.G, Settings.DistanceExponent, TouchScale.Test(Settings.CollisionsUseTrueRadii)};
}

double CSimulation::TouchRadius(const CPlanet& planet) const
{
    return TouchScale.TouchRadius(planet.Radius, Settings.CollisionsUseTrueRadii);
}

void CSimulation::GatherBodies(const CPlanetArray& planets)
{
    Bodies.Resize(planets.GetSize());
    std::size_t i = 0;
    for (const CPlanet& planet : planets)
        Bodies.Set(i++, planet.GetPosition(), planet.Mass, TouchRadius(planet));
}

void CSimulation::SumPairs(const CPlanetArray& planets, std::vector<CVector3>& accelerations,
                           std::vector<CTouchingPair>* touching)
{
    GatherBodies(planets);
    Sums.Compute(Bodies.View(), CurrentLaw(), *Pool, accelerations, touching);
}

void CSimulation::FindTouching(std::vector<CTouchingPair>& touching)
{
    GatherBodies(Planets);
    Sums.FindTouching(Bodies.View(), CurrentLaw().Touch, *Pool, touching);
}

// Merges move planets, so the accelerations are summed after them. A step
// after merges searches for touching pairs first (a fraction of a sum);
// otherwise the sum searches too, and runs again only when planets merge.
// Either way the results are the same.
void CSimulation::MergeThenSumPairs()
{
    if (MergesExpected) {
        FindTouching(Touching);
        MergesExpected = MergeCollidedPlanets(Touching);
        SumPairs(Planets, Accelerations, nullptr);
        return;
    }
    SumPairs(Planets, Accelerations, &Touching);
    MergesExpected = MergeCollidedPlanets(Touching);
    if (MergesExpected)
        SumPairs(Planets, Accelerations, nullptr);
}

std::vector<CVector3> CSimulation::ComputeAccelerations()
{
    std::vector<CVector3> result;
    SumPairs(Planets, result, nullptr);
    return result;
}

CVector3 CSimulation::PairAcceleration(const CPlanet& a, const CPlanet& b)
{
    // The sum of the one term, as the step computes it.
    CPlanetArray pair;
    pair.Add(a);
    pair.Add(b);
    std::vector<CVector3> result;
    SumPairs(pair, result, nullptr);
    return result[0];
}

void CSimulation::AdvancePlanet(CPlanet& planet, const CVector3& acceleration, double dt)
{
    if (planet.Locked)
        return;
    CVector3 p = planet.GetPosition();
    const CVector3 v = planet.Velocity + dt * acceleration;
    p = p + dt * v;
    planet.PositionHistory.Add(p);
    planet.Velocity = v;
    planet.Acceleration = acceleration;
}

void CSimulation::UpdateAccelerations()
{
    SumPairs(Planets, Accelerations, nullptr);
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        planet.Acceleration = Accelerations[i++];
}

bool CSimulation::PlanetsOverlap(const CPlanet& a, const CPlanet& b) const
{
    const double distance = (b.GetPosition() - a.GetPosition()).Length();
    return TouchScale.Test(Settings.CollisionsUseTrueRadii)(TouchRadius(a), TouchRadius(b), distance);
}
