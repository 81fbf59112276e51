#pragma once

#include "sim/TouchScale.h"

#include <cstddef>
#include <vector>

// The O(N^2) heart of a step: the pull of every planet on every other,
// summed pair by pair, with the touch test. For the pair of planets i and j
// it computes, in plain code (the untuned reference stepping of the tests,
// tests/sim/ReferenceStepping.cpp, does the same pair by pair):
//
//     dx = x[j] - x[i];  dy = y[j] - y[i];  dz = z[j] - z[i];
//     length = sqrt(dx * dx + dy * dy + dz * dz);
//     if (DistanceScale * length < RadiusSumScale * (touchRadius[i] + touchRadius[j]))
//         touching.push_back({i, j});           // and no pull either way
//     else if (!(length < NearZero)) {          // coincident: no pull
//         power = exponent == 2 ? length * length : pow(length, exponent);
//         inverse = 1 / (power * length);
//         sum[i] += (G * mass[j] * inverse) * (dx, dy, dz);
//         sum[j] -= (G * mass[i] * inverse) * (dx, dy, dz);
//     }
//
// Every pair term is made of correctly rounded IEEE operations (no fused
// multiply-add, no approximate reciprocal), and every sum runs in one fixed
// order, so the results are the same doubles on every SIMD target the
// processor may select and for every split of the work into tiles.

// Planet numbers summed side by side: each row sum is kept as this many
// partial sums (planet j adds to partial j mod PairLaneGroup), whatever the
// vector width of the processor, and they are added up in a fixed tree.
inline constexpr std::size_t PairLaneGroup = 8;

// Planets as plain arrays of Count values each. The pair kernel reads them
// a vector at a time: for it each is padded with zeros to a multiple of
// PairLaneGroup entries.
struct CPairBodies
{
    const double* X = nullptr;
    const double* Y = nullptr;
    const double* Z = nullptr;
    const double* Mass = nullptr;
    const double* TouchRadius = nullptr;
    std::size_t Count = 0;
};

// The force law of a step: the acceleration of planet i caused by planet j
// is G x mass(j) / length^DistanceExponent along the unit vector from i to j,
// or zero when the two touch or (nearly) coincide.
struct CPairLaw
{
    double G = 1.0;
    double DistanceExponent = 2.0;
    CTouchTest Touch;
};

// Sums per planet, indexed by planet number.
struct CPairSumArrays
{
    double* X = nullptr;
    double* Y = nullptr;
    double* Z = nullptr;
};

struct CTouchingPair
{
    std::size_t Low = 0;
    std::size_t High = 0;
    bool operator==(const CTouchingPair&) const = default;
};

// The rows [RowBegin, RowEnd) against the columns [ColumnBegin, ColumnEnd);
// both ranges start at multiples of PairLaneGroup. A diagonal tile (the same
// range twice) holds each of its pairs once.
struct CPairTile
{
    std::size_t RowBegin = 0;
    std::size_t RowEnd = 0;
    std::size_t ColumnBegin = 0;
    std::size_t ColumnEnd = 0;

    bool IsDiagonal() const { return RowBegin == ColumnBegin; }
};

namespace orbivista {

// One tile of the pair sums, each pair evaluated once for both of its
// planets. Off the diagonal, rowSums[i] becomes the sum of the terms of the
// tile's columns on row i, and columnSums[j] the sum of the terms of its rows
// on column j, each summed in ascending order of the other planet. On the
// diagonal, rowSums (columnSums is not used) becomes, for each planet of the
// range, the sum of the terms of the range's other planets. Pairs that touch
// are appended to touching (when given) as (row, column).
void SumPairTile(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile, CPairSumArrays rowSums,
                 CPairSumArrays columnSums, std::vector<CTouchingPair>* touching);

// The pairs of a tile that touch, appended to touching as (row, column):
// the touch test of SumPairTile, exactly, without the pulls.
void FindTouchingInTile(const CPairBodies& bodies, const CTouchTest& test, const CPairTile& tile,
                        std::vector<CTouchingPair>& touching);

} // namespace orbivista
