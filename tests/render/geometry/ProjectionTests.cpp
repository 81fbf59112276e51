/*
 * Tests ComputeProjection, which turns a client area, a stored field of view and an offset into
 * perspective parameters, or into nothing when the area is empty. It also tests UsableFieldOfView,
 * which keeps the angle within 1 to 179 degrees.
 */
#include "render/geometry/Projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Projection, ParametersOfOrdinaryFrames)
{
    struct Case {
        std::string Name;
        int Width, Height;
        float FieldOfView;
        CVector3 Offset;
        double Aspect, FarPlane;
    };
    // Aspect is width over height, and the far plane is (offset length + 1000) * 1.1: (0, 60, 80)
    // has length 100, which gives 1210. A length that overflows or is NaN counts as 0, which
    // leaves 1100.
    const Case cases[] = {
        {"zero offset", 800, 400, 130.0f, {}, 2.0, 1100.0},
        {"offset of length 100", 800, 400, 130.0f, {0.0, 60.0, 80.0}, 2.0, 1210.0},
        {"tall window", 300, 600, 130.0f, {15.0, 15.0, 15.0}, 0.5, (std::sqrt(675.0) + 1000.0) * 1.1},
        {"one pixel", 1, 1, 130.0f, {}, 1.0, 1100.0},
        {"offset too long to measure", 10, 10, 130.0f, {1e308, 1e308, 0.0}, 1.0, 1100.0},
        {"offset not a number", 10, 10, 130.0f, {NaN, 0.0, 0.0}, 1.0, 1100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<CProjection> projection = ComputeProjection(c.Width, c.Height, c.FieldOfView, c.Offset);
        ASSERT_TRUE(projection.has_value());
        EXPECT_DOUBLE_EQ(130.0, projection->FieldOfViewY);
        EXPECT_DOUBLE_EQ(c.Aspect, projection->Aspect);
        // The near plane is 0.01 held as a float, so the double keeps that float's exact value.
        EXPECT_EQ(0.009999999776482582, projection->NearPlane);
        EXPECT_DOUBLE_EQ(c.FarPlane, projection->FarPlane);
    }
}

TEST(Projection, EmptyClientAreaKeepsThePreviousProjection)
{
    for (const auto& [width, height] : {std::pair{800, 0}, std::pair{800, -5}, std::pair{0, 400}, std::pair{-1, 400}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_FALSE(ComputeProjection(width, height, 60.0f, {}).has_value());
    }
}

TEST(Projection, FieldOfViewIsKeptWhereThePerspectiveIsSound)
{
    struct Case {
        float Stored;
        double Used;
    };
    // Angles outside 1 to 179 are clamped to the nearer bound, infinities included, and NaN falls
    // back to 60.
    const Case cases[] = {
        {60.0f, 60.0},
        {45.7f, static_cast<double>(45.7f)},
        {1.0f, 1.0},
        {179.0f, 179.0},
        {0.0f, 1.0},
        {-30.0f, 1.0},
        {180.0f, 179.0},
        {720.0f, 179.0},
        {static_cast<float>(Infinity), 179.0},
        {static_cast<float>(-Infinity), 1.0},
        {static_cast<float>(NaN), 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(c.Used, UsableFieldOfView(c.Stored));
        EXPECT_EQ(c.Used, ComputeProjection(10, 10, c.Stored, {})->FieldOfViewY);
    }
}

} // namespace
