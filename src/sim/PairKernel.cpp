// One body per SIMD target (Highway's dynamic dispatch): this file is
// compiled once for each target, and SumPairTile calls the best one the
// processor supports.

#include "sim/PairKernel.h"

#include <immintrin.h>

// The power of SLEEF's u10 variants that use no fused multiply-add; they give
// the same bits at every vector width (SLEEF's own dispatcher would choose
// variants with FMA, whose bits differ). Declared here because sleef.h
// declares each variant only when the whole file is compiled for it.
#ifndef ORBIVISTA_SLEEF_POWER_DECLARED
#define ORBIVISTA_SLEEF_POWER_DECLARED
extern "C" {
__m512d Sleef_powd8_u10avx512fnofma(__m512d, __m512d);
__m256d Sleef_powd4_u10avx(__m256d, __m256d);
__m128d Sleef_powd2_u10sse4(__m128d, __m128d);
__m128d Sleef_powd2_u10sse2(__m128d, __m128d);
double Sleef_powd1_u10purec(double, double);
}
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "sim/PairKernel.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace orbivista {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using M = hn::Mask<D>;

constexpr std::size_t Lanes = hn::MaxLanes(D());
// Vectors that together hold one lane group.
constexpr std::size_t GroupVectors = PairLaneGroup / Lanes;
static_assert(PairLaneGroup % Lanes == 0, "a lane group must fill whole vectors");
static_assert(PairLaneGroup == 8, "GroupTotal adds eight partial sums");

// base^exponent, accurate to 1 ulp, with the same bits on every target.
HWY_INLINE V Power(D d, V base, double exponent)
{
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
    V result;
    result.raw = Sleef_powd8_u10avx512fnofma(base.raw, hn::Set(d, exponent).raw);
    return result;
#elif HWY_TARGET == HWY_AVX2
    V result;
    result.raw = Sleef_powd4_u10avx(base.raw, hn::Set(d, exponent).raw);
    return result;
#elif HWY_TARGET == HWY_SSE4
    V result;
    result.raw = Sleef_powd2_u10sse4(base.raw, hn::Set(d, exponent).raw);
    return result;
#elif HWY_TARGET == HWY_SSSE3
    V result;
    result.raw = Sleef_powd2_u10sse2(base.raw, hn::Set(d, exponent).raw);
    return result;
#else
    alignas(64) double lanes[Lanes];
    hn::Store(base, d, lanes);
    for (double& lane : lanes)
        lane = Sleef_powd1_u10purec(lane, exponent);
    return hn::Load(d, lanes);
#endif
}

// One planet of the rows, its numbers in every lane.
struct CRow
{
    std::size_t Index;
    V X, Y, Z, Pull, TouchRadius; // Pull: G x mass
};

// The law, its numbers in every lane.
struct CLawVectors
{
    V G, DistanceScale, RadiusSumScale, NearZero, One;
    double Exponent;
};

// A row's partial sums: lane group position k holds the terms of the
// columns j with j mod PairLaneGroup == k.
struct CRowSums
{
    V X[GroupVectors], Y[GroupVectors], Z[GroupVectors];
};

// The terms of one row on the columns [j, j + Lanes), added to the row's
// partial sums and subtracted (the opposite pull, scaled by the row's mass)
// from the column sums. Lanes outside `columns` add nothing (with kEdge).
template <bool kSquare, bool kEdge>
HWY_INLINE void PairVector(D d, const CLawVectors& law, const CRow& row, const CPairBodies& bodies, std::size_t j,
                           M columns, std::size_t group, CRowSums& sums, const CPairSumArrays& columnSums,
                           std::vector<CTouchingPair>* touching)
{
    const V dx = hn::Sub(hn::LoadU(d, bodies.X + j), row.X);
    const V dy = hn::Sub(hn::LoadU(d, bodies.Y + j), row.Y);
    const V dz = hn::Sub(hn::LoadU(d, bodies.Z + j), row.Z);
    const V length = hn::Sqrt(hn::Add(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), hn::Mul(dz, dz)));

    const V radii = hn::Add(row.TouchRadius, hn::LoadU(d, bodies.TouchRadius + j));
    M touch = hn::Lt(hn::Mul(law.DistanceScale, length), hn::Mul(law.RadiusSumScale, radii));
    // A length is never negative, so this is the two-sided zero test.
    M idle = hn::Or(touch, hn::Lt(length, law.NearZero));
    if (kEdge) {
        touch = hn::And(touch, columns);
        idle = hn::Or(idle, hn::Not(columns));
    }
    if (touching && !hn::AllFalse(d, touch)) {
        alignas(64) double flags[Lanes];
        hn::Store(hn::IfThenElseZero(touch, law.One), d, flags);
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            if (flags[lane] != 0.0)
                touching->push_back(CTouchingPair{row.Index, j + lane});
    }

    const V power = kSquare ? hn::Mul(length, length) : Power(d, length, law.Exponent);
    const V inverse = hn::Div(law.One, hn::Mul(power, length));
    const V ux = hn::Mul(inverse, dx);
    const V uy = hn::Mul(inverse, dy);
    const V uz = hn::Mul(inverse, dz);

    // Idle pairs add exact zeros: whole terms are selected away, since an
    // infinite mass or offset times zero would be NaN.
    const V columnPull = hn::Mul(law.G, hn::LoadU(d, bodies.Mass + j));
    sums.X[group] = hn::Add(sums.X[group], hn::IfThenZeroElse(idle, hn::Mul(columnPull, ux)));
    sums.Y[group] = hn::Add(sums.Y[group], hn::IfThenZeroElse(idle, hn::Mul(columnPull, uy)));
    sums.Z[group] = hn::Add(sums.Z[group], hn::IfThenZeroElse(idle, hn::Mul(columnPull, uz)));
    hn::StoreU(hn::Sub(hn::LoadU(d, columnSums.X + j), hn::IfThenZeroElse(idle, hn::Mul(row.Pull, ux))), d,
               columnSums.X + j);
    hn::StoreU(hn::Sub(hn::LoadU(d, columnSums.Y + j), hn::IfThenZeroElse(idle, hn::Mul(row.Pull, uy))), d,
               columnSums.Y + j);
    hn::StoreU(hn::Sub(hn::LoadU(d, columnSums.Z + j), hn::IfThenZeroElse(idle, hn::Mul(row.Pull, uz))), d,
               columnSums.Z + j);
}

