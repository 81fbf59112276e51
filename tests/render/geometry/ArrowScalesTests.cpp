#include "GeometryTestSupport.h"
#include "render/geometry/ArrowScales.h"

#include <array>
#include <string>

namespace {

// Planets in a row, `apart` from each other, each with the given velocity and
// acceleration, small unless said otherwise.
CPlanetArray Row(int count, double apart, const CVector3& velocity, const CVector3& acceleration,
                 double radius = 0.01)
{
    CPlanetArray planets;
    for (int i = 0; i < count; ++i) {
        CPlanet planet = PlanetAt({apart * i, 0.0, 0.0}, 1.0, radius);
        planet.Velocity = (1.0 + 0.1 * i) * velocity;
        planet.Acceleration = acceleration;
        planets.Add(planet);
    }
    return planets;
}

TEST(ArrowScales, TypicalArrowKeptBetweenAReadableLengthAndThePlanetsSpacing)
{
    struct Case {
        std::string Name;
        CPlanetArray Planets;
        double DistanceScale;
        double VelocityBlend;
        double VelocityFactor;
        double TypicalVelocityArrow; // drawn, user factor included
        double TypicalAccelerationArrow;
    };
    const CVector3 orbital(0.0, 3e4, 0.0);
    const CVector3 pull(-6e-3, 0.0, 0.0);
    const Case cases[] = {
        // Metres and seconds: a second's motion is nothing on the screen.
        {"SI orbits", Row(5, 1.5e11, orbital, pull), 5.0 / 6e11, 0.0, 1.0, 0.25, 0.25},
        {"SI orbits, the user's factor on top", Row(5, 1.5e11, orbital, pull), 5.0 / 6e11, 0.0, 3.0, 0.75, 0.25},
        {"arrows that read already", Row(5, 3.0, {0.0, 2.0, 0.0}, {-0.8, 0.0, 0.0}), 1.0, 0.0, 1.0, 2.4, 0.8},
        {"long arrows among close planets", Row(5, 0.1, {0.0, 2.0, 0.0}, {-0.8, 0.0, 0.0}), 1.0, 0.0, 1.0, 0.1, 0.1},
        {"uniform arrows among close planets", Row(5, 0.1, {0.0, 2.0, 0.0}, {}), 1.0, 1.0, 1.0, 0.1, 0.0},
        {"uniform arrows with room", Row(5, 3.0, {0.0, 2.0, 0.0}, {}), 1.0, 1.0, 1.0, 0.5, 0.0},
        {"a planet alone", Row(1, 0.0, {0.0, 1e-6, 0.0}, {}), 1.0, 0.0, 1.0, 0.25, 0.0},
        // Arrows start at the centre: three radii, two of them outside.
        {"large planets", Row(5, 3.0, {0.0, 0.2, 0.0}, {}, 0.4), 1.0, 0.0, 1.0, 1.2, 0.0},
        {"large planets close together", Row(5, 0.5, {0.0, 0.2, 0.0}, {}, 0.4), 1.0, 0.0, 1.0, 1.2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CDrawingSettings drawing;
        drawing.VectorsDisplayVelocity = true;
        drawing.VectorsDisplayAcceleration = true;
        drawing.SolarSystemScale = c.DistanceScale;
        drawing.VelocityScaling = c.VelocityBlend;
        drawing.VelocityScalingFactor = c.VelocityFactor;
        const CArrowScales scales = ReadableArrowScales(c.Planets, drawing);
        const CPlanet& typical = c.Planets[c.Planets.GetSize() / 2];
        EXPECT_NEAR(c.TypicalVelocityArrow,
                    scales.Velocity.Apply(drawing.GetVelocityVectorLength(typical.Velocity.Length())),
                    1e-9 * c.TypicalVelocityArrow);
        if (c.TypicalAccelerationArrow > 0.0) {
            EXPECT_NEAR(c.TypicalAccelerationArrow,
                        scales.Acceleration.Apply(drawing.GetAccelerationVectorLength(typical.Acceleration.Length())),
                        1e-9 * c.TypicalAccelerationArrow);
        }
    }
}

TEST(ArrowScales, LockedPlanetsAndHiddenArrowsCountForNothing)
{
    CPlanetArray planets = Row(3, 1.5e11, {0.0, 3e4, 0.0}, {});
    CPlanet anchor = PlanetAt({-1.5e11, 0.0, 0.0});
    anchor.Velocity = CVector3(0.0, 3e10, 0.0);
    anchor.Locked = true; // draws no arrow
    planets.Add(anchor);
    CDrawingSettings drawing;
    drawing.SolarSystemScale = 1e-11;
    EXPECT_EQ(1.0, ReadableArrowScales(planets, drawing).Velocity.Factor) << "no arrows shown";
    drawing.VectorsDisplayVelocity = true;
    const CArrowScale scale = ReadableArrowScales(planets, drawing).Velocity;
    EXPECT_NEAR(0.5 * 0.5, scale.Apply(drawing.GetVelocityVectorLength(3.3e4)), 1e-9);
}

// Pulls that fall off with the square of the distance: the nearest planet's
// arrow a hundred times the typical one is cut at the spacing, the farthest
// keeps its proportion to the typical one.
TEST(ArrowScales, TheLongestArrowsAreCutAtTheSpacing)
{
    CPlanetArray planets = Row(5, 1.0, {}, {});
    for (int i = 0; i < 5; ++i)
        planets[static_cast<std::size_t>(i)].Acceleration = CVector3(-1.0 / ((i + 0.1) * (i + 0.1)), 0.0, 0.0);
    CDrawingSettings drawing;
    drawing.VectorsDisplayAcceleration = true;
    drawing.AccelerationScalingFactor = 2.0;
    const CArrowScale scale = ReadableArrowScales(planets, drawing).Acceleration;
    const auto drawn = [&](std::size_t i) {
        return scale.Apply(drawing.GetAccelerationVectorLength(planets[i].Acceleration.Length()));
    };
    EXPECT_NEAR(2.0 * 0.25, drawn(2), 1e-12) << "the typical arrow, at the user's factor";
    EXPECT_NEAR(2.0 * 1.0, drawn(0), 1e-12) << "cut at the spacing";
    EXPECT_NEAR(drawn(2) * (2.1 * 2.1) / (4.1 * 4.1), drawn(4), 1e-12);
}

// Short arrows are needles too thin to see: their heads are drawn at least
// MinHeadPixels wide.
TEST(ArrowScales, ShortArrowsAreDrawnWideEnoughToSee)
{
    // The eye at the origin looking down -z; a unit at depth 1 spans 100 pixels.
    std::array<double, 16> identity{};
    for (int i = 0; i < 4; ++i)
        identity[5 * i] = 1.0;
    std::array<double, 16> projection = identity;
    projection[5] = 2.0;
    const CScreenScale screen(identity, projection, 100);
    CArrowScales scales;
    const CVector3 base(0.0, 0.0, -10.0); // 10 pixels a unit
    EXPECT_DOUBLE_EQ(0.2, scales.Width(base, 0.2, 0.06)) << "no screen: as long as it is";
    scales.Screen = &screen;
    scales.MinHeadPixels = 6.0;
    EXPECT_DOUBLE_EQ(10.0, scales.Width(base, 0.2, 0.06)) << "a 2-pixel arrow: its head 6 pixels wide";
    EXPECT_DOUBLE_EQ(20.0, scales.Width(base, 20.0, 0.06)) << "a long one as it is";
    EXPECT_DOUBLE_EQ(0.2, scales.Width(CVector3(0.0, 0.0, 1.0), 0.2, 0.06)) << "behind the eye";
}

TEST(ArrowScales, SpacingIsTheTypicalDistanceToTheNearestNeighbour)
{
    CPlanetArray planets;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            planets.Add(PlanetAt({2.0 * i, 2.0 * j, 0.0}));
    planets.Add(PlanetAt({0.0, 0.0, 0.0})); // on another: not its own neighbour at distance 0
    EXPECT_DOUBLE_EQ(6.0, TypicalSpacing(planets, 3.0));
    EXPECT_EQ(0.0, TypicalSpacing(Row(1, 1.0, {}, {}), 1.0));
}

} // namespace
