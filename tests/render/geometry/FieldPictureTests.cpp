#include "render/geometry/FieldPicture.h"
#include "sim/FieldGeometry.h"

#include <gtest/gtest.h>

namespace {

float AlphaOf(const CFieldLines& lines, int line, int vertex)
{
    return lines.Colors[4 * static_cast<std::size_t>(lines.Firsts[line] + vertex) + 3];
}

TEST(FieldPicture, EachFieldLineStartsFromTheAlphaTheLineBeforeEndedWith)
{
    const CFieldLines lines = ComputeFieldPicture(FieldLines, {CVector3()}, 2.0).Lines;
    ASSERT_EQ(6u, lines.Counts.size());
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(static_cast<int>(FieldLineMaxVertices), lines.Counts[line]);
    EXPECT_EQ(lines.Vertices.size() / 3 * 4, lines.Colors.size());
    EXPECT_FLOAT_EQ(FieldLineAlpha(FieldLineMaxVertices), AlphaOf(lines, 1, 0));
    EXPECT_FLOAT_EQ(FieldLineAlpha(5), AlphaOf(lines, 1, 5));
    // The second line runs along -x at the distance scale: its last vertex at -2 x 19.
    const std::size_t last = 3 * static_cast<std::size_t>(lines.Firsts[1] + lines.Counts[1] - 1);
    EXPECT_FLOAT_EQ(-38.0f, lines.Vertices[last]);
}

TEST(FieldPicture, ContoursKeepTheirSourceAndLevelInDrawingOrder)
{
    const CFieldPicture picture = ComputeFieldPicture(FieldContours, {{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, 1.0);
    ASSERT_EQ(ContourPlaneHeights.size(), picture.PlaneContours.size());
    const std::vector<CFieldContour>& middle = picture.PlaneContours[3]; // z = 0
    ASSERT_EQ(2 * ContourLevels().size(), middle.size());
    EXPECT_EQ(0u, middle.front().Source);
    EXPECT_EQ(0.8, middle.front().Level);
    EXPECT_EQ(1u, middle.back().Source);
    EXPECT_FALSE(middle.front().Vertices.empty());
}

TEST(FieldPicture, CacheFollowsTheSourcesTheScaleAndTheStyle)
{
    CFieldPictureCache cache;
    std::vector<CVector3> sources{{1.0, 0.0, 0.0}};
    const std::vector<float> first = cache.PictureFor(FieldVectors, sources, 1.0).Segments;
    EXPECT_EQ(first, cache.PictureFor(FieldVectors, sources, 1.0).Segments);
    sources[0].y = 2.0;
    const std::vector<float> moved = cache.PictureFor(FieldVectors, sources, 1.0).Segments;
    EXPECT_NE(first, moved);
    const std::vector<float> scaled = cache.PictureFor(FieldVectors, sources, 2.0).Segments;
    ASSERT_EQ(moved.size(), scaled.size());
    EXPECT_EQ(2.0f * moved[0], scaled[0]);
    const CFieldPicture& points = cache.PictureFor(FieldPoints, sources, 2.0);
    EXPECT_TRUE(points.Segments.empty());
    EXPECT_FALSE(points.PointSizes.empty());
    EXPECT_TRUE(cache.PictureFor(FieldNone, sources, 2.0).PointSizes.empty());
}

} // namespace
