// The pair term of PairKernel.h on vectors of columns. One body per SIMD
// target (Highway's dynamic dispatch): this file is compiled once for each
// target, and SumPairTile calls the best one the processor supports.
//
// Speed comes from keeping the square-root and division unit busy, which
// bounds any kernel of this arithmetic: four rows meet each vector of
// columns at once, so their square roots and divisions are independent; those
// of the next vector are issued before the sums of this one; the rows' sums
// stay in registers and the columns' sums are loaded and stored once for all
// four rows. bench/PairKernelBench.cpp measures it against a reference kernel
// of the same arithmetic without the touch test.

#include "sim/PairKernel.h"

#include "sim/Vector3.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "sim/PairKernel.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "sim/PairPower-inl.h"
#include "sim/SimdDoubles-inl.h"

HWY_BEFORE_NAMESPACE();
namespace orbivista {
namespace HWY_NAMESPACE {
// Vectors that together hold one lane group.
constexpr std::size_t GroupVectors = PairLaneGroup / Lanes;
static_assert(PairLaneGroup % Lanes == 0, "a lane group must fill whole vectors");
static_assert(PairLaneGroup == 8, "GroupTotal adds eight partial sums");

// Rows that meet each vector of columns together: four square roots and
// divisions in flight, and few enough sums and terms for the registers.
constexpr std::size_t RowsAtOnce = 4;

// What a tile's sums depend on beyond the planets: the inverse-square law
// needs no power function (length x length is also the correctly rounded
// square), and where every G x mass of the tile is finite, an idle pair's
// factor may be zeroed before the masses come in (a finite pull times zero
// is a zero, whose sign no sum can keep), which saves a selection per pair.
template <bool kSquare, bool kFinitePulls>
struct CVariant
{
    static constexpr bool Square = kSquare;
    static constexpr bool FinitePulls = kFinitePulls;
};

// The law, its numbers in every lane.
struct CLawVectors
{
    V G, DistanceScale, RadiusSumScale, NearZero, One;
    double Exponent;
};

// The planets' arrays, read only, and the column sums, written only through
// these pointers.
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

// The rows [First, First + R) of a tile, their numbers in every lane.
template <std::size_t R>
struct CRows
{
    std::size_t First;
    V X[R], Y[R], Z[R], Pull[R], TouchRadius[R]; // Pull: G x mass
    // As a double: the first column each row meets (on the diagonal, the
    // columns before it add nothing), and the end of the tile's columns.
    V FirstColumn[R];
    V ColumnEnd;
};

// The rows' sums of one vector of their lane group.
template <std::size_t R>
struct CRowSums
{
    V X[R], Y[R], Z[R];
};

// Partial sums of whole lane groups: position k of a row's group holds the
// terms of the columns j with j mod PairLaneGroup == k.
template <std::size_t R>
struct CRowPartials
{
    alignas(64) double X[R][PairLaneGroup];
    alignas(64) double Y[R][PairLaneGroup];
    alignas(64) double Z[R][PairLaneGroup];
};

// The lanes of the columns [j, j + Lanes) that row r meets in its tile.
template <std::size_t R>
HWY_INLINE M ColumnsInTile(D d, const CRows<R>& rows, std::size_t r, std::size_t j)
{
    const V index = hn::Iota(d, static_cast<double>(j));
    return hn::And(hn::Ge(index, rows.FirstColumn[r]), hn::Lt(index, rows.ColumnEnd));
}

// Whether the rows' planets touch those of the columns [j, j + Lanes).
template <bool kEdge, std::size_t R>
HWY_INLINE M Touching(D d, const CLawVectors& law, const CRows<R>& rows, std::size_t r, V length, V touchRadius,
                      std::size_t j)
{
    const M touch = hn::Lt(hn::Mul(law.DistanceScale, length),
                           hn::Mul(law.RadiusSumScale, hn::Add(rows.TouchRadius[r], touchRadius)));
    return kEdge ? hn::And(touch, ColumnsInTile(d, rows, r, j)) : touch;
}

HWY_INLINE V Length(V dx, V dy, V dz)
{
    return hn::Sqrt(hn::Add(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), hn::Mul(dz, dz)));
}

// Appends the touching pairs of the rows and the columns [j, j + Lanes), in
// row order: the touch test again, for the few vectors that hold one.
template <bool kEdge, std::size_t R>
HWY_NOINLINE void RecordTouching(D d, const CLawVectors& law, const CRows<R>& rows, const CColumns& columns,
                                 std::size_t j, std::vector<CTouchingPair>& touching)
{
    const V x = hn::LoadU(d, columns.X + j);
    const V y = hn::LoadU(d, columns.Y + j);
    const V z = hn::LoadU(d, columns.Z + j);
    const V touchRadius = hn::LoadU(d, columns.TouchRadius + j);
    for (std::size_t r = 0; r < R; ++r) {
        const V length = Length(hn::Sub(x, rows.X[r]), hn::Sub(y, rows.Y[r]), hn::Sub(z, rows.Z[r]));
        alignas(64) double flags[Lanes];
        hn::Store(hn::VecFromMask(d, Touching<kEdge>(d, law, rows, r, length, touchRadius, j)), d, flags);
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            if (flags[lane] != 0.0)
                touching.push_back(CTouchingPair{rows.First + r, j + lane});
    }
}

// The pair terms of the rows on the columns [j, j + Lanes), up to the
// factor 1 / (length^exponent x length), with the pairs that add nothing:
// touching, coincident, or (kEdge) outside the tile. Under finite pulls their
// Inverse is zero instead.
template <std::size_t R>
struct CPairTerms
{
    V Dx[R], Dy[R], Dz[R], Inverse[R];
    M Idle[R];
};

// Returns whether any pair touches.
template <class Variant, bool kEdge, std::size_t R>
HWY_INLINE bool ComputeTerms(D d, const CLawVectors& law, const CRows<R>& rows, const CColumns& columns,
                             std::size_t j, CPairTerms<R>& t)
{
    const V x = hn::LoadU(d, columns.X + j);
    const V y = hn::LoadU(d, columns.Y + j);
    const V z = hn::LoadU(d, columns.Z + j);
    const V touchRadius = hn::LoadU(d, columns.TouchRadius + j);
    M anyTouch = hn::FirstN(d, 0);
    for (std::size_t r = 0; r < R; ++r) {
        t.Dx[r] = hn::Sub(x, rows.X[r]);
        t.Dy[r] = hn::Sub(y, rows.Y[r]);
        t.Dz[r] = hn::Sub(z, rows.Z[r]);
        const V length = Length(t.Dx[r], t.Dy[r], t.Dz[r]);
        const M touch = Touching<kEdge>(d, law, rows, r, length, touchRadius, j);
        anyTouch = hn::Or(anyTouch, touch);
        // A length is never negative, so this is the two-sided zero test.
        M idle = hn::Or(touch, hn::Lt(length, law.NearZero));
        if (kEdge)
            idle = hn::Or(idle, hn::Not(ColumnsInTile(d, rows, r, j)));
        const V power = Variant::Square ? hn::Mul(length, length) : Power(d, length, law.Exponent);
        const V inverse = hn::Div(law.One, hn::Mul(power, length));
        if (Variant::FinitePulls) {
            t.Inverse[r] = hn::IfThenZeroElse(idle, inverse);
        } else {
            t.Inverse[r] = inverse;
            t.Idle[r] = idle;
        }
    }
    return !hn::AllFalse(d, anyTouch);
}

// The terms added to the rows' sums and subtracted from the column sums (the
// opposite pull, scaled by the row's mass), the column sums taking the rows'
// terms in row order. Idle pairs add exact zeros: without finite pulls their
// factors are selected away after the masses are in, since an infinite mass
// times zero would be NaN. (Their offsets are finite: an infinite one is idle
// only under a negative drawing scale, and then the whole scene is no longer
// finite.)
template <class Variant, std::size_t R>
HWY_INLINE void AddTerms(D d, const CLawVectors& law, const CRows<R>& rows, const CPairTerms<R>& t,
                         CRowSums<R>& sums, const CColumns& columns, std::size_t j)
{
    const V columnPull = hn::Mul(law.G, hn::LoadU(d, columns.Mass + j));
    V sumX = hn::LoadU(d, columns.SumX + j);
    V sumY = hn::LoadU(d, columns.SumY + j);
    V sumZ = hn::LoadU(d, columns.SumZ + j);
    for (std::size_t r = 0; r < R; ++r) {
        V rowFactor = hn::Mul(columnPull, t.Inverse[r]);
        V columnFactor = hn::Mul(rows.Pull[r], t.Inverse[r]);
        if (!Variant::FinitePulls) {
            rowFactor = hn::IfThenZeroElse(t.Idle[r], rowFactor);
            columnFactor = hn::IfThenZeroElse(t.Idle[r], columnFactor);
        }
        sums.X[r] = hn::Add(sums.X[r], hn::Mul(rowFactor, t.Dx[r]));
        sums.Y[r] = hn::Add(sums.Y[r], hn::Mul(rowFactor, t.Dy[r]));
        sums.Z[r] = hn::Add(sums.Z[r], hn::Mul(rowFactor, t.Dz[r]));
        sumX = hn::Sub(sumX, hn::Mul(columnFactor, t.Dx[r]));
        sumY = hn::Sub(sumY, hn::Mul(columnFactor, t.Dy[r]));
        sumZ = hn::Sub(sumZ, hn::Mul(columnFactor, t.Dz[r]));
    }
    hn::StoreU(sumX, d, columns.SumX + j);
    hn::StoreU(sumY, d, columns.SumY + j);
    hn::StoreU(sumZ, d, columns.SumZ + j);
}

// The partial sums of a lane group added up in a fixed tree.
HWY_INLINE double GroupTotal(const double (&p)[PairLaneGroup])
{
    return ((p[0] + p[1]) + (p[2] + p[3])) + ((p[4] + p[5]) + (p[6] + p[7]));
}

template <std::size_t R>
HWY_INLINE void StartRows(D d, const CLawVectors& law, const CPairBodies& bodies, const CPairTile& tile,
                          std::size_t first, CRows<R>& rows)
{
    rows.First = first;
    rows.ColumnEnd = hn::Set(d, static_cast<double>(tile.ColumnEnd));
    for (std::size_t r = 0; r < R; ++r) {
        const std::size_t i = first + r;
        rows.X[r] = hn::Set(d, bodies.X[i]);
        rows.Y[r] = hn::Set(d, bodies.Y[i]);
        rows.Z[r] = hn::Set(d, bodies.Z[i]);
        rows.Pull[r] = hn::Mul(law.G, hn::Set(d, bodies.Mass[i]));
        rows.TouchRadius[r] = hn::Set(d, bodies.TouchRadius[i]);
        // On the diagonal a row meets only the columns after it.
        rows.FirstColumn[r] = hn::Set(d, static_cast<double>(tile.IsDiagonal() ? i + 1 : tile.ColumnBegin));
    }
}

template <std::size_t R>
HWY_INLINE void FinishRows(const CPairTile& tile, std::size_t first, const CRowPartials<R>& partials,
                           CPairSumArrays rowSums)
{
    for (std::size_t r = 0; r < R; ++r) {
        const std::size_t i = first + r;
        const double x = GroupTotal(partials.X[r]);
        const double y = GroupTotal(partials.Y[r]);
        const double z = GroupTotal(partials.Z[r]);
        if (tile.IsDiagonal()) {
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

// Notes that a pair of the lane group touches. (Only noted: a call in the
// loops over the columns would cost them their registers.)
HWY_INLINE void NoteTouching(std::uint8_t* touchedGroups, const CPairTile& tile, std::size_t group, bool touch)
{
    if (touchedGroups && touch)
        touchedGroups[(group - tile.ColumnBegin) / PairLaneGroup] = 1;
}

// Vector v of a lane group that needs lane masks.
template <class Variant, std::size_t R>
HWY_INLINE void SumEdgeGroup(D d, const CLawVectors& law, const CRows<R>& rows, CRowSums<R>& sums,
                             const CColumns& columns, const CPairTile& tile, std::size_t group, std::size_t v,
                             std::uint8_t* touchedGroups)
{
    CPairTerms<R> terms;
    const std::size_t j = group + v * Lanes;
    NoteTouching(touchedGroups, tile, group, ComputeTerms<Variant, true>(d, law, rows, columns, j, terms));
    AddTerms<Variant>(d, law, rows, terms, sums, columns, j);
}

// Vector v of the lane groups [begin, end), which need no lane masks. The
// terms of each vector are computed one vector ahead of their sums, so that
// the square roots and divisions of the next vector are under way while the
// sums wait for those of this one. The terms computed ahead are kept in one
// set copied on, or (kTakeTurns) in two that take turns: either way they stay
// in registers, but which way the compiler manages it depends on the size of
// the register file (measured).
template <class Variant, std::size_t R>
HWY_INLINE void SumInnerGroups(D d, const CLawVectors& law, const CRows<R>& rows, CRowSums<R>& sums,
                               const CColumns& columns, const CPairTile& tile, std::size_t begin, std::size_t end,
                               std::size_t v, std::uint8_t* touchedGroups)
{
    constexpr bool kTakeTurns = HWY_TARGET != HWY_AVX3 && HWY_TARGET != HWY_AVX3_DL;
    const auto compute = [&](std::size_t group, CPairTerms<R>& terms) {
        NoteTouching(touchedGroups, tile, group,
                     ComputeTerms<Variant, false>(d, law, rows, columns, group + v * Lanes, terms));
    };
    const auto add = [&](std::size_t group, const CPairTerms<R>& terms) {
        AddTerms<Variant>(d, law, rows, terms, sums, columns, group + v * Lanes);
    };
    CPairTerms<R> current;
    compute(begin, current);
    std::size_t group = begin;
    if constexpr (kTakeTurns) {
        CPairTerms<R> other;
        for (; group + 2 * PairLaneGroup < end; group += 2 * PairLaneGroup) {
            compute(group + PairLaneGroup, other);
            add(group, current);
            compute(group + 2 * PairLaneGroup, current);
            add(group + PairLaneGroup, other);
        }
        if (group + PairLaneGroup < end) {
            compute(group + PairLaneGroup, other);
            add(group, current);
            add(group + PairLaneGroup, other);
            return;
        }
    } else {
        for (; group + PairLaneGroup < end; group += PairLaneGroup) {
            CPairTerms<R> next;
            compute(group + PairLaneGroup, next);
            add(group, current);
            current = next;
        }
    }
    add(group, current);
}

// The rows [first, first + R) against the tile's columns. A lane group
// wider than a vector is summed one vector of it at a time over all the
// columns, so that each row keeps three sums in registers on every target.
template <class Variant, std::size_t R>
HWY_INLINE void SumRows(D d, const CLawVectors& law, const CPairBodies& bodies, const CPairTile& tile,
                        std::size_t first, CPairSumArrays rowSums, const CColumns& columns,
                        std::uint8_t* touchedGroups, std::vector<CTouchingPair>* touching)
{
    CRows<R> rows;
    StartRows(d, law, bodies, tile, first, rows);
    const std::size_t firstColumn = tile.IsDiagonal() ? first + 1 : tile.ColumnBegin;
    const std::size_t firstGroup = firstColumn - firstColumn % PairLaneGroup;
    // Before this column the rows' first columns need lane masks.
    const std::size_t sharedColumns = tile.IsDiagonal() ? first + R : tile.ColumnBegin;
    // Lane groups from innerBegin to innerEnd lie wholly after the rows'
    // first columns and before the tile's end: they need no lane masks.
    const std::size_t innerBegin =
        std::max(firstGroup, sharedColumns + (PairLaneGroup - sharedColumns % PairLaneGroup) % PairLaneGroup);
    const std::size_t innerEnd = tile.ColumnEnd - tile.ColumnEnd % PairLaneGroup;
    CRowPartials<R> partials;
    for (std::size_t v = 0; v < GroupVectors; ++v) {
        CRowSums<R> sums;
        for (std::size_t r = 0; r < R; ++r)
            sums.X[r] = sums.Y[r] = sums.Z[r] = hn::Zero(d);
        std::size_t group = firstGroup;
        for (; group < tile.ColumnEnd && group < innerBegin; group += PairLaneGroup)
            SumEdgeGroup<Variant>(d, law, rows, sums, columns, tile, group, v, touchedGroups);
        if (group < innerEnd) {
            SumInnerGroups<Variant>(d, law, rows, sums, columns, tile, group, innerEnd, v, touchedGroups);
            group = innerEnd;
        }
        for (; group < tile.ColumnEnd; group += PairLaneGroup)
            SumEdgeGroup<Variant>(d, law, rows, sums, columns, tile, group, v, touchedGroups);
        for (std::size_t r = 0; r < R; ++r) {
            hn::Store(sums.X[r], d, partials.X[r] + v * Lanes);
            hn::Store(sums.Y[r], d, partials.Y[r] + v * Lanes);
            hn::Store(sums.Z[r], d, partials.Z[r] + v * Lanes);
        }
    }
    FinishRows(tile, first, partials, rowSums);
    if (touchedGroups) {
        for (std::size_t group = firstGroup; group < tile.ColumnEnd; group += PairLaneGroup) {
            std::uint8_t& touched = touchedGroups[(group - tile.ColumnBegin) / PairLaneGroup];
            if (!touched)
                continue;
            touched = 0;
            const bool edge = group < sharedColumns || group + PairLaneGroup > tile.ColumnEnd;
            for (std::size_t v = 0; v < GroupVectors; ++v) {
                if (edge)
                    RecordTouching<true>(d, law, rows, columns, group + v * Lanes, *touching);
                else
                    RecordTouching<false>(d, law, rows, columns, group + v * Lanes, *touching);
            }
        }
    }
}

// Whether G x mass is finite for every planet of the tile.
bool PullsFinite(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile)
{
    const auto finite = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            if (!std::isfinite(law.G * bodies.Mass[i]))
                return false;
        return true;
    };
    return finite(tile.RowBegin, tile.RowEnd) && finite(tile.ColumnBegin, tile.ColumnEnd);
}

template <class Variant>
void SumTile(const CPairBodies& bodies, const CPairLaw& pairLaw, const CPairTile& tile, CPairSumArrays rowSums,
             CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    const D d;
    const CLawVectors law{hn::Set(d, pairLaw.G),
                          hn::Set(d, pairLaw.Touch.DistanceScale),
                          hn::Set(d, pairLaw.Touch.RadiusSumScale),
                          hn::Set(d, NearZero),
                          hn::Set(d, 1.0),
                          pairLaw.DistanceExponent};
    if (tile.IsDiagonal())
        columnSums = rowSums;
    // The lanes past the last column write their zeros into the padding.
    const std::size_t paddedEnd = tile.ColumnEnd + (PairLaneGroup - tile.ColumnEnd % PairLaneGroup) % PairLaneGroup;
    for (std::size_t j = tile.ColumnBegin; j < paddedEnd; ++j)
        columnSums.X[j] = columnSums.Y[j] = columnSums.Z[j] = 0.0;
    const CColumns columns{bodies.X,     bodies.Y,     bodies.Z,     bodies.Mass, bodies.TouchRadius,
                           columnSums.X, columnSums.Y, columnSums.Z};

    // A flag for each lane group of columns where a pair touches, when the
    // touching pairs are asked for; the rows clear the flags they set.
    std::vector<std::uint8_t> touchedGroups;
    if (touching)
        touchedGroups.assign((paddedEnd - tile.ColumnBegin) / PairLaneGroup, 0);
    std::uint8_t* const flags = touching ? touchedGroups.data() : nullptr;

    std::size_t i = tile.RowBegin;
    for (; i + RowsAtOnce <= tile.RowEnd; i += RowsAtOnce)
        SumRows<Variant, RowsAtOnce>(d, law, bodies, tile, i, rowSums, columns, flags, touching);
    for (; i < tile.RowEnd; ++i)
        SumRows<Variant, 1>(d, law, bodies, tile, i, rowSums, columns, flags, touching);
}

void SumPairTileForTarget(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile,
                          CPairSumArrays rowSums, CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    const bool square = law.DistanceExponent == 2.0;
    if (PullsFinite(bodies, law, tile)) {
        if (square)
            SumTile<CVariant<true, true>>(bodies, law, tile, rowSums, columnSums, touching);
        else
            SumTile<CVariant<false, true>>(bodies, law, tile, rowSums, columnSums, touching);
    } else if (square) {
        SumTile<CVariant<true, false>>(bodies, law, tile, rowSums, columnSums, touching);
    } else {
        SumTile<CVariant<false, false>>(bodies, law, tile, rowSums, columnSums, touching);
    }
}

} // namespace HWY_NAMESPACE
} // namespace orbivista
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orbivista {

HWY_EXPORT(SumPairTileForTarget);

void SumPairTile(const CPairBodies& bodies, const CPairLaw& law, const CPairTile& tile, CPairSumArrays rowSums,
                 CPairSumArrays columnSums, std::vector<CTouchingPair>* touching)
{
    HWY_DYNAMIC_DISPATCH(SumPairTileForTarget)(bodies, law, tile, rowSums, columnSums, touching);
}

} // namespace orbivista
#endif
