// Compiled once per SIMD target, as the engine's kernel is.

#include "ReferencePairKernel.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "ReferencePairKernel.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace orbivista_reference {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;

constexpr std::size_t Lanes = hn::MaxLanes(D());
constexpr std::size_t GroupVectors = PairLaneGroup / Lanes;
// Rows that share each load of the columns, their square roots and divisions
// in flight together. (Two, eight, and four without computing ahead were
// measured too, on every target: slower.)
constexpr std::size_t Rows = 4;

double GroupTotal(const double (&p)[PairLaneGroup])
{
    return ((p[0] + p[1]) + (p[2] + p[3])) + ((p[4] + p[5]) + (p[6] + p[7]));
}

struct CTerms
{
    V Dx[Rows], Dy[Rows], Dz[Rows], Inverse[Rows];
};

// Rows [first, first + Rows) against the tile's columns. A lane group wider
// than a vector is taken one vector of it at a time over all columns, so
// that each row needs three sums in registers on every target.
void SumRows(const CPairBodies& b, double gravity, const CPairTile& tile, std::size_t first, CPairSumArrays rowSums,
             CPairSumArrays columnSums)
{
    const D d;
    const V g = hn::Set(d, gravity);
    const V one = hn::Set(d, 1.0);
    V rx[Rows], ry[Rows], rz[Rows], rowPull[Rows];
    for (std::size_t r = 0; r < Rows; ++r) {
        rx[r] = hn::Set(d, b.X[first + r]);
        ry[r] = hn::Set(d, b.Y[first + r]);
        rz[r] = hn::Set(d, b.Z[first + r]);
        rowPull[r] = hn::Mul(g, hn::Set(d, b.Mass[first + r]));
    }
    const auto compute = [&](std::size_t j, CTerms& t) {
        const V x = hn::Load(d, b.X + j);
        const V y = hn::Load(d, b.Y + j);
        const V z = hn::Load(d, b.Z + j);
        for (std::size_t r = 0; r < Rows; ++r) {
            t.Dx[r] = hn::Sub(x, rx[r]);
            t.Dy[r] = hn::Sub(y, ry[r]);
            t.Dz[r] = hn::Sub(z, rz[r]);
            const V length = hn::Sqrt(
                hn::Add(hn::Add(hn::Mul(t.Dx[r], t.Dx[r]), hn::Mul(t.Dy[r], t.Dy[r])), hn::Mul(t.Dz[r], t.Dz[r])));
            t.Inverse[r] = hn::Div(one, hn::Mul(hn::Mul(length, length), length));
        }
    };
    V sx[Rows], sy[Rows], sz[Rows];
    const auto add = [&](std::size_t j, const CTerms& t) {
        const V pull = hn::Mul(g, hn::Load(d, b.Mass + j));
        V cx = hn::Load(d, columnSums.X + j);
        V cy = hn::Load(d, columnSums.Y + j);
        V cz = hn::Load(d, columnSums.Z + j);
        for (std::size_t r = 0; r < Rows; ++r) {
            const V rowFactor = hn::Mul(pull, t.Inverse[r]);
            const V columnFactor = hn::Mul(rowPull[r], t.Inverse[r]);
            sx[r] = hn::Add(sx[r], hn::Mul(rowFactor, t.Dx[r]));
            sy[r] = hn::Add(sy[r], hn::Mul(rowFactor, t.Dy[r]));
            sz[r] = hn::Add(sz[r], hn::Mul(rowFactor, t.Dz[r]));
            cx = hn::Sub(cx, hn::Mul(columnFactor, t.Dx[r]));
            cy = hn::Sub(cy, hn::Mul(columnFactor, t.Dy[r]));
            cz = hn::Sub(cz, hn::Mul(columnFactor, t.Dz[r]));
        }
        hn::Store(cx, d, columnSums.X + j);
        hn::Store(cy, d, columnSums.Y + j);
        hn::Store(cz, d, columnSums.Z + j);
    };
    alignas(64) double partX[Rows][PairLaneGroup], partY[Rows][PairLaneGroup], partZ[Rows][PairLaneGroup];
    for (std::size_t v = 0; v < GroupVectors; ++v) {
        for (std::size_t r = 0; r < Rows; ++r)
            sx[r] = sy[r] = sz[r] = hn::Zero(d);
        // The square roots and divisions of each vector of columns are
        // issued one vector ahead of the sums that need them.
        std::size_t j = tile.ColumnBegin + v * Lanes;
        CTerms current;
        compute(j, current);
        for (; j + PairLaneGroup < tile.ColumnEnd; j += PairLaneGroup) {
            CTerms next;
            compute(j + PairLaneGroup, next);
            add(j, current);
            current = next;
        }
        add(j, current);
        for (std::size_t r = 0; r < Rows; ++r) {
            hn::Store(sx[r], d, partX[r] + v * Lanes);
            hn::Store(sy[r], d, partY[r] + v * Lanes);
            hn::Store(sz[r], d, partZ[r] + v * Lanes);
        }
    }
    for (std::size_t r = 0; r < Rows; ++r) {
        rowSums.X[first + r] = GroupTotal(partX[r]);
        rowSums.Y[first + r] = GroupTotal(partY[r]);
        rowSums.Z[first + r] = GroupTotal(partZ[r]);
    }
}

