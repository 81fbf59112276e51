// Scenes that show off a feature: the rubber-sheet gravity well, the field
// picture and a disk of a thousand bodies. G = 1 and units of their own.
#include "SampleScenes.h"
#include "doc/SceneBuilding.h"
#include "doc/Units.h"
#include "sim/CentreOfMassFrame.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace {

// A circular orbit about a mass at the origin, in the x-y plane.
CPlanet Circling(const std::string& name, double centralMass, double mass, double radius, double distance,
                 double degrees, ColorRef color)
{
    const double speed = std::sqrt(centralMass / distance);
    return MakePlanet(name, mass, radius, Polar(distance, degrees), Polar(speed, degrees + 90.0), color);
}

CPlanet Star(const std::string& name, double mass, double radius, ColorRef color)
{
    CPlanet star = MakePlanet(name, mass, radius, CVector3(), CVector3(), color);
    star.LightSource = true;
    return star;
}

} // namespace

void GravityWell(CShownScene& scene)
{
    scene.SimulationSettings.UnitSystem = EUnitSystem::Dimensionless;
    SetPace(scene, 0.005, 3.0);

    const double sunMass = 1.0;
    scene.Planets.Add(Star("Sun", sunMass, 0.12, Rgb(255, 220, 90)));
    scene.Planets.Add(Circling("Inner", sunMass, 0.02, 0.05, 1.4, 200.0, Rgb(230, 110, 70)));
    scene.Planets.Add(Circling("Middle", sunMass, 0.04, 0.07, 2.3, 330.0, Rgb(80, 160, 255)));
    scene.Planets.Add(Circling("Outer", sunMass, 0.03, 0.06, 3.3, 80.0, Rgb(120, 230, 140)));
    CancelMomentum(scene.Planets);
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    DrawRadiiThrough(drawing, 0.12, 0.28, 0.05, 0.16);
    drawing.TrailLength = 700;
    drawing.TrailNumPointsToSkip = 2;
    drawing.LightingAmbient = 0.25;

    // The x-y plane as a square rubber sheet that every body presses down:
    // the Sun by its mass, the planets each a smaller dimple of their own.
    CSolarPlane& sheet = scene.EnvironmentSettings.SolarPlanes[0];
    sheet.Disk = false;
    sheet.Size = 8.5;
    sheet.Resolution = 40.0;
    sheet.Warp = true;
    sheet.WarpOutOfPlane = true;
    sheet.WarpScaling = 0.3;
    sheet.WarpScalingFactor = 3.5;
    sheet.WarpLocalization = 1.0;
    HideAxes(scene);
    // From high enough that every well opens below its body.
    scene.ViewSettings.ViewPosition = ViewFrom(14.0, -60.0, 45.0);
}

void FieldLines(CShownScene& scene)
{
    scene.SimulationSettings.UnitSystem = EUnitSystem::Dimensionless;
    // A pair of stars with a small planet about them, and the lines of their
    // own gravity: from far out into the stars, a few into the planet.
    SetPace(scene, 0.004, 2.0);

    CPlanet left = Star("Left Star", 1.0, 0.1, Rgb(255, 200, 80));
    left.SetPosition(CVector3(-1.0, 0.0, 0.0));
    left.Velocity = CVector3(0.0, -0.5, 0.0);
    CPlanet right = Star("Right Star", 1.0, 0.1, Rgb(255, 120, 60));
    right.SetPosition(CVector3(1.0, 0.0, 0.0));
    right.Velocity = CVector3(0.0, 0.5, 0.0);
    scene.Planets.Add(left);
    scene.Planets.Add(right);
    scene.Planets.Add(Circling("Planet", 2.0, 0.001, 0.05, 3.0, 90.0, Rgb(60, 120, 230)));
    scene.FitSystemScale();

    scene.DrawingSettings.RadiiScalingFactor = 1.5;
    scene.DrawingSettings.TrailSize = 1.0; // also the width of the field lines
    scene.DrawingSettings.TrailType = TrailNone;

    CEnvironmentSettings& environment = scene.EnvironmentSettings;
    environment.FieldVisualizationType = 5; // gravity field lines
    ShowOnlyStars(scene);
    scene.ViewSettings.ViewPosition = ViewFrom(15.0, -90.0, 50.0);
}

void Disk(CShownScene& scene)
{
    scene.SimulationSettings.UnitSystem = EUnitSystem::Dimensionless;
    // A thousand light bodies on nearly circular orbits about a star: the
    // inner ones overtake the outer ones, so the disk shears as it turns.
    SetPace(scene, 0.01, 1.0);

    const double starMass = 1.0;
    scene.Planets.Add(Star("Star", starMass, 0.15, Rgb(255, 230, 160)));
    // The generator's raw numbers are the same everywhere, unlike the
    // library's distributions: the scene file stays byte for byte the same.
    std::mt19937 random(20240601u);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
    };
    constexpr int BodyCount = 1000;
    for (int i = 0; i < BodyCount; ++i) {
        const double distance = uniform(1.0, 4.0);
        const double angle = uniform(0.0, 360.0);
        // Warm near the star, cool far out.
        const double t = (distance - 1.0) / 3.0;
        const auto channel = [t](double inner, double outer) {
            return static_cast<unsigned>(inner + t * (outer - inner));
        };
        CPlanet body = Circling("Body " + std::to_string(i + 1), starMass, 1e-7, 0.001, distance, angle,
                                Rgb(channel(255, 120), channel(180, 160), channel(90, 255)));
        body.SetPosition(body.GetPosition() + CVector3(0.0, 0.0, uniform(-0.05, 0.05)));
        body.Velocity = uniform(0.97, 1.03) * body.Velocity;
        scene.Planets.Add(body);
    }
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    DrawRadiiThrough(drawing, 0.15, 0.25, 0.001, 0.045);
    drawing.TrailLength = 40;
    drawing.LightingAmbient = 0.3;

    ShowOnlyStars(scene);
    scene.ViewSettings.ViewPosition = ViewFrom(11.5, -90.0, 50.0);
}
