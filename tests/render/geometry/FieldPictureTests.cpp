/*
 * Tests the field pictures. ComputeFieldPicture builds lines, contours, vectors or points from a
 * scene of sources and a distance scale. CFieldPictureCache hands back a stored picture until the
 * sources, the scale or the style change. MakeFieldScene turns planets and settings into a scene
 * with masses, drawn radii and a plane normal, which the gravity styles use. Lines are flat arrays
 * with three position floats and four colour floats a vertex, and Firsts and Counts mark where
 * each line starts and how long it is.
 */
#include "render/geometry/FieldPicture.h"
#include "sim/FieldGeometry.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

float AlphaOf(const CFieldLines& lines, int line, int vertex)
{
    // Alpha is the fourth of a vertex's four colour floats; Firsts gives the index of the line's
    // first vertex.
    return lines.Colors[4 * static_cast<std::size_t>(lines.Firsts[line] + vertex) + 3];
}

TEST(FieldPicture, EachFieldLineStartsFromTheAlphaTheLineBeforeEndedWith)
{
    // A single source at the origin gives six lines, and each runs to the full vertex count.
    const CFieldLines lines = ComputeFieldPicture(FieldLines, SourcesScene({CVector3()}), 2.0).Lines;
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
    const CFieldPicture picture = ComputeFieldPicture(FieldContours, SourcesScene({{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}), 1.0);
    ASSERT_EQ(ContourPlaneHeights.size(), picture.PlaneContours.size());
    const std::vector<CFieldContour>& middle = picture.PlaneContours[3]; // z = 0
    // Each source gets one contour per level: source 0 comes first, at level 0.8, and source 1
    // comes last.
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
    const std::vector<float> first = cache.PictureFor(FieldVectors, SourcesScene(sources), 1.0).Segments;
    // The same inputs give the same segments, and moving a source changes them.
    EXPECT_EQ(first, cache.PictureFor(FieldVectors, SourcesScene(sources), 1.0).Segments);
    sources[0].y = 2.0;
    const std::vector<float> moved = cache.PictureFor(FieldVectors, SourcesScene(sources), 1.0).Segments;
    EXPECT_NE(first, moved);
    const std::vector<float> scaled = cache.PictureFor(FieldVectors, SourcesScene(sources), 2.0).Segments;
    ASSERT_EQ(moved.size(), scaled.size());
    // Doubling the distance scale doubles the coordinates, as the first one shows.
    EXPECT_EQ(2.0f * moved[0], scaled[0]);
    // The points style fills point sizes and no segments; FieldNone fills neither.
    const CFieldPicture& points = cache.PictureFor(FieldPoints, SourcesScene(sources), 2.0);
    EXPECT_TRUE(points.Segments.empty());
    EXPECT_FALSE(points.PointSizes.empty());
    EXPECT_TRUE(cache.PictureFor(FieldNone, SourcesScene(sources), 2.0).PointSizes.empty());
}

// The pictures of the scene's own gravity follow its masses and law, which
// the designed pictures ignore; styles beyond the list draw nothing.
TEST(FieldPicture, GravityPicturesFollowTheScenesMassesAndLaw)
{
    CPlanetArray planets;
    for (const auto& [position, mass] : {std::pair{CVector3(-1, 0, 0), 1.0}, std::pair{CVector3(2, 0, 0), 3.0}}) {
        CPlanet planet;
        planet.SetPosition(position);
        planet.Mass = mass;
        planet.Radius = 0.1;
        planets.Add(planet);
    }
    CDrawingSettings drawing;
    CSimulationSettings simulation;
    CEnvironmentSettings environment;
    environment.CreateDefaultSolarPlanes();
    environment.SolarPlanes.front().Normal = CVector3(0, 1, 0);
    const CFieldScene scene = MakeFieldScene(planets, drawing, simulation, environment);
    EXPECT_EQ(scene.PlaneNormal, CVector3(0, 1, 0));
    // The scene keeps the drawn radius in simulation units, divided by the distance scale.
    EXPECT_EQ(scene.DrawnRadii[0], drawing.GetDrawnRadius(0.1) / drawing.GetDistanceScale());

    CFieldPictureCache cache;
    const CFieldLines lines = cache.PictureFor(FieldGravityLines, scene, 2.0).GravityLines;
    ASSERT_FALSE(lines.Counts.empty());
    EXPECT_EQ(lines.Vertices.size() / 3 * 4, lines.Colors.size());
    // Each line fades in from nothing far out to full colour in a planet.
    const std::size_t last = static_cast<std::size_t>(lines.Firsts[0] + lines.Counts[0] - 1);
    EXPECT_FLOAT_EQ(lines.Colors[4 * static_cast<std::size_t>(lines.Firsts[0]) + 3], 0.0f);
    EXPECT_FLOAT_EQ(lines.Colors[4 * last + 3], 1.0f);

    CFieldScene heavier = scene;
    // Changing a mass changes the gravity lines, so the cache must take masses into account as
    // well.
    heavier.Masses[0] = 30.0;
    EXPECT_NE(lines.Vertices, cache.PictureFor(FieldGravityLines, heavier, 2.0).GravityLines.Vertices);

    const CFieldLines contours = cache.PictureFor(FieldPotential, scene, 2.0).PotentialLines;
    ASSERT_FALSE(contours.Counts.empty());
    // The plane's normal was set to (0, 1, 0), so every potential contour vertex has y = 0.
    for (std::size_t v = 0; v < contours.Vertices.size(); v += 3)
        EXPECT_EQ(contours.Vertices[v + 1], 0.0f); // in the plane y = 0

    // -1 and 7 are outside the list of styles, so every list in the picture comes back empty.
    for (const std::int32_t style : {-1, 7}) {
        const CFieldPicture& none = cache.PictureFor(style, scene, 2.0);
        EXPECT_TRUE(none.GravityLines.Vertices.empty() && none.PotentialLines.Vertices.empty() &&
                    none.Lines.Vertices.empty() && none.Segments.empty() && none.Points.empty());
    }
}

} // namespace
