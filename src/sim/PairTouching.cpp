// The touch test alone, for the pairs of a tile: what the collision stage
// asks for after a merge, without the pull. One body per SIMD target, as for
// the pair sums in PairKernel.cpp.

#include "sim/PairKernel.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "sim/PairTouching.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "sim/SimdDoubles-inl.h"

HWY_BEFORE_NAMESPACE();
namespace orbivista {
namespace HWY_NAMESPACE {

// Most pairs are plainly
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

HWY_EXPORT(FindTouchingForTarget);

void FindTouchingInTile(const CPairBodies& bodies, const CTouchTest& test, const CPairTile& tile,
                        std::vector<CTouchingPair>& touching)
{
    HWY_DYNAMIC_DISPATCH(FindTouchingForTarget)(bodies, test, tile, touching);
}

} // namespace orbivista
#endif