void ReferencePairTileForTarget(const CPairBodies& bodies, double g, const CPairTile& tile, CPairSumArrays rowSums,
                                CPairSumArrays columnSums)
{
    for (std::size_t j = tile.ColumnBegin; j < tile.ColumnEnd; ++j)
        columnSums.X[j] = columnSums.Y[j] = columnSums.Z[j] = 0.0;
    for (std::size_t i = tile.RowBegin; i < tile.RowEnd; i += Rows)
        SumRows(bodies, g, tile, i, rowSums, columnSums);
}

std::size_t SquareRootsAndDivisionsForTarget(std::size_t rounds, double& sink)
{
    // Eight independent vectors: more than the latency of either operation
    // over its throughput on current processors.
    constexpr std::size_t Chains = 8;
    const D d;
    const V step = hn::Set(d, 0x1p-30);
    V input[Chains], roots[Chains], quotients[Chains];
    for (std::size_t k = 0; k < Chains; ++k) {
        input[k] = hn::Set(d, 1.0 + static_cast<double>(k));
        roots[k] = quotients[k] = hn::Zero(d);
    }
    const V one = hn::Set(d, 1.0);
    for (std::size_t round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < Chains; ++k) {
            input[k] = hn::Add(input[k], step);
            roots[k] = hn::Add(roots[k], hn::Sqrt(input[k]));
            quotients[k] = hn::Add(quotients[k], hn::Div(one, input[k]));
        }
    }
    V total = hn::Zero(d);
    for (std::size_t k = 0; k < Chains; ++k)
        total = hn::Add(total, hn::Add(roots[k], quotients[k]));
    sink += hn::GetLane(total);
    return rounds * Chains * Lanes;
}

} // namespace HWY_NAMESPACE
} // namespace orbivista_reference
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orbivista_reference {

HWY_EXPORT(ReferencePairTileForTarget);
HWY_EXPORT(SquareRootsAndDivisionsForTarget);

void ReferencePairTile(const CPairBodies& bodies, double g, const CPairTile& tile, CPairSumArrays rowSums,
                       CPairSumArrays columnSums)
{
    HWY_DYNAMIC_DISPATCH(ReferencePairTileForTarget)(bodies, g, tile, rowSums, columnSums);
}

std::size_t SquareRootsAndDivisions(std::size_t rounds, double& sink)
{
    return HWY_DYNAMIC_DISPATCH(SquareRootsAndDivisionsForTarget)(rounds, sink);
}

} // namespace orbivista_reference
#endif
