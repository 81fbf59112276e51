// base^exponent on vectors of lengths, for each SIMD target: included by the
// per-target code of the pair kernel (after hwy/highway.h), once per target,
// in the manner of Highway's own -inl.h helpers.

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
#ifndef ORBIVISTA_SIM_SLEEF_POWER_DECLARED
#define ORBIVISTA_SIM_SLEEF_POWER_DECLARED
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

// Once per target (Highway's include guard that toggles with the target).
#if defined(ORBIVISTA_SIM_PAIR_POWER_INL_H_) == defined(HWY_TARGET_TOGGLE)
#ifdef ORBIVISTA_SIM_PAIR_POWER_INL_H_
#undef ORBIVISTA_SIM_PAIR_POWER_INL_H_
#else
#define ORBIVISTA_SIM_PAIR_POWER_INL_H_
#endif

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace orbivista {
namespace HWY_NAMESPACE {

// Whether SLEEF's FMA family may run here: its 128-bit and scalar variants
// need AVX2 and FMA.
HWY_INLINE bool ProcessorFuses()
{
    static const bool fuses = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return fuses;
}

// base^exponent, accurate to 1 ulp, the same bits on every target.
template <class D, class V = hwy::HWY_NAMESPACE::Vec<D>>
HWY_INLINE V Power(D d, V base, double exponent)
{
    namespace hn = hwy::HWY_NAMESPACE;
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
    constexpr std::size_t lanes = hn::MaxLanes(D());
    alignas(64) double values[lanes];
    hn::Store(base, d, values);
    for (double& value : values)
        value = ProcessorFuses() ? Sleef_powd1_u10purecfma(value, exponent) : Sleef_powd1_u10purec(value, exponent);
    return hn::Load(d, values);
#endif
}

} // namespace HWY_NAMESPACE
} // namespace orbivista
HWY_AFTER_NAMESPACE();

#endif
