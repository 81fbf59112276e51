#include "sim/IntegratorAdaptive.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace GaussRadau;

// A sub-step that the estimate wants shorter than this share of itself is
// taken again; a sub-step grows at most by its inverse.
constexpr double Safety = 0.25;
// The predictor-corrector has converged when the last coefficient changes by
// less than this share of the largest acceleration, or stops shrinking.
constexpr double Converged = 1e-16;
constexpr int MostIterations = 12;
// Continuing the last sub-step's polynomial this far ahead guesses worse than zero.
constexpr double LongestContinuation = 20.0;

double LargestComponent(const CVector3& v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

bool IsFinite(const CVector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// x + change with compensated (Kahan) summation: low holds what x has taken
// in beyond the exact sum, to be taken back with the next change.
void AddCompensated(CVector3& x, CVector3& low, const CVector3& change)
{
    const CVector3 y = change - low;
    const CVector3 t = x + y;
    low = (t - x) - y;
    x = t;
}

} // namespace

CAdaptiveIntegrator::CAdaptiveIntegrator(const CSimulationSettings& settings) : Settings(settings) {}

void CAdaptiveIntegrator::Restart()
{
    Proposal = 0.0;
    LastSubstep = 0.0;
    LastB.clear();
    LowX.clear();
    LowV.clear();
}

double CAdaptiveIntegrator::Tolerance() const
{
    const double tolerance = Settings.IntegratorTolerance;
    return IsIntegratorTolerance(tolerance) ? tolerance : DefaultIntegratorTolerance;
}

CAdvanceReport CAdaptiveIntegrator::Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations,
                                            double dt, IAccelerationSource& forces)
{
    Load(planets, startAccelerations);
    const double total = std::abs(dt);
    const double direction = dt < 0.0 ? -1.0 : 1.0;
    const double floor = FloorShare * total;
    const double tolerance = Tolerance();
    // Planets already at infinity or NaN cannot be refined; they just step.
    const bool finite = StartIsFinite();
    if (!(Proposal > 0.0) || !finite)
        Proposal = total;

    CAdvanceReport report;
    report.Substeps = 0;
    double done = 0.0;
    for (;;) {
        const double remaining = total - done;
        // Two even sub-steps instead of a whole one and a sliver.
        const bool last = Proposal >= remaining;
        const double length = last ? remaining : Proposal * 2.0 > remaining ? 0.5 * remaining : Proposal;
        const double substep = direction * length;

        GuessCoefficients(substep);
        const double error = Converge(substep, forces);
        double wanted;
        if (!std::isfinite(error))
            wanted = finite ? length / 8.0 : std::numeric_limits<double>::infinity();
        else if (error == 0.0)
            wanted = length / Safety;
        else
            wanted = length * std::pow(tolerance / error, 1.0 / 7.0);
        const double next = std::max(wanted, floor);
        if (next < Safety * length && length > floor) {
            Proposal = next;
            continue;
        }

        Accept(substep);
        ++report.Substeps;
        report.FloorReached = report.FloorReached || wanted < floor;
        // A sub-step cut short to land on the end says little about the
        // length the motion allows: the one before it still holds.
        Proposal = length < Proposal ? std::min(Proposal, next) : std::min(next, length / Safety);
        if (last)
            break;
        done += length;
        forces.Accelerations(X, A0);
        for (std::size_t i = 0; i < A0.size(); ++i)
            if (!Moving[i])
                A0[i] = CVector3();
    }
    Store(planets);
    return report;
}

void CAdaptiveIntegrator::Load(const CPlanetArray& planets, const std::vector<CVector3>& startAccelerations)
{
    const std::size_t count = planets.GetSize();
    if (LowX.size() != count) {
        Restart();
        LowX.assign(count, CVector3());
        LowV.assign(count, CVector3());
    }
    X.resize(count);
    V.resize(count);
    A0.resize(count);
    G.resize(count);
    B.resize(count);
    NodePositions.resize(count);
    Moving.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CPlanet& planet = planets[i];
        Moving[i] = !planet.Locked;
        X[i] = planet.GetPosition();
        V[i] = Moving[i] ? planet.Velocity : CVector3();
        A0[i] = Moving[i] ? startAccelerations[i] : CVector3();
    }
}

