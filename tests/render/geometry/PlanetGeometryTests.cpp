/*
 * Tests the per-planet values the renderer derives from settings: which light sources light the
 * scene, the drawn radius and ring bands, the tessellation level from a sphere's size on screen
 * and whether it may be seen, a planet's material, its eye or selected role, and the rotation that
 * turns z onto a direction. Each test feeds plain values into one of these free functions and
 * checks the result. NaN and infinity mark inputs that must be refused or tolerated.
 */
#include "GeometryTestSupport.h"
#include "EyeAtOrigin.h"
#include "render/geometry/PlanetGeometry.h"
#include "render/geometry/SphereDetail.h"
#include "render/geometry/ZAlignment.h"

#include <array>

#include <limits>
#include <string>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(PlanetLights, FirstFourLightSourcesLightTheOthers)
{
    CPlanetArray planets;
    for (int i = 0; i < 7; ++i) {
        CPlanet planet = PlanetAt({static_cast<double>(i), 1.0, 0.0});
        planet.LightSource = i != 1 && i != 3; // light sources 0, 2, 4, 5, 6
        planets.Add(planet);
    }
    CDrawingSettings drawing;
    drawing.SolarSystemUserFactor = 3.0;

    const std::vector<CPlanetLight> lights = SelectPlanetLights(planets, drawing);
    // Five planets are light sources, but only MaxPlanetLights of them, four, are taken, in index
    // order; positions scale by SolarSystemUserFactor, so planet 4 at (4, 1, 0) lights from (12,
    // 3, 0).
    ASSERT_EQ(MaxPlanetLights, lights.size());
    const std::size_t expectedIndices[] = {0, 2, 4, 5};
    for (std::size_t n = 0; n < lights.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(expectedIndices[n], lights[n].PlanetIndex);
        ExpectNearVector({3.0 * static_cast<double>(expectedIndices[n]), 3.0, 0.0}, lights[n].Position);
    }
}

TEST(PlanetLights, NoLightSourcesNoLights)
{
    CPlanetArray planets;
    planets.Add(PlanetAt({}));
    EXPECT_TRUE(SelectPlanetLights(planets, CDrawingSettings()).empty());
    EXPECT_TRUE(SelectPlanetLights(CPlanetArray(), CDrawingSettings()).empty());
}

