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

} // namespace

double PotentialEnergy(const CPairBodies& bodies, const CPotentialLaw& law)
{
    const double p = law.Exponent;
    if (p == 1.0)
        return law.G * SumPairTerms(bodies, law, [](double r) { return std::log(r); });
    const double factor = -law.G / (p - 1.0);
    // The inverse-square law needs no general power.
    if (p == 2.0)
        return factor * SumPairTerms(bodies, law, [](double r) { return 1.0 / r; });
    return factor * SumPairTerms(bodies, law, [p](double r) { return 1.0 / std::pow(r, p - 1.0); });
}
