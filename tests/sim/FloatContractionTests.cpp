// The build must not fuse a * b + c into one multiply-add: a fused result
// rounds once instead of twice, so a build or a SIMD target that fuses steps
// the planets to other doubles than one that does not. The probe: with
// a = 1 + 2^-27 and b = 1 - 2^-27, a * b = 1 - 2^-54 rounds to 1, so
// a * b - 1 is 0; fused, it is -2^-54.

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "FloatContractionTests.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace contraction_probe {
namespace HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;

// Written as the pair kernel writes its arithmetic: a multiply, then an add.
double MultiplyThenAdd(double a, double b, double c)
{
    const hn::ScalableTag<double> d;
    return hn::GetLane(hn::Add(hn::Mul(hn::Set(d, a), hn::Set(d, b)), hn::Set(d, c)));
}

} // namespace HWY_NAMESPACE
} // namespace contraction_probe
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

#include <gtest/gtest.h>

#include <hwy/targets.h>

namespace contraction_probe {
HWY_EXPORT(MultiplyThenAdd);
} // namespace contraction_probe

namespace {

volatile double A = 1.0 + 0x1p-27;
volatile double B = 1.0 - 0x1p-27;
volatile double C = -1.0;

// Plain code in a function the compiler may give FMA instructions.
__attribute__((target("fma"))) double ScalarMultiplyThenAdd(double a, double b, double c)
{
    return a * b + c;
}

TEST(FloatContraction, ScalarCodeRoundsTheProductFirst)
{
    if (!__builtin_cpu_supports("fma"))
        GTEST_SKIP() << "no FMA on this processor";
    EXPECT_EQ(ScalarMultiplyThenAdd(A, B, C), 0.0);
}

TEST(FloatContraction, NoSimdTargetFuses)
{
    for (std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        EXPECT_EQ(HWY_DYNAMIC_DISPATCH(contraction_probe::MultiplyThenAdd)(A, B, C), 0.0);
    }
    hwy::SetSupportedTargetsForTest(0);
}

} // namespace

#endif
