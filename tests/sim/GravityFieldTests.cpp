// The pictures of the scene's own gravity as data: field lines that come in
// from far out along the field and end in planets, and equipotentials of the
// diagnostics' potential.
#include "SimTestSupport.h"

#include "sim/GravityFieldLines.h"
#include "sim/PairSums.h"
#include "sim/PotentialContours.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

namespace {

struct CBody {
    CVector3 Position;
    double Mass;
    double Radius;
};

CPairBodyArrays Bodies(const std::vector<CBody>& bodies)
{
    CPairBodyArrays arrays;
    arrays.Resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i)
        arrays.Set(i, bodies[i].Position, bodies[i].Mass, bodies[i].Radius);
    return arrays;
}

std::vector<double> Radii(const std::vector<CBody>& bodies)
{
    std::vector<double> radii;
    for (const CBody& body : bodies)
        radii.push_back(body.Radius);
    return radii;
}

double DegreesBetween(const CVector3& a, const CVector3& b)
{
    const double cosine = Dot(a, b) / (a.Length() * b.Length());
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::acos(-1.0);
}

TEST(GravityField, IsTheScenesPullWithItsGExponentAndTouchTest)
{
    const CPairBodyArrays bodies = Bodies({{{0, 0, 0}, 2.0, 0.5}, {{10, 0, 0}, 0.0, 0.5}});
    struct Case {
        double G, Exponent;
        CVector3 Point, Expected;
    };
    const Case cases[] = {
        {1.0, 2.0, {2, 0, 0}, {-0.5, 0, 0}},    // G m / r^2 toward the planet
        {3.0, 3.0, {0, 2, 0}, {0, -0.75, 0}},   // 3 x 2 / 2^3
        {1.0, 1.0, {0, 0, -4}, {0, 0, 0.5}},    // 2 / 4
        {1.0, 2.0, {0.4, 0, 0}, {0, 0, 0}},     // inside the planet: touching, no pull
        {-1.0, 2.0, {2, 0, 0}, {0.5, 0, 0}},    // a negative G pushes
    };
    for (const Case& c : cases) {
        const CPotentialLaw law{c.G, c.Exponent, 1.0, 1.0};
        EXPECT_VECTOR_NEAR(GravityAt(bodies.View(), law, c.Point), c.Expected, 1e-15) << c.G << " " << c.Exponent;
    }
}

// Three planets of masses 1, 2 and 4 under the inverse-square law: every
// line starts outside the planets, goes along the field, and ends in the
// first planet it enters; the heavier the planet, the more lines it takes in.
TEST(GravityField, LinesFollowTheFieldFromFarOutIntoThePlanets)
{
    const std::vector<CBody> scene = {
        {{-3, 0, 0}, 1.0, 0.2}, {{2, 1, 0}, 2.0, 0.2}, {{0, -2, 0.5}, 4.0, 0.2}};
    const CPairBodyArrays bodies = Bodies(scene);
    const CPotentialLaw law{1.0, 2.0, 1.0, 1.0};
    const std::vector<CGravityFieldLine> lines = TraceGravityFieldLines(bodies.View(), law, Radii(scene), 300);
    ASSERT_GT(lines.size(), 270u); // a few may meet a point where the pulls cancel

    std::map<std::size_t, int> ending;
    for (const CGravityFieldLine& line : lines) {
        ASSERT_GE(line.Points.size(), 2u);
        ++ending[line.Planet];
        // Out there, far from every planet.
        EXPECT_NEAR((line.Points.front() - line.Centre).Length(), line.StartRadius, 1e-9 * line.StartRadius);
        for (std::size_t k = 0; k + 1 < line.Points.size(); ++k) {
            const CVector3& point = line.Points[k];
            for (const CBody& body : scene)
                ASSERT_GE((point - body.Position).Length(), body.Radius) << "a line runs through a planet";
            const CVector3 step = line.Points[k + 1] - point;
            ASSERT_LE(DegreesBetween(step, GravityAt(bodies.View(), law, point)), 1.0);
        }
        const CBody& end = scene[line.Planet];
        EXPECT_LT((line.Points.back() - end.Position).Length(), end.Radius);
    }
    EXPECT_LT(ending[0], ending[1]);
    EXPECT_LT(ending[1], ending[2]);
    EXPECT_GT(ending[0], 0);
    // Far out the field is that of the whole mass, so the lines share out by mass.
    EXPECT_NEAR(ending[2] / static_cast<double>(lines.size()), 4.0 / 7.0, 0.06);
}

TEST(GravityField, NoLinesWithoutAttraction)
{
    const std::vector<CBody> scene = {{{0, 0, 0}, 1.0, 0.1}, {{2, 0, 0}, -1.0, 0.1}};
    const CPairBodyArrays bodies = Bodies(scene);
    EXPECT_TRUE(TraceGravityFieldLines(bodies.View(), {0.0, 2.0, 1.0, 1.0}, Radii(scene), 40).empty());
    const CPairBodyArrays massless = Bodies({{{0, 0, 0}, 0.0, 0.1}});
    EXPECT_TRUE(TraceGravityFieldLines(massless.View(), {1.0, 2.0, 1.0, 1.0}, {0.1}, 40).empty());
    // A lone planet of no size still takes every line.
    const CPairBodyArrays point = Bodies({{{1, 1, 1}, 1.0, 0.0}});
    EXPECT_EQ(TraceGravityFieldLines(point.View(), {1.0, 2.0, 1.0, 1.0}, {0.0}, 40).size(), 40u);
}

