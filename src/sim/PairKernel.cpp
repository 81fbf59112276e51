// One body per SIMD target (Highway's dynamic dispatch): this file is
// compiled once for each target, and SumPairTile calls the best one the
// processor supports.

#include "sim/PairKernel.h"

#include <algorithm>
#include <immintrin.h>

// The power of SLEEF (u10: within 1 ulp). Its variants that use fused
// multiply-adds give the same bits at every vector width, and so do those
// that use none, but the two families differ now and then in the last bit.
// So the family follows the processor, not the SIMD target: every target a
// processor may select gives the same doubles. (Processors without FMA, older
// than about 2013, may step the planets a last bit differently under
// exponents other than 2; the FMA family is a third faster.) Declared here
// because sleef.h declares each variant only when the whole file is compiled
// for its instruction set. The wide ones carry their instruction set as a
// target attribute: passing a 256- or 512-bit vector to a function compiled
// without it would follow another calling convention (Clang refuses that).
#ifndef ORBIVISTA_SLEEF_POWER_DECLARED
#define ORBIVISTA_SLEEF_POWER_DECLARED
extern "C" {
__attribute__((target("avx512f"))) __m512d Sleef_powd8_u10avx512f(__m512d, __m512d);
__attribute__((target("avx2,fma"))) __m256d Sleef_powd4_u10avx2(__m256d, __m256d);
__m128d Sleef_powd2_u10avx2128(__m128d, __m128d);
__m128d Sleef_powd2_u10sse4(__m128d, __m128d);
__m128d Sleef_powd2_u10sse2(__m128d, __m128d);
double Sleef_powd1_u10purecfma(double, double);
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

// Whether SLEEF's FMA family may run here: its 128-bit and scalar variants
// need AVX2 and FMA.
HWY_INLINE bool ProcessorFuses()
{
    static const bool fuses = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return fuses;
}

// base^exponent, accurate to 1 ulp, the same bits on every target.
HWY_INLINE V Power(D d, V base, double exponent)
{
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
    V result;
    result.raw = Sleef_powd8_u10avx512f(base.raw, hn::Set(d, exponent).raw);
    return result;
#elif HWY_TARGET == HWY_AVX2
    V result;
    result.raw = Sleef_powd4_u10avx2(base.raw, hn::Set(d, exponent).raw);
    return result;
#elif HWY_TARGET == HWY_SSE4 || HWY_TARGET == HWY_SSSE3
    V result;
    const V power = hn::Set(d, exponent);
    if (ProcessorFuses())
        result.raw = Sleef_powd2_u10avx2128(base.raw, power.raw);
#if HWY_TARGET == HWY_SSE4
    else
        result.raw = Sleef_powd2_u10sse4(base.raw, power.raw);
#else
    else
        result.raw = Sleef_powd2_u10sse2(base.raw, power.raw);
#endif
    return result;
#else
    alignas(64) double lanes[Lanes];
    hn::Store(base, d, lanes);
    for (double& lane : lanes)
        lane = ProcessorFuses() ? Sleef_powd1_u10purecfma(lane, exponent) : Sleef_powd1_u10purec(lane, exponent);
    return hn::Load(d, lanes);
#endif
}

// One planet of the rows, its numbers in every lane, with the partial sums
// of its row: lane group position k holds the terms of the columns j with
// j mod PairLaneGroup == k.
struct CRow
{
    std::size_t Index;
    V X, Y, Z, Pull, TouchRadius; // Pull: G x mass
    std::size_t FirstColumn; // on the diagonal, the columns before it add nothing
    V SumX[GroupVectors], SumY[GroupVectors], SumZ[GroupVectors];
};

// The law, its numbers in every lane.
struct CLawVectors
{
    V G, DistanceScale, RadiusSumScale, NearZero, One;
    double Exponent;
    std::size_t ColumnEnd;
};

// The columns of a tile as the inner loops read and write them: the planets'
// arrays only read, the column sums only written through these pointers.
struct CColumns
{
    const double* HWY_RESTRICT X;
    const double* HWY_RESTRICT Y;
    const double* HWY_RESTRICT Z;
    const double* HWY_RESTRICT Mass;
    const double* HWY_RESTRICT TouchRadius;
    double* HWY_RESTRICT SumX;
    double* HWY_RESTRICT SumY;
    double* HWY_RESTRICT SumZ;
};

// The offset from a row's planet to the columns', and the factor that makes
// it the pull along the line: 1 / (length^exponent x length). Idle lanes
// (touching, coincident, or outside the tile with kEdge) are flagged.
struct CPairTerm
{
    V Dx, Dy, Dz, Inverse;
    M Idle;
};

template <bool kSquare, bool kEdge>
HWY_INLINE CPairTerm PairTerm(D d, const CLawVectors& law, const CRow& row, V x, V y, V z, V touchRadius,
                              std::size_t j, std::vector<CTouchingPair>* touching)
{
    CPairTerm t;
    t.Dx = hn::Sub(x, row.X);
    t.Dy = hn::Sub(y, row.Y);
    t.Dz = hn::Sub(z, row.Z);
    const V length = hn::Sqrt(hn::Add(hn::Add(hn::Mul(t.Dx, t.Dx), hn::Mul(t.Dy, t.Dy)), hn::Mul(t.Dz, t.Dz)));
    M touch = hn::Lt(hn::Mul(law.DistanceScale, length),
                     hn::Mul(law.RadiusSumScale, hn::Add(row.TouchRadius, touchRadius)));
    // A length is never negative, so this is the two-sided zero test.
    t.Idle = hn::Or(touch, hn::Lt(length, law.NearZero));
    if (kEdge) {
        const V index = hn::Iota(d, static_cast<double>(j));
        const M columns = hn::And(hn::Ge(index, hn::Set(d, static_cast<double>(row.FirstColumn))),
                                  hn::Lt(index, hn::Set(d, static_cast<double>(law.ColumnEnd))));
        touch = hn::And(touch, columns);
        t.Idle = hn::Or(t.Idle, hn::Not(columns));
    }
    if (touching && !hn::AllFalse(d, touch)) {
        alignas(64) double flags[Lanes];
        hn::Store(hn::VecFromMask(d, touch), d, flags);
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            if (flags[lane] != 0.0)
                touching->push_back(CTouchingPair{row.Index, j + lane});
    }
    const V power = kSquare ? hn::Mul(length, length) : Power(d, length, law.Exponent);
    t.Inverse = hn::Div(law.One, hn::Mul(power, length));
    return t;
}

// The term of one row on the columns [j, j + Lanes): added to the row's
// partial sums and subtracted from the column sums (the opposite pull,
// scaled by the row's mass). Idle pairs add exact zeros: their factors are
// selected away after the masses are in, since an infinite mass times zero
// would be NaN. (Their offsets are finite: an infinite one is idle only under
// a negative drawing scale, and then the whole scene is no longer finite.)
HWY_INLINE void AddRowTerm(const CPairTerm& t, V columnPull, CRow& row, std::size_t group, V& columnX, V& columnY,
                           V& columnZ)
{
    const V rowFactor = hn::IfThenZeroElse(t.Idle, hn::Mul(columnPull, t.Inverse));
    const V columnFactor = hn::IfThenZeroElse(t.Idle, hn::Mul(row.Pull, t.Inverse));
    row.SumX[group] = hn::Add(row.SumX[group], hn::Mul(rowFactor, t.Dx));
    row.SumY[group] = hn::Add(row.SumY[group], hn::Mul(rowFactor, t.Dy));
    row.SumZ[group] = hn::Add(row.SumZ[group], hn::Mul(rowFactor, t.Dz));
    columnX = hn::Sub(columnX, hn::Mul(columnFactor, t.Dx));
    columnY = hn::Sub(columnY, hn::Mul(columnFactor, t.Dy));
    columnZ = hn::Sub(columnZ, hn::Mul(columnFactor, t.Dz));
}

// The terms of one or two rows on the columns [j, j + Lanes): the rows
// share the loads of the columns and the update of their sums, which take
// the first row's term before the second's.
template <bool kSquare, bool kEdge, bool kTwoRows>
HWY_INLINE void AddTerms(D d, const CLawVectors& law, CRow& first, CRow& second, const CColumns& columns,
                         std::size_t j, std::size_t group, std::vector<CTouchingPair>* touching)
{
    const V x = hn::LoadU(d, columns.X + j);
    const V y = hn::LoadU(d, columns.Y + j);
    const V z = hn::LoadU(d, columns.Z + j);
    const V touchRadius = hn::LoadU(d, columns.TouchRadius + j);
    const V columnPull = hn::Mul(law.G, hn::LoadU(d, columns.Mass + j));
    V sumX = hn::LoadU(d, columns.SumX + j);
    V sumY = hn::LoadU(d, columns.SumY + j);
    V sumZ = hn::LoadU(d, columns.SumZ + j);
    const CPairTerm a = PairTerm<kSquare, kEdge>(d, law, first, x, y, z, touchRadius, j, touching);
    if (kTwoRows) {
        const CPairTerm b = PairTerm<kSquare, kEdge>(d, law, second, x, y, z, touchRadius, j, touching);
        AddRowTerm(a, columnPull, first, group, sumX, sumY, sumZ);
        AddRowTerm(b, columnPull, second, group, sumX, sumY, sumZ);
    } else {
        AddRowTerm(a, columnPull, first, group, sumX, sumY, sumZ);
    }
    hn::StoreU(sumX, d, columns.SumX + j);
    hn::StoreU(sumY, d, columns.SumY + j);
    hn::StoreU(sumZ, d, columns.SumZ + j);
}

// The partial sums of a lane group added up in a fixed tree.
HWY_INLINE double GroupTotal(D d, const V (&vectors)[GroupVectors])
{
    alignas(64) double p[PairLaneGroup];
    for (std::size_t v = 0; v < GroupVectors; ++v)
        hn::Store(vectors[v], d, p + v * Lanes);
    return ((p[0] + p[1]) + (p[2] + p[3])) + ((p[4] + p[5]) + (p[6] + p[7]));
}

HWY_INLINE CRow StartRow(D d, const CLawVectors& law, const CPairBodies& bodies, const CPairTile& tile,
                         std::size_t i)
{
    CRow row;
    row.Index = i;
    row.X = hn::Set(d, bodies.X[i]);
    row.Y = hn::Set(d, bodies.Y[i]);
    row.Z = hn::Set(d, bodies.Z[i]);
    row.Pull = hn::Mul(law.G, hn::Set(d, bodies.Mass[i]));
    row.TouchRadius = hn::Set(d, bodies.TouchRadius[i]);
    // On the diagonal a row meets only the columns after it.
    row.FirstColumn = tile.IsDiagonal() ? i + 1 : tile.ColumnBegin;
    for (std::size_t v = 0; v < GroupVectors; ++v)
        row.SumX[v] = row.SumY[v] = row.SumZ[v] = hn::Zero(d);
    return row;
}

HWY_INLINE void FinishRow(D d, const CPairTile& tile, const CRow& row, CPairSumArrays rowSums)
{
    const double x = GroupTotal(d, row.SumX);
    const double y = GroupTotal(d, row.SumY);
    const double z = GroupTotal(d, row.SumZ);
    if (tile.IsDiagonal()) {
        // After the terms of the rows before it, added as columns.
        rowSums.X[row.Index] += x;
        rowSums.Y[row.Index] += y;
        rowSums.Z[row.Index] += z;
    } else {
        rowSums.X[row.Index] = x;
        rowSums.Y[row.Index] = y;
        rowSums.Z[row.Index] = z;
    }
}

// The rows `first` and, with kTwoRows, first + 1 against the tile's columns.
template <bool kSquare, bool kTwoRows>
HWY_INLINE void SumRows(D d, const CLawVectors& law, const CPairBodies& bodies, const CPairTile& tile,
                        std::size_t first, CPairSumArrays rowSums, const CPairSumArrays& columnSums,
                        std::vector<CTouchingPair>* touching)
{
    CRow a = StartRow(d, law, bodies, tile, first);
    CRow b = kTwoRows ? StartRow(d, law, bodies, tile, first + 1) : a;
    const CColumns columns{bodies.X,        bodies.Y,        bodies.Z,        bodies.Mass, bodies.TouchRadius,
                           columnSums.X, columnSums.Y, columnSums.Z};
    const bool diagonal = tile.IsDiagonal();
    const std::size_t firstColumn = diagonal ? first + 1 : tile.ColumnBegin;
    // Before this column the rows' first columns need lane masks.
    const std::size_t sharedColumns = diagonal ? first + 2 : tile.ColumnBegin;
    for (std::size_t group = firstColumn - firstColumn % PairLaneGroup; group < tile.ColumnEnd;
         group += PairLaneGroup) {
        const bool edge = group < sharedColumns || group + PairLaneGroup > tile.ColumnEnd;
        for (std::size_t v = 0; v < GroupVectors; ++v) {
            const std::size_t j = group + v * Lanes;
            if (edge)
                AddTerms<kSquare, true, kTwoRows>(d, law, a, b, columns, j, v, touching);
            else
                AddTerms<kSquare, false, kTwoRows>(d, law, a, b, columns, j, v, touching);
        }
    }
    FinishRow(d, tile, a, rowSums);
    if (kTwoRows)
        FinishRow(d, tile, b, rowSums);
}

template <bool kSquare>
void SumTile(const CPairBodies& bodies, const CPairLaw& pairLaw, const CPairTile& tile, CPairSumArrays rowSums,
             CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    const D d;
    const CLawVectors law{hn::Set(d, pairLaw.G),
                          hn::Set(d, pairLaw.Touch.DistanceScale),
                          hn::Set(d, pairLaw.Touch.RadiusSumScale),
                          hn::Set(d, 1e-13),
                          hn::Set(d, 1.0),
                          pairLaw.DistanceExponent,
                          tile.ColumnEnd};
    if (tile.IsDiagonal())
        columnSums = rowSums;
    // The lanes past the last column write their zeros into the padding.
    const std::size_t paddedEnd = tile.ColumnEnd + (PairLaneGroup - tile.ColumnEnd % PairLaneGroup) % PairLaneGroup;
    for (std::size_t j = tile.ColumnBegin; j < paddedEnd; ++j)
        columnSums.X[j] = columnSums.Y[j] = columnSums.Z[j] = 0.0;

    std::size_t i = tile.RowBegin;
    for (; i + 2 <= tile.RowEnd; i += 2)
        SumRows<kSquare, true>(d, law, bodies, tile, i, rowSums, columnSums, touching);
    if (i < tile.RowEnd)
        SumRows<kSquare, false>(d, law, bodies, tile, i, rowSums, columnSums, touching);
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

// The touch test alone, for the pairs of a tile. Most pairs are plainly
// apart or plainly touching: comparing the squares (scale^2 x length^2
// against the radius sum^2, with a margin far above their rounding) decides
// them without a square root. The rest, within 1e-12 of touching (or with
// numbers outside the normal range), take the exact test of the pair sums.
struct CTouchVectors
{
    V DistanceScale, RadiusSumScale, ScaleSquared, Zero, Tiny, Huge, AboveMargin, BelowMargin;
    bool Screen; // the squares decide only under a positive, normal scale
};

template <bool kEdge>
HWY_INLINE void FindTouchingVector(D d, const CTouchVectors& law, std::size_t i, V x, V y, V z, V radius,
                                   const CPairBodies& bodies, std::size_t j, std::size_t firstColumn,
                                   std::size_t columnEnd, std::vector<CTouchingPair>& touching)
{
    const V dx = hn::Sub(hn::LoadU(d, bodies.X + j), x);
    const V dy = hn::Sub(hn::LoadU(d, bodies.Y + j), y);
    const V dz = hn::Sub(hn::LoadU(d, bodies.Z + j), z);
    const V squared = hn::Add(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), hn::Mul(dz, dz));
    const V radiusSum = hn::Mul(law.RadiusSumScale, hn::Add(radius, hn::LoadU(d, bodies.TouchRadius + j)));
    M touch;
    bool decided = false;
    if (law.Screen) {
        const V scaled = hn::Mul(law.ScaleSquared, squared);
        const V reach = hn::Mul(radiusSum, radiusSum);
        // A radius sum of zero or below (or NaN) touches nothing.
        const M positive = hn::Gt(radiusSum, law.Zero);
        const M normal = hn::And(positive, hn::And(hn::Ge(reach, law.Tiny), hn::Le(reach, law.Huge)));
        const M apart = hn::Or(hn::Not(positive), hn::And(normal, hn::Gt(scaled, hn::Mul(reach, law.AboveMargin))));
        touch = hn::And(normal, hn::Lt(scaled, hn::Mul(reach, law.BelowMargin)));
        decided = hn::AllTrue(d, hn::Or(apart, touch));
    }
    if (!decided)
        touch = hn::Lt(hn::Mul(law.DistanceScale, hn::Sqrt(squared)), radiusSum);
    if (kEdge) {
        const V index = hn::Iota(d, static_cast<double>(j));
        touch = hn::And(touch, hn::And(hn::Ge(index, hn::Set(d, static_cast<double>(firstColumn))),
                                       hn::Lt(index, hn::Set(d, static_cast<double>(columnEnd)))));
    }
    if (hn::AllFalse(d, touch))
        return;
    alignas(64) double flags[Lanes];
    hn::Store(hn::VecFromMask(d, touch), d, flags);
    for (std::size_t lane = 0; lane < Lanes; ++lane)
        if (flags[lane] != 0.0)
            touching.push_back(CTouchingPair{i, j + lane});
}

void FindTouchingForTarget(const CPairBodies& bodies, const CTouchTest& test, const CPairTile& tile,
                           std::vector<CTouchingPair>& touching)
{
    const D d;
    const double scaleSquared = test.DistanceScale * test.DistanceScale;
    const CTouchVectors law{hn::Set(d, test.DistanceScale),
                            hn::Set(d, test.RadiusSumScale),
                            hn::Set(d, scaleSquared),
                            hn::Zero(d),
                            hn::Set(d, 1e-290),
                            hn::Set(d, 1e290),
                            hn::Set(d, 1.0 + 1e-12),
                            hn::Set(d, 1.0 - 1e-12),
                            test.DistanceScale > 0.0 && scaleSquared >= 1e-290 && scaleSquared <= 1e290};
    for (std::size_t i = tile.RowBegin; i < tile.RowEnd; ++i) {
        const V x = hn::Set(d, bodies.X[i]);
        const V y = hn::Set(d, bodies.Y[i]);
        const V z = hn::Set(d, bodies.Z[i]);
        const V radius = hn::Set(d, bodies.TouchRadius[i]);
        const std::size_t first = tile.IsDiagonal() ? i + 1 : tile.ColumnBegin;
        for (std::size_t j = first - first % Lanes; j < tile.ColumnEnd; j += Lanes) {
            if (j < first || j + Lanes > tile.ColumnEnd)
                FindTouchingVector<true>(d, law, i, x, y, z, radius, bodies, j, first, tile.ColumnEnd, touching);
            else
                FindTouchingVector<false>(d, law, i, x, y, z, radius, bodies, j, first, tile.ColumnEnd, touching);
        }
    }
}

} // namespace HWY_NAMESPACE
} // namespace orbivista
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orbivista {
HWY_EXPORT(SumPairTileForTarget);
HWY_EXPORT(FindTouchingForTarget);
} // namespace orbivista

void FindTouchingInTile(const CPairBodies& bodies, const CTouchTest& test, const CPairTile& tile,
                        std::vector<CTouchingPair>& touching)
{
    HWY_DYNAMIC_DISPATCH(orbivista::FindTouchingForTarget)(bodies, test, tile, touching);
}

void SumPairTile(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile, CPairSumArrays rowSums,
                 CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    HWY_DYNAMIC_DISPATCH(orbivista::SumPairTileForTarget)(bodies, law, tile, rowSums, columnSums, touching);
}
#endif
