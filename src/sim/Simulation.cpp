#include "sim/Simulation.h"

#include "sim/WorkerPool.h"

#include <cmath>

namespace {

constexpr double TwoPiSingle = 6.2831854820251465;

// Speed of a circular orbit at distance r around a planet of this mass. A
// negative G x mass has no such orbit (the root would be NaN), and a result
// beyond the double range is no usable speed either: both give 0.0, which the
// callers' zero test then skips.
double CircularSpeed(double g, double r, double mass)
{
    const double v = std::sqrt(g / r * mass);
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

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
        planet.PositionHistory.SetKeepNewest(HistoryLimit);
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

IForceMethod& CSimulation::ForceMethodFor(const CPairLaw& law)
{
    if (Settings.ForceMethod != ForceTree || !CTreeForces::Handles(Bodies.View(), law))
        return Sums;
    Tree.SetOpeningAngle(Settings.TreeOpeningAngle);
    return Tree;
}

void CSimulation::SumPairs(const CPlanetArray& planets, std::vector<CVector3>& accelerations,
                           std::vector<CTouchingPair>* touching)
{
    GatherBodies(planets);
    const CPairLaw law = CurrentLaw();
    ForceMethodFor(law).Compute(Bodies.View(), law, *Pool, accelerations, touching);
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

double CSimulation::EstimateTimestep() const
{
    if (Planets.IsEmpty())
        return 0.0;
    std::size_t heaviest = 0;
    for (std::size_t i = 1; i < Planets.GetSize(); ++i)
        if (Planets[i].Mass > Planets[heaviest].Mass)
            heaviest = i;

    const CPlanet& central = Planets[heaviest];
    double period = 0.0;
    for (std::size_t j = 0; j < Planets.GetSize(); ++j) {
        if (j == heaviest)
            continue;
        const double r = (Planets[j].GetPosition() - central.GetPosition()).Length();
        if (IsNearZero(r))
            continue;
        const double v = CircularSpeed(Settings.G, r, central.Mass);
        if (IsNearZero(v))
            continue;
        if (period == 0.0)
            period = r / v * TwoPiSingle;
    }
    return period * 0.01;
}

CVector3 CSimulation::CircularOrbitVelocity(const CPlanet& central, const CPlanet& orbiting, const CVector3& axis) const
{
    if (CircularOrbitProblem(central, orbiting, axis) != EOrbitProblem::None)
        return CVector3();
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    d.Normalize();
    CVector3 t = Cross(d, axis);
    t.Normalize();
    return CircularSpeed(Settings.G, r, central.Mass) * t + central.Velocity;
}

EOrbitProblem CSimulation::CircularOrbitProblem(const CPlanet& central, const CPlanet& orbiting,
                                                const CVector3& axis) const
{
    CVector3 d = central.GetPosition() - orbiting.GetPosition();
    if (!d.Normalize())
        return EOrbitProblem::SamePosition;
    const double r = (orbiting.GetPosition() - central.GetPosition()).Length();
    if (IsNearZero(CircularSpeed(Settings.G, r, central.Mass)))
        return EOrbitProblem::NoAttraction;
    if (!Cross(d, axis).Normalize())
        return EOrbitProblem::AlongAxis;
    return EOrbitProblem::None;
}

bool CSimulation::PlanetsOverlap(const CPlanet& a, const CPlanet& b) const
{
    const double distance = (b.GetPosition() - a.GetPosition()).Length();
    return TouchScale.Test(Settings.CollisionsUseTrueRadii)(TouchRadius(a), TouchRadius(b), distance);
}