// The partial sums of a lane group added up in a fixed tree.
HWY_INLINE double GroupTotal(D d, const V (&vectors)[GroupVectors])
{
    alignas(64) double p[PairLaneGroup];
    for (std::size_t v = 0; v < GroupVectors; ++v)
        hn::Store(vectors[v], d, p + v * Lanes);
    return ((p[0] + p[1]) + (p[2] + p[3])) + ((p[4] + p[5]) + (p[6] + p[7]));
}

template <bool kSquare>
void SumTile(const CPairBodies& bodies, const CPairLaw& pairLaw, const CPairTile& tile, CPairSumArrays rowSums,
             CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    const D d;
    const CLawVectors law{hn::Set(d, pairLaw.G), hn::Set(d, pairLaw.Touch.DistanceScale),
                          hn::Set(d, pairLaw.Touch.RadiusSumScale), hn::Set(d, 1e-13), hn::Set(d, 1.0),
                          pairLaw.DistanceExponent};
    const bool diagonal = tile.IsDiagonal();
    if (diagonal)
        columnSums = rowSums;
    // The lanes past the last column write their zeros into the padding.
    const std::size_t paddedEnd = tile.ColumnEnd + (PairLaneGroup - tile.ColumnEnd % PairLaneGroup) % PairLaneGroup;
    for (std::size_t j = tile.ColumnBegin; j < paddedEnd; ++j)
        columnSums.X[j] = columnSums.Y[j] = columnSums.Z[j] = 0.0;

    const V columnEnd = hn::Set(d, static_cast<double>(tile.ColumnEnd));
    for (std::size_t i = tile.RowBegin; i < tile.RowEnd; ++i) {
        const CRow row{i,
                       hn::Set(d, bodies.X[i]),
                       hn::Set(d, bodies.Y[i]),
                       hn::Set(d, bodies.Z[i]),
                       hn::Set(d, pairLaw.G * bodies.Mass[i]),
                       hn::Set(d, bodies.TouchRadius[i])};
        CRowSums sums;
        for (std::size_t v = 0; v < GroupVectors; ++v)
            sums.X[v] = sums.Y[v] = sums.Z[v] = hn::Zero(d);

        // On the diagonal a row meets only the columns after it.
        const std::size_t first = diagonal ? i + 1 : tile.ColumnBegin;
        const V firstColumn = hn::Set(d, static_cast<double>(first));
        for (std::size_t group = first - first % PairLaneGroup; group < tile.ColumnEnd; group += PairLaneGroup) {
            const bool edge = group < first || group + PairLaneGroup > tile.ColumnEnd;
            for (std::size_t v = 0; v < GroupVectors; ++v) {
                const std::size_t j = group + v * Lanes;
                if (edge) {
                    const V index = hn::Iota(d, static_cast<double>(j));
                    const M columns = hn::And(hn::Ge(index, firstColumn), hn::Lt(index, columnEnd));
                    PairVector<kSquare, true>(d, law, row, bodies, j, columns, v, sums, columnSums, touching);
                } else {
                    PairVector<kSquare, false>(d, law, row, bodies, j, M(), v, sums, columnSums, touching);
                }
            }
        }

        const double x = GroupTotal(d, sums.X);
        const double y = GroupTotal(d, sums.Y);
        const double z = GroupTotal(d, sums.Z);
        if (diagonal) {
            // After the terms of the rows before it, added as columns.
            rowSums.X[i] += x;
            rowSums.Y[i] += y;
            rowSums.Z[i] += z;
        } else {
            rowSums.X[i] = x;
            rowSums.Y[i] = y;
            rowSums.Z[i] = z;
        }
    }
}

void SumPairTileForTarget(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile,
                          CPairSumArrays rowSums, CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    // The inverse square, the default, needs no power function: length x
    // length is also the correctly rounded square.
    if (law.DistanceExponent == 2.0)
        SumTile<true>(bodies, law, tile, rowSums, columnSums, touching);
    else
        SumTile<false>(bodies, law, tile, rowSums, columnSums, touching);
}

} // namespace HWY_NAMESPACE
} // namespace orbivista
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orbivista {
HWY_EXPORT(SumPairTileForTarget);
} // namespace orbivista

void SumPairTile(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile, CPairSumArrays rowSums,
                 CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    HWY_DYNAMIC_DISPATCH(orbivista::SumPairTileForTarget)(bodies, law, tile, rowSums, columnSums, touching);
}
#endif
