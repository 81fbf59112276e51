#include "sim/PotentialKernel.h"

#include "sim/Vector3.h"

#include <cmath>

namespace {

// Sum over pairs i < j of mi mj f(r), row by row: the row sums stay closer in
// size to one another than to the running total, which keeps rounding low.
template <typename DistanceTerm>
double SumPairTerms(const CPairBodies& b, const CPotentialLaw& law, DistanceTerm term)
{
    double total = 0.0;
    for (std::size_t i = 0; i < b.Count; ++i) {
        double row = 0.0;
        for (std::size_t j = i + 1; j < b.Count; ++j) {
            const double dx = b.X[j] - b.X[i];
            const double dy = b.Y[j] - b.Y[i];
            const double dz = b.Z[j] - b.Z[i];
            // The same length, zero test and touch test as the force's.
            const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
            const bool touching = law.DistanceScale * length < law.RadiusSumScale * (b.TouchRadius[i] + b.TouchRadius[j]);
            if (IsNearZero(length) || touching)
                continue;
            row += b.Mass[j] * term(length);
        }
        total += b.Mass[i] * row;
    }
    return total;
}

// Calls use(factor, term) with the law's potential as factor x term(r) per
// product of masses: G ln r for p = 1, -G / ((p-1) r^(p-1)) otherwise.
template <typename Use>
auto WithPotentialTerm(const CPotentialLaw& law, Use use)
{
    const double p = law.Exponent;
    if (p == 1.0)
        return use(law.G, [](double r) { return std::log(r); });
    const double factor = -law.G / (p - 1.0);
    // The inverse-square law needs no general power.
    if (p == 2.0)
        return use(factor, [](double r) { return 1.0 / r; });
    return use(factor, [p](double r) { return 1.0 / std::pow(r, p - 1.0); });
}

} // namespace

double PotentialEnergy(const CPairBodies& bodies, const CPotentialLaw& law)
{
    return WithPotentialTerm(law, [&](double factor, auto term) { return factor * SumPairTerms(bodies, law, term); });
}

void PotentialAtPoints(const CPairBodies& b, const CPotentialLaw& law, const std::vector<CVector3>& points,
                       std::vector<double>& potentials)
{
    potentials.resize(points.size());
    WithPotentialTerm(law, [&](double factor, auto term) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            const CVector3& point = points[k];
            double sum = 0.0;
            for (std::size_t j = 0; j < b.Count; ++j) {
                const double dx = b.X[j] - point.x;
                const double dy = b.Y[j] - point.y;
                const double dz = b.Z[j] - point.z;
                // A point of no radius touches a planet as a planet would.
                const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
                const bool none = IsNearZero(length) || law.DistanceScale * length < law.RadiusSumScale * b.TouchRadius[j];
                // Chosen rather than branched on, which keeps the loop free of
                // mispredicted jumps.
                const double added = b.Mass[j] * term(length);
                sum += none ? 0.0 : added;
            }
            potentials[k] = factor * sum;
        }
        return 0;
    });
}
