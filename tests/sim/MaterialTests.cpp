/*
 * Checks CMaterial's four RGBA colours. The constructors fill ambient, diffuse and specular from
 * one or two colours and leave emission clear. SetAlpha leaves emission alone, and SetFromColorRef
 * clears it. Packing to a ColorRef reads only the diffuse colour, one byte per channel. IsEqual
 * compares within a small tolerance, and BlendMaterial moves every colour, emission included,
 * towards another material by a weight clamped to 0 to 1.
 */
#include "sim/Material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const Rgba Red{1, 0, 0, 1};
const Rgba Blue{0, 0, 1, 1};
const Rgba Clear{0, 0, 0, 0};

TEST(MaterialConstruction, DefaultIsOpaqueWhiteWithoutEmission)
{
    const CMaterial m;
    EXPECT_EQ(m.Ambient, (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(m.Diffuse, (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(m.Specular, (Rgba{1, 1, 1, 1}));
    EXPECT_EQ(m.Emission, Clear);
}

TEST(MaterialConstruction, ColourAndSpecularOrOneColour)
{
    const CMaterial twoColours(Red, Blue);
    EXPECT_EQ(twoColours.Ambient, Red);
    EXPECT_EQ(twoColours.Diffuse, Red);
    EXPECT_EQ(twoColours.Specular, Blue);
    EXPECT_EQ(twoColours.Emission, Clear);

    const CMaterial oneColour(Blue);
    EXPECT_EQ(oneColour.Ambient, Blue);
    EXPECT_EQ(oneColour.Diffuse, Blue);
    EXPECT_EQ(oneColour.Specular, Blue);
    EXPECT_EQ(oneColour.Emission, Clear);
}

TEST(MaterialSetAlpha, LeavesEmissionAlone)
{
    CMaterial m(Red);
    m.Emission = {0.5f, 0.5f, 0.5f, 0.7f};
    m.SetAlpha(0.25f);
    EXPECT_EQ(m.Ambient[3], 0.25f);
    EXPECT_EQ(m.Diffuse[3], 0.25f);
    EXPECT_EQ(m.Specular[3], 0.25f);
    EXPECT_EQ(m.Emission[3], 0.7f);
    EXPECT_EQ(m.Ambient[0], 1.0f);
}

// Red goes in the low byte, green next, blue above: Pack(255, 128, 0) = 255 + 128 * 256 = 33023.
ColorRef Pack(unsigned red, unsigned green, unsigned blue)
{
    return red | (green << 8) | (blue << 16);
}

TEST(MaterialColorRef, SetFromPackedColourAndBack)
{
    CMaterial m;
    m.Emission = {1, 1, 1, 1};
    // Emission is set to white first to show that SetFromColorRef clears it while filling the
    // other three colours.
    m.SetFromColorRef(Pack(255, 128, 0));
    // EXPECT_EQ compares floats exactly, so green is written as the product of 128 and the float
    // reciprocal of 255. Alpha comes out 1.
    const Rgba expected{1.0f, 128.0f * (1.0f / 255.0f), 0.0f, 1.0f};
    EXPECT_EQ(m.Ambient, expected);
    EXPECT_EQ(m.Diffuse, expected);
    EXPECT_EQ(m.Specular, expected);
    EXPECT_EQ(m.Emission, Clear);
    EXPECT_EQ(m.ToColorRef(), Pack(255, 128, 0));
}

TEST(MaterialColorRef, EveryByteSurvivesTheRoundTrip)
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        CMaterial m;
        // Green also takes every value, and blue every value up to 127.
        m.SetFromColorRef(Pack(byte, 255 - byte, byte / 2));
        EXPECT_EQ(m.ToColorRef(), Pack(byte, 255 - byte, byte / 2)) << byte;
    }
}

struct ChannelCase {
    float diffuseRed;
    unsigned packedRed;
};

class ToColorRefChannelTest : public testing::TestWithParam<ChannelCase> {};

// Only the diffuse colour is read, and only the low eight bits of the
// truncated product are kept, so out-of-range channels wrap.
TEST_P(ToColorRefChannelTest, KeepsTheLowByteOfTheTruncatedDiffuseProduct)
{
    // Ambient is made white to show it is not read; the diffuse green and blue stay 0.
    CMaterial m(Rgba{0, 0, 0, 1});
    m.Ambient = {1, 1, 1, 1};
    m.Diffuse[0] = GetParam().diffuseRed;
    EXPECT_EQ(m.ToColorRef(), GetParam().packedRed);
}

// 0.999 * 255 = 254.745 truncates to 254. 2 * 255 = 510 keeps its low byte, 254. -0.5 * 255 =
// -127.5 truncates to -127, whose low byte is 129. NaN and infinity give 0.
INSTANTIATE_TEST_SUITE_P(Channels, ToColorRefChannelTest,
                         testing::Values(ChannelCase{0.999f, 254}, ChannelCase{2.0f, 254},
                                         ChannelCase{-0.5f, 129}, ChannelCase{NAN, 0},
                                         ChannelCase{INFINITY, 0}));

TEST(MaterialIsEqual, ComparesAllSixteenComponentsWithTheZeroTolerance)
{
    const CMaterial base(Red, Blue);
    EXPECT_TRUE(base.IsEqual(base));

    CMaterial emissionDiffers = base;
    emissionDiffers.Emission[2] = 0.001f;
    EXPECT_FALSE(base.IsEqual(emissionDiffers));
    EXPECT_FALSE(emissionDiffers.IsEqual(base));

    CMaterial tinyDifference = base;
    tinyDifference.Emission[0] = 1e-14f;
    // A difference of 1e-14 in one component is within IsEqual's tolerance; the 0.001 above is
    // not.
    EXPECT_TRUE(base.IsEqual(tinyDifference));
}

struct BlendCase {
    float t;
    float expectedRed; // own red 1, other red 0
};

class BlendMaterialTest : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendMaterialTest, ClampsTheWeightToZeroOne)
{
    CMaterial own(Red);
    own.Emission = {1, 1, 1, 1};
    const CMaterial other(Blue);
    // Each colour moves linearly from own to other. Diffuse blue, 0 in own and 1 in other, ends at
    // the clamped weight; specular alpha, 1 in both, stays 1.
    own.BlendMaterial(other, GetParam().t);
    const float r = GetParam().expectedRed;
    const float b = 1.0f - r;
    EXPECT_FLOAT_EQ(own.Ambient[0], r);
    EXPECT_FLOAT_EQ(own.Diffuse[2], b);
    EXPECT_FLOAT_EQ(own.Specular[0], r);
    EXPECT_FLOAT_EQ(own.Specular[3], 1.0f);
    EXPECT_FLOAT_EQ(own.Emission[1], r); // emission blends towards the other's 0
}

// Weights below 0 and NaN act as 0; weights above 1 act as 1.
INSTANTIATE_TEST_SUITE_P(Weights, BlendMaterialTest,
                         testing::Values(BlendCase{0.0f, 1.0f}, BlendCase{0.25f, 0.75f}, BlendCase{1.0f, 0.0f},
                                         BlendCase{1.5f, 0.0f}, BlendCase{-1.0f, 1.0f},
                                         BlendCase{NAN, 1.0f}));

TEST(MaterialBlend, WeightAboveOneCopiesTheOtherExactly)
{
    CMaterial own(Red, Blue);
    CMaterial other({0.2f, 0.4f, 0.6f, 0.8f}, {0.1f, 0.3f, 0.5f, 0.7f});
    other.Emission = {0.9f, 0.8f, 0.7f, 0.6f};
    // Exact equality, not a tolerance: weight 1.5 must give the other's values exactly.
    own.BlendMaterial(other, 1.5f);
    EXPECT_EQ(own.Ambient, other.Ambient);
    EXPECT_EQ(own.Specular, other.Specular);
    EXPECT_EQ(own.Emission, other.Emission);
}

} // namespace