void CAdaptiveIntegrator::Store(CPlanetArray& planets) const
{
    for (std::size_t i = 0; i < X.size(); ++i) {
        if (!Moving[i])
            continue;
        CPlanet& planet = planets[i];
        planet.PositionHistory.Add(X[i]);
        planet.Velocity = V[i];
        planet.Acceleration = AccelerationAtEnd(A0[i], B[i]);
    }
}

bool CAdaptiveIntegrator::StartIsFinite() const
{
    for (std::size_t i = 0; i < X.size(); ++i)
        if (Moving[i] && !(IsFinite(X[i]) && IsFinite(V[i]) && IsFinite(A0[i])))
            return false;
    return true;
}

void CAdaptiveIntegrator::GuessCoefficients(double substep)
{
    const double ratio = LastSubstep != 0.0 ? substep / LastSubstep : 0.0;
    const bool continued = LastB.size() == B.size() && ratio != 0.0 && std::abs(ratio) <= LongestContinuation;
    for (std::size_t i = 0; i < B.size(); ++i) {
        if (continued && Moving[i])
            ContinueCoefficients(LastB[i], ratio, B[i]);
        else
            B[i] = CCoefficients{};
        NewtonCoefficients(B[i], G[i]);
    }
}

double CAdaptiveIntegrator::Converge(double substep, IAccelerationSource& forces)
{
    const std::size_t count = X.size();
    double previousChange = std::numeric_limits<double>::infinity();
    double largestAcceleration = 0.0;
    bool finite = true;
    for (int iteration = 0; iteration < MostIterations; ++iteration) {
        double largestChange = 0.0;
        largestAcceleration = 0.0;
        finite = true;
        for (std::size_t node = 1; node <= Terms; ++node) {
            for (std::size_t i = 0; i < count; ++i)
                NodePositions[i] =
                    Moving[i] ? X[i] + (PositionChange(Nodes[node], substep, V[i], A0[i], B[i]) - LowX[i]) : X[i];
            forces.Accelerations(NodePositions, NodeAccelerations);
            for (std::size_t i = 0; i < count; ++i) {
                if (!Moving[i])
                    continue;
                finite = finite && IsFinite(NodeAccelerations[i]);
                const std::size_t term = node - 1;
                const CVector3 g = NewtonCoefficient(node, NodeAccelerations[i], A0[i], G[i]);
                const CVector3 delta = g - G[i][term];
                G[i][term] = g;
                AddNewtonChange(term, delta, B[i]);
                if (node == Terms) {
                    largestChange = std::max(largestChange, LargestComponent(delta));
                    largestAcceleration = std::max(largestAcceleration, LargestComponent(NodeAccelerations[i]));
                }
            }
        }
        const double change = largestAcceleration > 0.0 ? largestChange / largestAcceleration : 0.0;
        // Beyond this, rounding only stirs the coefficients.
        if (!(change >= Converged) || (iteration >= 2 && change >= previousChange))
            break;
        previousChange = change;
    }

    // A sub-step so long that the planets flew off to infinity.
    if (!finite)
        return std::numeric_limits<double>::quiet_NaN();
    if (largestAcceleration == 0.0)
        return 0.0;
    double largestLastTerm = 0.0;
    for (std::size_t i = 0; i < count; ++i)
        if (Moving[i])
            largestLastTerm = std::max(largestLastTerm, LargestComponent(B[i][Terms - 1]));
    return largestLastTerm / largestAcceleration;
}

void CAdaptiveIntegrator::Accept(double substep)
{
    for (std::size_t i = 0; i < X.size(); ++i) {
        if (!Moving[i])
            continue;
        AddCompensated(X[i], LowX[i], PositionChange(1.0, substep, V[i], A0[i], B[i]));
        AddCompensated(V[i], LowV[i], VelocityChange(1.0, substep, A0[i], B[i]));
    }
    LastB = B;
    LastSubstep = substep;
}
