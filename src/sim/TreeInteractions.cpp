// The tree's sums on vectors of the planets of a group: each source (a node's
// moments or one planet) is broadcast to every lane and meets a whole vector
// of the group's planets. One body per SIMD target, as for the pair kernel.
//
// The pull of a node of mass M, centre c and quadrupole Q = sum m s s^T on a
// planet at offset R = x - c, for the law a = -G m r^-(p+1) r (the pair term
// of PairKernel.h), to second order in s / |R|:
//   a = -G g [(M - c1 u tr Q + c2 u^2 R.QR) R - (p + 1) u QR]
// with u = 1 / |R|^2, g = |R|^-(p+1), c1 = (p + 1) / 2, c2 = (p + 1)(p + 3) / 2
// (the dipole vanishes about the centre of mass).

#include "sim/TreeInteractions.h"

#include "sim/Vector3.h"

#include <cmath>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "sim/TreeInteractions.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "sim/PairPower-inl.h"
#include "sim/SimdDoubles-inl.h"

HWY_BEFORE_NAMESPACE();
namespace orbivista {
namespace HWY_NAMESPACE {
// Vectors of the group's planets that meet each source together.
constexpr std::size_t TargetVectors = 2; // the octree pads its arrays for this many vectors

struct CLawVectors
{
    V DistanceScale, RadiusSumScale, NearZero, One, C2, PlusOne, G;
    double C1, Exponent;
};

// Vectors of the group's planets, with their sums; InGroup flags the lanes
// of the group (the last vector may reach past it).
struct CTargets
{
    V X[TargetVectors], Y[TargetVectors], Z[TargetVectors], TouchRadius[TargetVectors], Index[TargetVectors];
    M InGroup[TargetVectors];
    V SumX[TargetVectors], SumY[TargetVectors], SumZ[TargetVectors];
};

template <bool kSquare>
HWY_INLINE void AddNode(D d, const CLawVectors& law, const CNodeMoments& m, CTargets& t)
{
    const V cx = hn::Set(d, m.Center[0]), cy = hn::Set(d, m.Center[1]), cz = hn::Set(d, m.Center[2]);
    const V qxx = hn::Set(d, m.Quadrupole[0]), qxy = hn::Set(d, m.Quadrupole[1]), qxz = hn::Set(d, m.Quadrupole[2]);
    const V qyy = hn::Set(d, m.Quadrupole[3]), qyz = hn::Set(d, m.Quadrupole[4]), qzz = hn::Set(d, m.Quadrupole[5]);
    const V mass = hn::Set(d, m.Mass);
    const V traceTerm = hn::Set(d, law.C1 * m.Trace);
    for (std::size_t v = 0; v < TargetVectors; ++v) {
        const V rx = hn::Sub(t.X[v], cx), ry = hn::Sub(t.Y[v], cy), rz = hn::Sub(t.Z[v], cz);
        const V squared = hn::Add(hn::Add(hn::Mul(rx, rx), hn::Mul(ry, ry)), hn::Mul(rz, rz));
        const V length = hn::Sqrt(squared);
        const V inverse = hn::Div(law.One, length);
        const V u = hn::Mul(inverse, inverse);
        const V g = kSquare ? hn::Mul(u, inverse) : Power(d, length, -(law.Exponent + 1.0));
        const V qrx = hn::Add(hn::Add(hn::Mul(qxx, rx), hn::Mul(qxy, ry)), hn::Mul(qxz, rz));
        const V qry = hn::Add(hn::Add(hn::Mul(qxy, rx), hn::Mul(qyy, ry)), hn::Mul(qyz, rz));
        const V qrz = hn::Add(hn::Add(hn::Mul(qxz, rx), hn::Mul(qyz, ry)), hn::Mul(qzz, rz));
        const V rqr = hn::Add(hn::Add(hn::Mul(rx, qrx), hn::Mul(ry, qry)), hn::Mul(rz, qrz));
        const V s = hn::Add(hn::Sub(mass, hn::Mul(traceTerm, u)), hn::Mul(hn::Mul(law.C2, hn::Mul(u, u)), rqr));
        const V w = hn::Mul(law.PlusOne, u);
        t.SumX[v] = hn::Sub(t.SumX[v], hn::Mul(g, hn::Sub(hn::Mul(s, rx), hn::Mul(w, qrx))));
        t.SumY[v] = hn::Sub(t.SumY[v], hn::Mul(g, hn::Sub(hn::Mul(s, ry), hn::Mul(w, qry))));
        t.SumZ[v] = hn::Sub(t.SumZ[v], hn::Mul(g, hn::Sub(hn::Mul(s, rz), hn::Mul(w, qrz))));
    }
}

// The pair term of the planet j on the targets; whether any pair touches.
template <bool kSquare, bool kOwn>
HWY_INLINE bool AddPlanet(D d, const CLawVectors& law, const CPairBodies& sorted, std::size_t j, CTargets& t)
{
    const V sx = hn::Set(d, sorted.X[j]), sy = hn::Set(d, sorted.Y[j]), sz = hn::Set(d, sorted.Z[j]);
    const V mass = hn::Set(d, sorted.Mass[j]);
    const V radius = hn::Set(d, sorted.TouchRadius[j]);
    const V index = hn::Set(d, static_cast<double>(j));
    M anyTouch = hn::FirstN(d, 0);
    for (std::size_t v = 0; v < TargetVectors; ++v) {
        const V dx = hn::Sub(sx, t.X[v]), dy = hn::Sub(sy, t.Y[v]), dz = hn::Sub(sz, t.Z[v]);
        const V length = hn::Sqrt(hn::Add(hn::Add(hn::Mul(dx, dx), hn::Mul(dy, dy)), hn::Mul(dz, dz)));
        M touch = hn::Lt(hn::Mul(law.DistanceScale, length),
                         hn::Mul(law.RadiusSumScale, hn::Add(t.TouchRadius[v], radius)));
        if (kOwn)
            touch = hn::AndNot(hn::Eq(index, t.Index[v]), touch); // a planet meets itself
        anyTouch = hn::Or(anyTouch, hn::And(touch, t.InGroup[v]));
        M idle = hn::Or(touch, hn::Lt(length, law.NearZero));
        const V power = kSquare ? hn::Mul(length, length) : Power(d, length, law.Exponent);
        const V factor = hn::Mul(mass, hn::IfThenZeroElse(idle, hn::Div(law.One, hn::Mul(power, length))));
        t.SumX[v] = hn::Add(t.SumX[v], hn::Mul(factor, dx));
        t.SumY[v] = hn::Add(t.SumY[v], hn::Mul(factor, dy));
        t.SumZ[v] = hn::Add(t.SumZ[v], hn::Mul(factor, dz));
    }
    return !hn::AllFalse(d, anyTouch);
}

template <bool kSquare>
void SumTargets(D d, const CLawVectors& law, const CPairBodies& sorted, const std::vector<CNodeMoments>& moments,
                const CInteractionList& list, std::size_t begin, std::size_t first, std::size_t end,
                CPairSumArrays sums, bool& touched)
{
    CTargets t;
    for (std::size_t v = 0; v < TargetVectors; ++v) {
        const std::size_t k = first + v * Lanes;
        t.X[v] = hn::LoadU(d, sorted.X + k);
        t.Y[v] = hn::LoadU(d, sorted.Y + k);
        t.Z[v] = hn::LoadU(d, sorted.Z + k);
        t.TouchRadius[v] = hn::LoadU(d, sorted.TouchRadius + k);
        t.Index[v] = hn::Iota(d, static_cast<double>(k));
        t.InGroup[v] = hn::Lt(t.Index[v], hn::Set(d, static_cast<double>(end)));
        t.SumX[v] = t.SumY[v] = t.SumZ[v] = hn::Zero(d);
    }
    for (std::uint32_t node : list.Nodes)
        AddNode<kSquare>(d, law, moments[node], t);
    bool anyTouch = false;
    for (const CPlanetRange& range : list.Ranges) {
        for (std::size_t j = range.Begin; j < range.End; ++j) {
            const bool touch = range.Own ? AddPlanet<kSquare, true>(d, law, sorted, j, t)
                                         : AddPlanet<kSquare, false>(d, law, sorted, j, t);
            anyTouch = anyTouch || touch;
        }
    }
    touched = touched || anyTouch;
    for (std::size_t v = 0; v < TargetVectors; ++v) {
        const std::size_t k = first + v * Lanes;
        if (k >= end)
            break;
        alignas(64) double x[Lanes], y[Lanes], z[Lanes];
        hn::Store(hn::Mul(law.G, t.SumX[v]), d, x);
        hn::Store(hn::Mul(law.G, t.SumY[v]), d, y);
        hn::Store(hn::Mul(law.G, t.SumZ[v]), d, z);
        for (std::size_t lane = 0; lane < Lanes && k + lane < end; ++lane) {
            sums.X[k + lane - begin] = x[lane];
            sums.Y[k + lane - begin] = y[lane];
            sums.Z[k + lane - begin] = z[lane];
        }
    }
}

// Returns whether any planet of the group touches one of the list.
bool SumInteractionsForTarget(const CPairBodies& sorted, const std::vector<CNodeMoments>& moments,
                              const CInteractionList& list, const CPairLaw& pairLaw, std::uint32_t begin,
                              std::uint32_t end, CPairSumArrays sums)
{
    const D d;
    const double p = pairLaw.DistanceExponent;
    const CLawVectors law{hn::Set(d, pairLaw.Touch.DistanceScale),
                          hn::Set(d, pairLaw.Touch.RadiusSumScale),
                          hn::Set(d, NearZero),
                          hn::Set(d, 1.0),
                          hn::Set(d, 0.5 * (p + 1.0) * (p + 3.0)),
                          hn::Set(d, p + 1.0),
                          hn::Set(d, pairLaw.G),
                          0.5 * (p + 1.0),
                          p};
    bool touched = false;
    for (std::size_t first = begin; first < end; first += TargetVectors * Lanes) {
        if (p == 2.0)
            SumTargets<true>(d, law, sorted, moments, list, begin, first, end, sums, touched);
        else
            SumTargets<false>(d, law, sorted, moments, list, begin, first, end, sums, touched);
    }
    return touched;
}

} // namespace HWY_NAMESPACE
} // namespace orbivista
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orbivista {

HWY_EXPORT(SumInteractionsForTarget);

void SumInteractions(const CPairBodies& sorted, const std::uint32_t* order, const std::vector<CNodeMoments>& moments,
                     const CInteractionList& list, const CPairLaw& law, std::uint32_t begin, std::uint32_t end,
                     CPairSumArrays sums, std::vector<CTouchingPair>* touching)
{
    const bool touched =
        HWY_DYNAMIC_DISPATCH(SumInteractionsForTarget)(sorted, moments, list, law, begin, end, sums);
    if (touched && touching)
        FindTouchingInRanges(sorted, order, list, law.Touch, begin, end, *touching);
}

void FindTouchingInRanges(const CPairBodies& sorted, const std::uint32_t* order, const CInteractionList& list,
                          const CTouchTest& test, std::uint32_t begin, std::uint32_t end,
                          std::vector<CTouchingPair>& touching)
{
    for (std::uint32_t k = begin; k < end; ++k) {
        for (const CPlanetRange& range : list.Ranges) {
            for (std::uint32_t j = range.Begin; j < range.End; ++j) {
                if (j == k || order[k] > order[j])
                    continue;
                // The pair kernel's length and touch test, exactly.
                const double dx = sorted.X[j] - sorted.X[k], dy = sorted.Y[j] - sorted.Y[k],
                             dz = sorted.Z[j] - sorted.Z[k];
                const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
                if (test(sorted.TouchRadius[k], sorted.TouchRadius[j], length))
                    touching.push_back(CTouchingPair{order[k], order[j]});
            }
        }
    }
}

} // namespace orbivista
#endif