// The potential of a point is what a small test planet there adds to the
// diagnostics' potential energy, per unit of its mass, under every law.
TEST(GravityPotential, AtAPointIsTheDiagnosticsPotentialOfATestPlanet)
{
    const std::vector<CBody> scene = {{{0, 0, 0}, 3.0, 0.5}, {{4, 1, 0}, 1.5, 0.5}, {{-2, 2, 2}, 0.5, 0.5}};
    const CVector3 points[] = {{1, 1, 1}, {4, 1.2, 0}, {7, -3, 2}};
    for (const double exponent : {2.0, 1.0, 3.0, 0.5}) {
        const CPotentialLaw law{1.7, exponent, 1.0, 1.0};
        const CPairBodyArrays bodies = Bodies(scene);
        const double without = PotentialEnergy(bodies.View(), law);
        std::vector<double> potentials;
        PotentialAtPoints(bodies.View(), law, std::vector<CVector3>(std::begin(points), std::end(points)), potentials);
        for (std::size_t k = 0; k < std::size(points); ++k) {
            std::vector<CBody> with = scene;
            with.push_back({points[k], 1e-3, 0.0});
            const double added = PotentialEnergy(Bodies(with).View(), law) - without;
            EXPECT_NEAR(potentials[k] * 1e-3, added, 1e-12) << "exponent " << exponent << " point " << k;
        }
    }
}

std::size_t LevelIndex(const CPotentialContours& contours, const CContourLine& line)
{
    return static_cast<std::size_t>(std::lround(line.Depth * contours.Levels.size() - 0.5));
}

// Around a lone planet the potential is -G m / r: each contour is a closed
// circle r = G m / depth, the deeper the nearer, none inside the planet,
// none nearer than a few grid cells and none cut by the square's sides.
TEST(GravityPotential, ContoursOfALonePlanetAreCirclesDeeperInside)
{
    const std::vector<CBody> scene = {{{0, 0, 0}, 2.0, 0.3}};
    const CPairBodyArrays bodies = Bodies(scene);
    const CPotentialContours contours = ComputePotentialContours(bodies.View(), {1.0, 2.0, 1.0, 1.0}, Radii(scene),
                                                                 CVector3(0, 0, 1), 64);
    ASSERT_EQ(contours.Levels.size(), static_cast<std::size_t>(PotentialLevels));
    ASSERT_TRUE(std::is_sorted(contours.Levels.begin(), contours.Levels.end()));
    const double half = 5 * 0.3;
    const double cell = 2 * half / 64;
    std::vector<int> linesOfLevel(contours.Levels.size());
    for (const CContourLine& line : contours.Lines) {
        const std::size_t level = LevelIndex(contours, line);
        const double radius = 2.0 / contours.Levels[level];
        ++linesOfLevel[level];
        EXPECT_GE(radius, 0.3 + 2.9 * cell);
        // Every circle fits the square: none is cut into arcs by its sides.
        EXPECT_LT(radius, half);
        EXPECT_EQ(line.Points.front(), line.Points.back());
        for (const CVector3& point : line.Points) {
            EXPECT_EQ(point.z, 0.0);
            EXPECT_NEAR(point.Length(), radius, 0.05 * radius + cell);
        }
    }
    for (std::size_t level = 0; level < contours.Levels.size(); ++level)
        EXPECT_EQ(linesOfLevel[level], 1) << level;
}

// A planet a hundred times lighter than its neighbour still shows its well:
// contours closed around it, at levels of their own.
TEST(GravityPotential, WellsOfLightAndHeavyPlanetsBothShow)
{
    const std::vector<CBody> scene = {{{0, 0, 0}, 1.0, 0.05}, {{1, 0, 0}, 0.01, 0.005}};
    const CPairBodyArrays bodies = Bodies(scene);
    const CPotentialContours contours =
        ComputePotentialContours(bodies.View(), {1.0, 2.0, 1.0, 1.0}, Radii(scene), CVector3(0, 0, 1));
    // The lines that circle a planet and no other.
    const auto circling = [&](const CBody& body, const CBody& other) {
        std::vector<std::size_t> levels;
        for (const CContourLine& line : contours.Lines) {
            const auto within = [&](const CBody& b) {
                return std::all_of(line.Points.begin(), line.Points.end(),
                                   [&](const CVector3& p) { return (p - b.Position).Length() < 0.5; });
            };
            if (line.Points.front() == line.Points.back() && within(body) && !within(other))
                levels.push_back(LevelIndex(contours, line));
        }
        return levels;
    };
    EXPECT_GE(circling(scene[1], scene[0]).size(), 2u);
    EXPECT_GE(circling(scene[0], scene[1]).size(), 4u);
}

TEST(GravityPotential, ContoursLieInThePlaneOfTheGivenNormal)
{
    const std::vector<CBody> scene = {{{0, 0, 0}, 1.0, 0.1}, {{1, 0.5, 1}, 0.5, 0.1}};
    const CPairBodyArrays bodies = Bodies(scene);
    const CPotentialContours contours =
        ComputePotentialContours(bodies.View(), {1.0, 2.0, 1.0, 1.0}, Radii(scene), CVector3(0, 2, 0), 32);
    ASSERT_FALSE(contours.Lines.empty());
    for (const CContourLine& line : contours.Lines)
        for (const CVector3& point : line.Points)
            EXPECT_NEAR(point.y, 0.0, 1e-12);
    EXPECT_TRUE(ComputePotentialContours(Bodies({}).View(), {1.0, 2.0, 1.0, 1.0}, {}, CVector3(0, 0, 1)).Lines.empty());
}

} // namespace
