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

bool CSimulation::Step(double dt)
{
    Merges.clear();
    // A NaN or infinite step would turn every position into NaN for good.
    if (IsNearZero(dt) || !std::isfinite(dt) || NonFinite)
        return false;

    CIntegrator& integrator = CurrentIntegrator();
    if (RunCollisionStage())
        integrator.Restart();
    for (CPlanet& planet : Planets)
        planet.PositionHistory.SetPointsKept(TrailPointsKept);
    const CAdvanceReport report = integrator.Advance(Planets, StartAccelerations, dt, *this);

    SubstepCount += report.Substeps;
    if (report.FloorReached)
        ++FloorStepCount;
    ElapsedTime += dt;
    // Wraps instead of overflowing after 2^31 steps.
    StepCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(StepCount) + 1u);
    NonFinite = FindNonFiniteState(Planets, StepCount);
    return true;
}

void CSimulation::ResetCounters()
{
    StepCount = 0;
    ElapsedTime = 0.0;
    SubstepCount = 0;
    FloorStepCount = 0;
}

CIntegrator& CSimulation::CurrentIntegrator()
{
    if (!Integrator || IntegratorKind != Settings.Integrator) {
        Integrator = MakeIntegrator(Settings.Integrator, Settings);
        IntegratorKind = Settings.Integrator;
    }
    return *Integrator;
}

bool CSimulation::RunCollisionStage()
{
    if (Settings.CollisionType == ECollisionType::Inelastic)
        return MergeThenSumPairs();
    GatherBodies(Planets);
    if (Settings.CollisionType == ECollisionType::Elastic) {
        // Bounces change velocities only, so one pass finds the touching
        // pairs and the accelerations of the positions at the start.
        SumPairs(StartAccelerations, &Touching);
        return ResolveElasticCollisions(Planets, Touching);
    }
    SumPairs(StartAccelerations, nullptr);
    return false;
}

CPairLaw CSimulation::CurrentLaw() const
{
    return CPairLaw{Settings.G, Settings.DistanceExponent, TouchScale.Test(Settings.CollisionsUseTrueRadii)};
}

CPlanetTouch CSimulation::PlanetTouch() const
{
    return CPlanetTouch{TouchScale, Settings.CollisionsUseTrueRadii};
}

void CSimulation::GatherBodies(const CPlanetArray& planets, const std::vector<CVector3>* positions)
{
    const CPlanetTouch touch = PlanetTouch();
    Bodies.Resize(planets.GetSize());
    for (std::size_t i = 0; i < planets.GetSize(); ++i) {
        const CPlanet& planet = planets[i];
        Bodies.Set(i, positions ? (*positions)[i] : planet.GetPosition(), planet.Mass, touch.Radius(planet));
    }
}

IForceMethod& CSimulation::ForceMethodFor(const CPairLaw& law)
{
    if (Settings.ForceMethod != EForceMethod::Tree || !CTreeForces::Handles(Bodies.View(), law))
        return Sums;
    Tree.SetOpeningAngle(Settings.TreeOpeningAngle);
    return Tree;
}

void CSimulation::SumPairs(std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching)
{
    const CPairBodies bodies = Bodies.View();
    const CPairLaw law = CurrentLaw();
    if (Memo.Recall(bodies, law, Settings, accelerations, touching))
        return;
    ForceMethodFor(law).Compute(bodies, law, *Pool, accelerations, touching);
    Memo.Remember(bodies, law, Settings, accelerations, touching);
}

// Where a step ends, the next one starts: with a collision mode that needs
// them, the touching pairs come along for its collision stage.
void CSimulation::Accelerations(const std::vector<CVector3>& positions, std::vector<CVector3>& accelerations)
{
    GatherBodies(Planets, &positions);
    const bool findTouching = Settings.CollisionType == ECollisionType::Inelastic ||
                              Settings.CollisionType == ECollisionType::Elastic;
    SumPairs(accelerations, findTouching ? &Touching : nullptr);
}

void CSimulation::FindTouching(std::vector<CTouchingPair>& touching)
{
    GatherBodies(Planets);
    const CPairLaw law = CurrentLaw();
    ForceMethodFor(law).FindTouching(Bodies.View(), law.Touch, *Pool, touching);
}

// Merges move planets, so the accelerations are summed after them. A step
// after merges searches for touching pairs first (a fraction of a sum);
// otherwise the sum searches too, and runs again only when planets merge.
// Either way the results are the same.
bool CSimulation::MergeThenSumPairs()
{
    bool merged;
    if (MergesExpected) {
        FindTouching(Touching);
        merged = MergeCollidedPlanets(Planets, Touching, PlanetTouch(), &Merges);
        GatherBodies(Planets);
        SumPairs(StartAccelerations, nullptr);
    } else {
        GatherBodies(Planets);
        SumPairs(StartAccelerations, &Touching);
        merged = MergeCollidedPlanets(Planets, Touching, PlanetTouch(), &Merges);
        if (merged) {
            GatherBodies(Planets);
            SumPairs(StartAccelerations, nullptr);
        }
    }
    MergesExpected = merged;
    return merged;
}

void CSimulation::UpdateAccelerations()
{
    if (Integrator)
        Integrator->Restart();
    GatherBodies(Planets);
    SumPairs(StartAccelerations, nullptr);
    std::size_t i = 0;
    for (CPlanet& planet : Planets)
        planet.Acceleration = StartAccelerations[i++];
}
