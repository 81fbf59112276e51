/*
 * Builds the named reference scenes for the golden-frame tests: each builder fills a
 * CGoldenSetup's scene and camera, and GoldenScenes lists every builder with the tolerance its
 * comparison allows. Planets go in through AddPlanet and AddLight, which refresh the scene's
 * maximum absolute mass after each addition and hand back the added planet for further settings.
 * Several builders reuse others: the wireframe variants call their solid scene and then switch
 * WireframeMode on, and ReversedBackground starts from a trail scene, so changing a base builder
 * changes every scene built on it. The planet indices used for selection and the viewpoint follow
 * the order of the AddPlanet calls, so inserting a planet earlier shifts them.
 */
#include "GoldenScenes.h"

#include <cmath>

namespace {

// Fill colours for the planets, each paired with Highlight when AddPlanet builds the material.
constexpr Rgba Yellow{1.0f, 0.9f, 0.3f, 1.0f};
constexpr Rgba Red{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Rgba Blue{0.2f, 0.3f, 1.0f, 1.0f};
constexpr Rgba Cyan{0.1f, 0.9f, 0.9f, 1.0f};
constexpr Rgba Orange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Rgba Grey{0.6f, 0.6f, 0.6f, 1.0f};
// Second argument of every planet's CMaterial in AddPlanet, so all planets share this value beside
// their own colour.
constexpr Rgba Highlight{0.5f, 0.5f, 0.5f, 1.0f};

// Mass is set equal to the radius, so a planet of radius 2.5 has mass 2.5. The function returns
// the last element of scene.Planets, the one just added, so callers change the planet held by the
// scene and not the local one.
CPlanet& AddPlanet(CLiveScene& scene, const CVector3& position, double radius, const Rgba& color)
{
    CPlanet planet;
    planet.SetPosition(position);
    planet.Radius = radius;
    planet.Mass = radius;
    planet.Color = CMaterial(color, Highlight);
    scene.Planets.Add(planet);
    // Called on every addition so the maximum matches the planets so far. Builders that set Mass
    // afterwards must call it again, as PlanetsForPlanes does.
    scene.Planets.UpdateMaxAbsMass();
    return scene.Planets[scene.Planets.GetSize() - 1];
}

// Same as AddPlanet, then marks the planet as a light source. The light still takes an index like
// any planet, which matters for the selection and viewpoint indices.
CPlanet& AddLight(CLiveScene& scene, const CVector3& position, double radius, const Rgba& color)
{
    CPlanet& light = AddPlanet(scene, position, radius, color);
    light.LightSource = true;
    return light;
}

// Planets from a quarter of the frame across down to below a pixel, lit by
// one light source; one of them selected, one translucent.
void PlanetsOfAllSizes(CGoldenSetup& setup)
{
    CLiveScene& scene = setup.Scene;
    setup.Camera.CameraOffset = CVector3(8.0, -10.0, 5.0);
    AddLight(scene, CVector3(), 0.8, Yellow);
    AddPlanet(scene, CVector3(3.0, -2.0, 0.0), 2.5, Red);
    AddPlanet(scene, CVector3(-3.0, 2.0, 1.0), 1.0, Blue);
    AddPlanet(scene, CVector3(4.0, 4.0, -1.0), 0.4, Cyan);
    AddPlanet(scene, CVector3(-2.0, -4.0, 0.5), 0.15, Orange);
    AddPlanet(scene, CVector3(1.0, 5.0, 2.0), 0.05, Grey);
    AddPlanet(scene, CVector3(-4.0, -1.0, -1.0), 0.01, Grey);
    CPlanet& glass = AddPlanet(scene, CVector3(0.0, -4.0, -1.5), 0.8, Cyan);
    // Only the alpha changes; the planet keeps Cyan's other components.
    glass.Color.SetAlpha(0.5f);
    // Twenty small planets in a rising row. i = 0 sits at (-6, 8, 0) with radius 0.03, and i = 19
    // at (-25, 17.5, 5.7) with radius 0.22. Odd i are red, even i blue.
    for (int i = 0; i < 20; ++i)
        AddPlanet(scene, CVector3(-6.0 - i, 8.0 + 0.5 * i, 0.3 * i), 0.03 + 0.01 * i, i % 2 ? Red : Blue);
    // Counting from zero with the light as 0, index 4 is the orange planet of radius 0.15.
    scene.DrawingSettings.SelectedPlanet = 4;
}

// Same scene as PlanetsOfAllSizes with only WireframeMode added afterwards.
void PlanetsInWireframe(CGoldenSetup& setup)
{
    PlanetsOfAllSizes(setup);
    setup.Scene.DrawingSettings.WireframeMode = true;
}

// One planet filling most of the frame, the eye just outside it.
void PlanetCloseUp(CGoldenSetup& setup)
{
    // The offset has length about 3.54, against the planet's radius of 1.5.
    setup.Camera.CameraOffset = CVector3(2.0, -2.5, 1.5);
    AddLight(setup.Scene, CVector3(20.0, -10.0, 10.0), 0.5, Yellow);
    AddPlanet(setup.Scene, CVector3(), 1.5, Blue);
}

// Ringed planets large and small, turned every way, one of them glowing.
void RingedPlanets(CGoldenSetup& setup)
{
    CLiveScene& scene = setup.Scene;
    setup.Camera.CameraOffset = CVector3(6.0, -8.0, 4.0);
    // The light gets rings too; the reference AddLight returns lets HasRings be set in the same
    // statement.
    AddLight(scene, CVector3(-3.0, -2.0, 0.0), 0.5, Yellow).HasRings = true;
    // Planets[0] is the light just added, which holds only while the setup's scene starts with no
    // planets.
    scene.Planets[0].Orientation = CVector3(1.0, 0.0, 0.0);
    // Position, radius and ring orientation of each ringed planet. The orientations include the
    // zero vector and several that are not of unit length.
    const struct {
        CVector3 Position;
        double Radius;
        CVector3 Orientation;
    } ringed[] = {
        {{0.0, 0.0, 0.0}, 1.2, {1.0, 1.0, 6.0}},   {{3.0, 0.0, 0.0}, 0.4, {0.0, 0.0, 0.0}},
        {{0.0, 3.0, 1.0}, 0.2, {0.0, 0.0, -1.0}},  {{-2.0, 5.0, -1.0}, 0.05, {0.0, 1.0, 0.2}},
        {{2.0, -3.0, 1.5}, 0.3, {0.3, -1.0, 0.4}},
    };
    for (const auto& planet : ringed) {
        CPlanet& added = AddPlanet(scene, planet.Position, planet.Radius, Orange);
        added.HasRings = true;
        added.Orientation = planet.Orientation;
    }
    // Counting the light as 0, index 2 is the ringed planet of radius 0.4 whose orientation is the
    // zero vector.
    scene.DrawingSettings.SelectedPlanet = 2;
}

void RingedPlanetsInWireframe(CGoldenSetup& setup)
{
    RingedPlanets(setup);
    setup.Scene.DrawingSettings.WireframeMode = true;
}

// Five light sources (the fifth lights nothing), ordinary planets between
// them, and the eye sitting in one planet, which is not drawn.
void LightSourcesAndEyePlanet(CGoldenSetup& setup)
{
    CLiveScene& scene = setup.Scene;
    const Rgba colors[] = {Yellow, Red, Blue, Cyan, Orange};
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.2566, about a fifth of a turn, space the five lights around a circle of
        // radius 4, while z rises from -1.0 to 1.0 in steps of 0.5.
        const double angle = i * 1.2566;
        AddLight(scene, CVector3(4.0 * std::cos(angle), 4.0 * std::sin(angle), 0.5 * i - 1.0), 0.3, colors[i]);
    }
    AddPlanet(scene, CVector3(), 1.0, Grey);
    AddPlanet(scene, CVector3(1.5, 1.5, 1.0), 0.5, Grey);
    AddPlanet(scene, CVector3(9.0, -9.0, 5.0), 1.0, Red); // the eye's
    AddPlanet(scene, CVector3(-1.0, -2.0, -1.0), 0.6, Grey);
    scene.ViewSettings.LookFromOption = LookFromPlanetOption;
    // Counting from zero, the lights take 0 to 4 and the grey planets 5 and 6, so 7 is the red
    // planet marked as the eye's. Adding a planet before it would move the eye.
    scene.ViewSettings.LookFromPlanet = 7;
    scene.DrawingSettings.LightingAmbient = 0.3;
}

// Velocity and acceleration arrows of moving planets; a locked planet has none.
void MotionVectors(CGoldenSetup& setup, bool standardColors, bool wireframe)
{
    CLiveScene& scene = setup.Scene;
    setup.Camera.CameraOffset = CVector3(7.0, -9.0, 6.0);
    // The light moves as well, with a velocity but no acceleration set.
    AddLight(scene, CVector3(), 0.6, Yellow).Velocity = CVector3(0.0, 0.0, 1.5);
    // Each row gives a planet's position, velocity and acceleration; the last row's acceleration
    // is the zero vector.
    const struct {
        CVector3 Position, Velocity, Acceleration;
    } moving[] = {
        {{3.0, 0.0, 0.0}, {0.0, 2.0, 0.0}, {-1.0, 0.0, 0.0}},
        {{-2.0, 2.0, 1.0}, {1.5, 1.5, -0.5}, {0.5, -0.5, -0.2}},
        {{0.0, -3.0, -1.0}, {-2.5, 0.0, 0.0}, {0.0, 1.2, 0.3}},
        {{-3.0, -2.0, 0.0}, {0.0, 0.0, -2.0}, {0.0, 0.0, 0.0}},
    };
    const Rgba colors[] = {Red, Blue, Cyan, Orange};
    for (int i = 0; i < 4; ++i) {
        CPlanet& planet = AddPlanet(scene, moving[i].Position, 0.3, colors[i]);
        planet.Velocity = moving[i].Velocity;
        planet.Acceleration = moving[i].Acceleration;
    }
    CPlanet& locked = AddPlanet(scene, CVector3(2.0, 3.0, 2.0), 0.3, Grey);
    // Given a velocity, so the Locked flag, not a zero velocity, is what differs from the moving
    // planets.
    locked.Velocity = CVector3(1.0, 1.0, 1.0);
    locked.Locked = true;
    scene.DrawingSettings.VectorsDisplayVelocity = true;
    scene.DrawingSettings.VectorsDisplayAcceleration = true;
    // Both flags come from the two lambda entries in GoldenScenes: standard colours drawn solid,
    // planet colours drawn in wireframe.
    scene.DrawingSettings.UseStandardVectorColors = standardColors;
    scene.DrawingSettings.WireframeMode = wireframe;
}

// Four planets on tilted circles with 400 points of history each; a locked
// fifth has no trail.
void OrbitingPlanets(CLiveScene& scene)
{
    const Rgba colors[] = {Red, Blue, Cyan, Orange};
    for (int i = 0; i < 4; ++i) {
        // All four start at the origin; their trails come only from the history written below.
        CPlanet& planet = AddPlanet(scene, CVector3(), 0.15, colors[i]);
        // Red and green are scaled by 0.8 and blue is kept, so Red (0.9, 0.1, 0.1) gives an
        // ambient of (0.72, 0.08, 0.1).
        planet.Color.Ambient = {colors[i][0] * 0.8f, colors[i][1] * 0.8f, colors[i][2], 1.0f};
        // Cleared so the history holds exactly the 400 points added below.
        planet.PositionHistory.RemoveAll();
        // Orbit radii are 2.0, 3.3, 4.6 and 5.9 for i = 0 to 3.
        const double radius = 2.0 + 1.3 * i;
        for (int step = 0; step < 400; ++step) {
            // The step shrinks from 0.02 to 0.011 radians, so the 400 points sweep 8 radians for i
            // = 0 and 4.4 for i = 3. The z term tilts each circle with an amplitude of 0.3 × (i −
            // 1.5), from −0.45 to 0.45.
            const double angle = 0.7 * i + step * (0.02 - 0.003 * i);
            planet.PositionHistory.Add(
                CVector3(radius * std::cos(angle), radius * std::sin(angle), 0.3 * (i - 1.5) * std::sin(angle)));
        }
    }
    // This is the fifth planet, at index 4, which the next line relies on.
    AddPlanet(scene, CVector3(0.0, 0.0, 3.0), 0.2, Grey).Locked = true;
    // Its one history point, (0, 1, 3), differs from its position (0, 0, 3), so the history is not
    // empty.
    scene.Planets[4].PositionHistory.Add(CVector3(0.0, 1.0, 3.0));
    // TrailLength 300 is below the 400 points each orbit stores.
    scene.DrawingSettings.TrailLength = 300;
}

// Orbit scene with the trail settings taken from the template arguments, so each trail entry in
// GoldenScenes is one instantiation. For example, Trails<0, true, false, 3, 3> is the entry named
// trail-line-moving-skip3-wide, and the defaults give Stationary true, Skip 0 and Size 1.
template <std::int32_t Type, bool Fade, bool Stationary = true, int Skip = 0, int Size = 1>
void Trails(CGoldenSetup& setup)
{
    setup.Camera.CameraOffset = CVector3(3.0, -9.0, 7.0);
    OrbitingPlanets(setup.Scene);
    CDrawingSettings& drawing = setup.Scene.DrawingSettings;
    drawing.TrailType = Type;
    drawing.TrailFade = Fade;
    drawing.TrailStationary = Stationary;
    drawing.TrailNumPointsToSkip = Skip;
    drawing.TrailSize = Size;
}

// Three planets of different masses for the planes to bend around.
void PlanetsForPlanes(CLiveScene& scene)
{
    // Masses of 5, 2 and 0 replace the radius-based ones that AddPlanet set.
    AddPlanet(scene, CVector3(2.0, 1.0, 0.5), 0.4, Red).Mass = 5.0;
    AddPlanet(scene, CVector3(-3.0, -1.0, -0.5), 0.3, Blue).Mass = 2.0;
    AddPlanet(scene, CVector3(0.5, -3.0, 1.0), 0.2, Cyan).Mass = 0.0;
    // Needed because AddPlanet last updated the maximum from masses of 0.4, 0.3 and 0.2, before
    // the values above were set.
    scene.Planets.UpdateMaxAbsMass();
}

// Appends a displayed plane with a warp scaling factor of 6. It returns the vector's back() so
// callers can set Size, Normal or other fields on the stored plane.
CSolarPlane& AddPlane(CLiveScene& scene, bool disk, bool warp, bool spline, double resolution)
{
    CSolarPlane plane;
    plane.Display = true;
    plane.Disk = disk;
    plane.Warp = warp;
    plane.Spline = spline;
    plane.Resolution = resolution;
    plane.WarpScalingFactor = 6.0;
    scene.EnvironmentSettings.SolarPlanes.push_back(plane);
    return scene.EnvironmentSettings.SolarPlanes.back();
}

void DefaultPlanesAllShown(CGoldenSetup& setup)
{
    // The scene settings create the default planes, and the loop then makes each one displayed.
    setup.Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    for (CSolarPlane& plane : setup.Scene.EnvironmentSettings.SolarPlanes)
        plane.Display = true;
    PlanetsForPlanes(setup.Scene);
}

void FlatSquareAndTiltedDisk(CGoldenSetup& setup)
{
    // A flat square given Size 12, then a disk whose normal (0.3, -0.5, 1.0) is tilted and not of
    // unit length.
    AddPlane(setup.Scene, false, false, false, 16.0).Size = 12.0;
    AddPlane(setup.Scene, true, false, false, 30.0).Normal = CVector3(0.3, -0.5, 1.0);
    PlanetsForPlanes(setup.Scene);
}

void WarpedOutOfThePlane(CGoldenSetup& setup)
{
    // Both planes warp out of their plane: a disk with the default normal at resolution 48, and a
    // square with its normal along y at resolution 20.
    AddPlane(setup.Scene, true, true, false, 48.0);
    AddPlane(setup.Scene, false, true, false, 20.0).Normal = CVector3(0.0, 1.0, 0.0);
    PlanetsForPlanes(setup.Scene);
}

void WarpedWithinThePlane(CGoldenSetup& setup)
{
    CSolarPlane& square = AddPlane(setup.Scene, false, true, false, 30.0);
    // Warping within the plane, with a scaling factor of 20 instead of AddPlane's 6.
    square.WarpOutOfPlane = false;
    square.WarpScalingFactor = 20.0;
    PlanetsForPlanes(setup.Scene);
}

void SplineSurfaces(CGoldenSetup& setup)
{
    AddPlane(setup.Scene, true, true, true, 24.0);
    AddPlane(setup.Scene, false, true, true, 12.0).Normal = CVector3(1.0, 0.0, 0.0);
    PlanetsForPlanes(setup.Scene);
}

// On white, with faded trails and a plane: the background shows through.
void ReversedBackground(CGoldenSetup& setup)
{
    // Trails<0, true> is the faded line-trail scene; a disk plane is added before the background
    // is reversed.
    Trails<0, true>(setup);
    AddPlane(setup.Scene, true, false, false, 48.0);
    setup.Scene.EnvironmentSettings.ReverseBackground = true;
}

template <std::int32_t Style>
void Field(CGoldenSetup& setup)
{
    setup.Camera.CameraOffset = CVector3(6.0, -8.0, 6.0);
    AddPlanet(setup.Scene, CVector3(-1.5, 0.0, 0.0), 0.3, Red);
    AddPlanet(setup.Scene, CVector3(1.5, 0.5, 0.0), 0.2, Blue);
    AddPlanet(setup.Scene, CVector3(0.0, -2.0, 0.5), 0.25, Orange);
    // Field<1> to Field<4> are the entries named field-lines, field-contours, field-vectors and
    // field-points.
    setup.Scene.EnvironmentSettings.FieldVisualizationType = Style;
    // Trails are set to TrailNone for every field scene.
    setup.Scene.DrawingSettings.TrailType = TrailNone;
}

void AxesLabelsAndStatus(CGoldenSetup& setup)
{
    setup.Scene.EnvironmentSettings.AxesDisplay = true;
    setup.Scene.EnvironmentSettings.AxesLabelsDisplay = true;
    setup.WithText = true;
    // Fixed counters, so the status text reads the same on every run.
    setup.Scene.Simulation.StepCount = 1234;
    setup.Scene.Simulation.ElapsedTime = 98765.4;
    AddPlanet(setup.Scene, CVector3(), 1.0, Blue);
}

template <std::int32_t Distribution>
void Stars(CGoldenSetup& setup)
{
    // Only the distribution is set; the scene stays empty and the sky is drawn on its own.
    setup.SeededStars = Distribution;
}

} // namespace

