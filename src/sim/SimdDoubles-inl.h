// The vectors of doubles that the engine's per-target code works in:
// included after hwy/highway.h by each file that Highway compiles once per
// SIMD target, in the manner of its own -inl.h helpers.

// Once per target (Highway's include guard that toggles with the target).
#if defined(ORBIVISTA_SIM_SIMD_DOUBLES_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef ORBIVISTA_SIM_SIMD_DOUBLES_INL_H_
#undef ORBIVISTA_SIM_SIMD_DOUBLES_INL_H_
#else
#define ORBIVISTA_SIM_SIMD_DOUBLES_INL_H_
#endif

#include <hwy/highway.h>

#include <cstddef>

HWY_BEFORE_NAMESPACE();
namespace orbivista {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using M = hn::Mask<D>;

constexpr std::size_t Lanes = hn::MaxLanes(D());

} // namespace HWY_NAMESPACE
} // namespace orbivista
HWY_AFTER_NAMESPACE();

#endif
