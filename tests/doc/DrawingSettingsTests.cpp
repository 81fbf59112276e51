/*
 * Checks the drawing settings record: its defaults after construction and after Reset, the clamped
 * blend helper, the three drawn lengths and the distance scale. The drawn-length test is one body
 * run over every pairing of a length kind with a scale case. Each kind carries member pointers to
 * its blend field, its factor field and its length method, so the same numbers exercise radius,
 * velocity and acceleration. Every drawn length is a clamped blend between the true length and a
 * uniform length, multiplied by the product of the base scale and the user factor.
 */
#include "doc/DrawingSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

namespace {

// Shared by both halves of the construction test, so a field that Reset forgets fails the second
// call even when the constructor sets it. Exact equality is used because each default is a
// literal.
void ExpectDefaults(const CDrawingSettings& d)
{
    EXPECT_EQ(d.SolarSystemScale, 1.0);
    EXPECT_EQ(d.SolarSystemUserFactor, 1.0);
    EXPECT_EQ(d.RadiiScaling, 0.0);
    EXPECT_EQ(d.RadiiScalingFactor, 1.0);
    EXPECT_EQ(d.VelocityScaling, 0.0);
    EXPECT_EQ(d.VelocityScalingFactor, 1.0);
    EXPECT_EQ(d.AccelerationScaling, 0.0);
    EXPECT_EQ(d.AccelerationScalingFactor, 1.0);
    EXPECT_FALSE(d.VectorsDisplayVelocity);
    EXPECT_FALSE(d.VectorsDisplayAcceleration);
    EXPECT_TRUE(d.UseStandardVectorColors);
    EXPECT_EQ(d.SelectedPlanet, -1);
    EXPECT_FALSE(d.WireframeMode);
    EXPECT_EQ(d.TrailType, 0);
    EXPECT_TRUE(d.TrailStationary);
    EXPECT_EQ(d.TrailLength, 500);
    EXPECT_EQ(d.TrailSize, 1.0);
    EXPECT_TRUE(d.TrailFade);
    EXPECT_EQ(d.TrailNumPointsToSkip, 0);
    EXPECT_EQ(d.LightingAmbient, 0.1);
}

// Every field is first moved off its default, so Reset has to restore each one for the second
// check to pass.
TEST(DrawingSettingsRecord, ConstructionAndResetGiveTheDefaults)
{
    CDrawingSettings d;
    ExpectDefaults(d);
    d.SolarSystemScale = 3;
    d.SolarSystemUserFactor = 0;
    d.RadiiScaling = 0.5;
    d.RadiiScalingFactor = 4;
    d.VelocityScaling = 1;
    d.VelocityScalingFactor = 2;
    d.AccelerationScaling = 1;
    d.AccelerationScalingFactor = 2;
    d.VectorsDisplayVelocity = true;
    d.VectorsDisplayAcceleration = true;
    d.UseStandardVectorColors = false;
    d.SelectedPlanet = 4;
    d.WireframeMode = true;
    d.TrailType = 3;
    d.TrailStationary = false;
    d.TrailLength = 9;
    d.TrailSize = 5;
    d.TrailFade = false;
    d.TrailNumPointsToSkip = 2;
    d.LightingAmbient = 0.9;
    d.Reset();
    ExpectDefaults(d);
}

struct BlendCase {
    double t;
    double expected; // blend of 1 and 3
};

class ClampedBlendTest : public testing::TestWithParam<BlendCase> {};

// Only t is clamped to 0..1 before blending 1 and 3. For example, t = 0.25 gives 1 + 0.25 x 2 =
// 1.5, t = -2 clamps to 0 and gives 1, and t = 9 clamps to 1 and gives 3. A NaN position also
// yields the first value, 1.
TEST_P(ClampedBlendTest, ClampsThePositionNotTheValues)
{
    EXPECT_DOUBLE_EQ(ClampedBlend(1.0, 3.0, GetParam().t), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, ClampedBlendTest,
                         testing::Values(BlendCase{-2, 1}, BlendCase{0, 1}, BlendCase{0.25, 1.5}, BlendCase{1, 3},
                                         BlendCase{9, 3}, BlendCase{NAN, 1}));

// The three drawn lengths share one shape: a blend between the true length
// and a uniform drawing length, times the scale and the factor.
struct LengthKind {
    const char* name;
    // Member pointers let one test body write the blend and factor of whichever kind it is given
    // and then call that kind's length method through d.*.
    double CDrawingSettings::*blend;
    double CDrawingSettings::*factor;
    double (CDrawingSettings::*length)(double) const;
    // The kind's uniform drawing length, in the same units as the expectations that are not marked
    // plain. It is 0.1 for radii and 0.5 for both vectors.
    double uniform;
};

const LengthKind Kinds[] = {
    {"Radius", &CDrawingSettings::RadiiScaling, &CDrawingSettings::RadiiScalingFactor,
     &CDrawingSettings::GetDrawnRadius, 0.1},
    {"Velocity", &CDrawingSettings::VelocityScaling, &CDrawingSettings::VelocityScalingFactor,
     &CDrawingSettings::GetVelocityVectorLength, 0.5},
    {"Acceleration", &CDrawingSettings::AccelerationScaling, &CDrawingSettings::AccelerationScalingFactor,
     &CDrawingSettings::GetAccelerationVectorLength, 0.5},
};

struct ScaleCase {
    double systemScale;
    double userFactor;
    double blend;
    double factor;
    double trueLength;
    double expectedInUniformUnits; // expected / kind.uniform, or a plain value when the kind does not matter
    // When true, the expectation is taken as an absolute length. When false, it is multiplied by
    // kind.uniform, so a single case fits all three kinds.
    bool plain;
};

class DrawnLengthTest : public testing::TestWithParam<std::tuple<LengthKind, ScaleCase>> {};

TEST_P(DrawnLengthTest, BlendsTrueAndUniformLengths)
{
    const LengthKind& kind = std::get<0>(GetParam());
    const ScaleCase& c = std::get<1>(GetParam());
    CDrawingSettings d;
    d.SolarSystemScale = c.systemScale;
    d.SolarSystemUserFactor = c.userFactor;
    d.*kind.blend = c.blend;
    d.*kind.factor = c.factor;
    // Case {7, 0.5, 1, 2, 0.001, 2, false} for velocity expects 2 x 0.5 = 1. At full blend the
    // true length and the scale of 3.5 drop out. Case {2, 1.5, 0, 2, 1, 6, true} expects 1 x (2 x
    // 1.5) x 2 = 6 for every kind.
    const double expected = c.plain ? c.expectedInUniformUnits : c.expectedInUniformUnits * kind.uniform;
    EXPECT_NEAR((d.*kind.length)(c.trueLength), expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, DrawnLengthTest,
    testing::Combine(
        testing::ValuesIn(Kinds),
        testing::Values(
            // Defaults: the true length itself.
            ScaleCase{1, 1, 0, 1, 3.7, 3.7, true},
            // True lengths scale with s and the factor.
            ScaleCase{2, 1.5, 0, 2, 1, 6, true},
            // Uniform: the same drawn length whatever the true length and s.
            ScaleCase{1, 1, 1, 2, 123, 2, false}, ScaleCase{7, 0.5, 1, 2, 0.001, 2, false},
            // Blend positions outside 0..1 are clamped.
            ScaleCase{1, 1, -5, 1, 4, 4, true}, ScaleCase{3, 1, 6, 1, 4, 1, false},
            // s = 0: the uniform length needs no division and all is drawn as 0.
            ScaleCase{1, 0, 0, 1, 4, 0, true}, ScaleCase{1, 0, 0.5, 1, 4, 0, true},
            ScaleCase{0, 5, 1, 1, 4, 0, true})),
    [](const testing::TestParamInfo<std::tuple<LengthKind, ScaleCase>>& info) {
        // Prefixes the case index with the kind's name, so a failure shows which of the three
        // lengths broke.
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
    });

TEST(DrawnRadius, HalfwayBlendAtScaleTwo)
{
    CDrawingSettings d;
    d.RadiiScaling = 0.5;
    d.SolarSystemScale = 2;
    // u = 0.1 / 2 = 0.05, b = 0.525, drawn 2 x 0.525.
    EXPECT_NEAR(d.GetDrawnRadius(1.0), 1.05, 1e-15);
    // Swapping a base scale of 2 for a user factor of 2 leaves the result unchanged, which shows
    // that only their product enters the drawn radius.
    d.SolarSystemScale = 1;
    d.SolarSystemUserFactor = 2;
    EXPECT_NEAR(d.GetDrawnRadius(1.0), 1.05, 1e-15);
}

TEST(DrawingSettingsScale, DistanceScaleIsTheProductOfBaseAndUserFactor)
{
    CDrawingSettings d;
    // With both defaults at 1 the product is 1. Then 2.5 x 4 gives 10.
    EXPECT_EQ(d.GetDistanceScale(), 1.0);
    d.SolarSystemScale = 2.5;
    d.SolarSystemUserFactor = 4;
    EXPECT_EQ(d.GetDistanceScale(), 10.0);
}

} // namespace