// Lets googletest print a scene parameter by its name.
void PrintTo(const CGoldenScene& scene, std::ostream* out)
{
    *out << scene.Name;
}

std::vector<CGoldenScene> GoldenScenes()
{
    // Each entry holds a name, a builder and a tolerance. Only the dot and spline trail scenes
    // loosen to VertexRounding. The lambdas capture nothing, so they convert to the plain function
    // pointer Build.
    return {
        {"planets-all-sizes", PlanetsOfAllSizes},
        {"planets-wireframe", PlanetsInWireframe},
        {"planet-close-up", PlanetCloseUp},
        {"rings", RingedPlanets},
        {"rings-wireframe", RingedPlanetsInWireframe},
        {"light-sources-eye-planet", LightSourcesAndEyePlanet},
        {"vectors-standard", [](CGoldenSetup& setup) { MotionVectors(setup, true, false); }},
        {"vectors-planet-colours-wireframe", [](CGoldenSetup& setup) { MotionVectors(setup, false, true); }},
        {"trail-line", Trails<0, false>},
        {"trail-line-faded", Trails<0, true>},
        {"trail-line-moving-skip3-wide", Trails<0, true, false, 3, 3>},
        {"trail-dots", Trails<2, false>, CGoldenTolerance::VertexRounding},
        {"trail-dots-faded", Trails<2, true>, CGoldenTolerance::VertexRounding},
        {"trail-dots-skip2-large", Trails<1, true, true, 2, 4>, CGoldenTolerance::VertexRounding},
        {"trail-dots-moving-skip1", Trails<2, false, false, 1, 2>, CGoldenTolerance::VertexRounding},
        {"trail-spline", Trails<3, false>, CGoldenTolerance::VertexRounding},
        {"trail-spline-faded", Trails<3, true>, CGoldenTolerance::VertexRounding},
        {"trail-spline-moving-skip2-wide", Trails<3, true, false, 2, 2>, CGoldenTolerance::VertexRounding},
        {"planes-default-all-shown", DefaultPlanesAllShown},
        {"planes-flat-square-tilted-disk", FlatSquareAndTiltedDisk},
        {"planes-warped-out-of-plane", WarpedOutOfThePlane},
        {"planes-warped-within-plane", WarpedWithinThePlane},
        {"planes-spline-surfaces", SplineSurfaces},
        {"reversed-background", ReversedBackground},
        {"field-lines", Field<1>},
        {"field-contours", Field<2>},
        {"field-vectors", Field<3>},
        {"field-points", Field<4>},
        {"axes-labels-status", AxesLabelsAndStatus},
        {"stars-random", Stars<StarsRandom>},
        {"stars-galaxy", Stars<StarsGalaxy>},
    };
}