TEST(PlanetRadius, SelectedPlanetIsEnlargedAndAbsurdRadiiDrawNothing)
{
    CDrawingSettings uniform;
    uniform.RadiiScaling = 1.0;
    CDrawingSettings reversedScale;
    reversedScale.RadiiScalingFactor = -1.0;
    struct Case {
        std::string Name;
        CDrawingSettings Drawing;
        double Radius;
        bool Selected;
        std::optional<double> Expected;
    };
    // Selecting a planet triples its radius, from 1 to 3; a radius that is zero, negative or not
    // finite, or a negative factor, gives no radius at all. With RadiiScaling 1.0 every planet
    // draws at 0.1, whatever its radius.
    const Case cases[] = {
        {"ordinary", {}, 1.0, false, 1.0},
        {"selected", {}, 1.0, true, 3.0},
        {"zero", {}, 0.0, true, std::nullopt},
        {"negative", {}, -2.0, false, std::nullopt},
        {"not a number", {}, NaN, true, std::nullopt},
        {"infinite", {}, Infinity, false, std::nullopt},
        {"negative factor", reversedScale, 1.0, false, std::nullopt},
        {"uniform ignores the true radius", uniform, -2.0, false, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<double> radius = PlanetDrawnRadius(c.Drawing, c.Radius, c.Selected);
        ASSERT_EQ(c.Expected.has_value(), radius.has_value());
        if (radius) {
            EXPECT_DOUBLE_EQ(*c.Expected, *radius);
        }
    }
}

TEST(PlanetRadius, RingsOfASelectedUnitPlanetReach9Point6)
{
    // The selected unit planet draws at radius 3, so the bands span 1.5 to 3.2 times that, 4.5 to
    // 9.6, with a gap between each pair of bands.
    const auto bands = RingBands(*PlanetDrawnRadius(CDrawingSettings(), 1.0, true));
    EXPECT_DOUBLE_EQ(4.5, bands.front().Inner);
    EXPECT_DOUBLE_EQ(9.6, bands.back().Outer);
    for (std::size_t i = 1; i < bands.size(); ++i)
        EXPECT_LT(bands[i - 1].Outer, bands[i].Inner) << "rings " << i - 1 << " and " << i << " overlap";
}

TEST(SphereDetail, LevelFollowsTheDiameterOnScreen)
{
    const struct {
        double Pixels;
        int Level;
    } cases[] = {
        {1000.0, 0}, {40.0, 0}, {39.9, 1}, {20.0, 1}, {19.9, 2}, {10.0, 2},
        {9.9, 3},    {5.0, 3},  {4.9, 4},  {0.0, 4},  {NaN, 0},  {Infinity, 0},
    };
    // The level changes at 40, 20, 10 and 5 pixels of diameter, and a diameter exactly at a
    // threshold keeps the finer level; NaN and infinity fall back to level 0.
    for (const auto& c : cases)
        EXPECT_EQ(c.Level, DetailLevelFor(c.Pixels)) << c.Pixels << " pixels";
    EXPECT_EQ(25, SphereTessellation(0).Slices);
    EXPECT_EQ(25, SphereTessellation(0).Stacks);
    EXPECT_EQ(35, RingTessellation(0).Slices);
    EXPECT_EQ(10, RingTessellation(0).Stacks);
    // Each coarser level uses fewer slices, for spheres and rings alike.
    for (int level = 1; level < DetailLevelCount; ++level) {
        EXPECT_LT(SphereTessellation(level).Slices, SphereTessellation(level - 1).Slices);
        EXPECT_LT(RingTessellation(level).Slices, RingTessellation(level - 1).Slices);
    }
}

TEST(SphereDetail, DiameterOnScreenFromTheNearestPointOfTheSphere)
{
    // The eye at the origin looking down -z; 100 pixels per unit at unit depth.
    std::array<double, 16> identity{};
    identity[0] = identity[5] = identity[10] = identity[15] = 1.0;
    std::array<double, 16> projection = identity;
    projection[5] = 2.0;
    const CScreenScale screen(identity, projection, 100);
    // The unit sphere centred at depth 11 is measured at its nearest point, depth 10: 2 units
    // across at 100 pixels per unit, divided by 10, gives 20.
    EXPECT_DOUBLE_EQ(20.0, screen.PixelDiameter({0.0, 0.0, -11.0}, 1.0));
    EXPECT_DOUBLE_EQ(20.0, screen.PixelDiameter({5.0, -3.0, -11.0}, 1.0)) << "off the axis: the same depth";
    EXPECT_EQ(Infinity, screen.PixelDiameter({0.0, 0.0, -0.5}, 1.0)) << "reaching the eye plane";
    EXPECT_EQ(0.0, screen.PixelDiameter({0.0, 0.0, 2.0}, 1.0)) << "behind the eye";
}

TEST(SphereDetail, SpheresWhollyOutsideTheViewVolumeCannotBeSeen)
{
    const CScreenScale screen = EyeAtOrigin();
    const struct {
        CVector3 Centre;
        bool Seen;
    } cases[] = {
        {{0.0, 0.0, -10.0}, true},  {{0.0, 0.0, 10.0}, false},   {{0.0, 0.0, -0.5}, true},
        {{0.0, 0.0, -200.0}, false}, {{0.0, 0.0, -100.5}, true}, {{11.0, 0.0, -10.0}, true},
        {{12.0, 0.0, -10.0}, false}, {{0.0, -12.0, -10.0}, false}, {{NaN, 0.0, -10.0}, true},
    };
    // A sphere counts as seen while part of it may reach the view volume: centred at -0.5 it still
    // reaches in front of the eye, and a NaN centre is kept, not culled.
    for (const auto& c : cases)
        EXPECT_EQ(c.Seen, screen.MayBeSeen(c.Centre, 1.0))
            << c.Centre.x << ", " << c.Centre.y << ", " << c.Centre.z;
}

TEST(PlanetMaterials, LightSourceGlowsInItsDiffuseColour)
{
    CPlanet planet;
    planet.Color = CMaterial({1.0f, 0.5f, 0.0f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f});
    const Rgba white{1.0f, 1.0f, 1.0f, 1.0f};

    // A planet that is not a light source draws with its own material unchanged; a light source
    // turns white in every lit term and emits its diffuse colour.
    const CMaterial ordinary = PlanetMaterial(planet);
    EXPECT_TRUE(ordinary.IsEqual(planet.Color));

    planet.LightSource = true;
    const CMaterial glowing = PlanetMaterial(planet);
    EXPECT_EQ(white, glowing.Ambient);
    EXPECT_EQ(white, glowing.Diffuse);
    EXPECT_EQ(white, glowing.Specular);
    EXPECT_EQ((Rgba{1.0f, 0.5f, 0.0f, 1.0f}), glowing.Emission);
}

TEST(PlanetRoles, EyePlanetAndSelectedPlanetByIndex)
{
    CViewSettings view;
    view.LookFromPlanet = 1;
    // LookFromPlanet only counts under LookFromPlanetOption, and index -1 converts to the largest
    // size_t, which matches no planet.
    EXPECT_FALSE(IsEyePlanet(view, 1)) << "the eye is mouse controlled";
    view.LookFromOption = LookFromPlanetOption;
    EXPECT_TRUE(IsEyePlanet(view, 1));
    EXPECT_FALSE(IsEyePlanet(view, 0));
    view.LookFromPlanet = -1;
    EXPECT_FALSE(IsEyePlanet(view, static_cast<std::size_t>(-1)));

    CDrawingSettings drawing;
    EXPECT_FALSE(IsSelectedPlanet(drawing, 0)) << "-1 selects none";
    EXPECT_FALSE(IsSelectedPlanet(drawing, static_cast<std::size_t>(-1)));
    drawing.SelectedPlanet = 2;
    EXPECT_TRUE(IsSelectedPlanet(drawing, 2));
    EXPECT_FALSE(IsSelectedPlanet(drawing, 1));
}

TEST(ZAlignment, TurnsZOntoTheDirection)
{
    const CVector3 directions[] = {
        {1.0, 0.0, 0.0}, {0.0, -2.0, 0.0}, {1.0, 1.0, 6.0}, {0.0, -3.0, -4.0},
        {0.0, 0.0, -1.0}, {1e-20, 0.0, -5.0}, {1e-9, 0.0, -1.0}, {-1.0, 2.0, -0.5},
    };
    // The directions include ones pointing exactly or almost along -z, which need a half turn; a
    // unit axis is expected there too.
    for (const CVector3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        const std::optional<CAxisRotation> rotation = ZAlignmentRotation(direction);
        ASSERT_TRUE(rotation.has_value());
        EXPECT_NEAR(1.0, rotation->Axis.Length(), 1e-12);
        CVector3 z(0.0, 0.0, 1.0);
        z.RotateAboutAxis(rotation->Axis, rotation->Degrees);
        CVector3 expected = direction;
        expected.Normalize();
        ExpectNearVector(expected, z, 1e-6);
    }
}

TEST(ZAlignment, NoTurnAlongZOrWithoutADirection)
{
    const CVector3 directions[] = {{0.0, 0.0, 3.0}, {1e-20, 0.0, 1.0}, {}, {NaN, 0.0, 1.0}, {Infinity, 0.0, 0.0}};
    for (const CVector3& direction : directions) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        // Along +z no turn is needed, and a zero, NaN or infinite direction has none, so each
        // gives std::nullopt.
        EXPECT_FALSE(ZAlignmentRotation(direction).has_value());
    }
}

} // namespace
