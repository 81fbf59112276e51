// The solar system in SI units (metres, kilograms, seconds), so that the
// status overlay shows true days and years.
#include "SampleScenes.h"
#include "SceneBuilding.h"

#include <cmath>

namespace {

constexpr double G = 6.674e-11;
constexpr double Hour = 3600.0;

struct CBody {
    const char* Name;
    double Mass;                // kg
    double Radius;              // m
    double SemiMajorAxis;       // m
    double Eccentricity;
    double PerihelionLongitude; // degrees
    ColorRef Color;
};

constexpr CBody Sun{"Sun", 1.989e30, 6.957e8, 0.0, 0.0, 0.0, Rgb(255, 210, 80)};
constexpr CBody Earth{"Earth", 5.9722e24, 6.371e6, 1.49598e11, 0.0167, 102.9, Rgb(60, 120, 255)};
// About the Earth.
constexpr CBody Moon{"Moon", 7.342e22, 1.7374e6, 3.844e8, 0.0549, 0.0, Rgb(200, 200, 190)};

constexpr CBody Mercury{"Mercury", 3.3011e23, 2.4397e6, 5.7909e10, 0.2056, 77.5, Rgb(180, 170, 160)};
constexpr CBody Venus{"Venus", 4.8675e24, 6.0518e6, 1.08209e11, 0.0068, 131.5, Rgb(235, 205, 140)};
constexpr CBody Mars{"Mars", 6.4171e23, 3.3895e6, 2.27939e11, 0.0934, 336.0, Rgb(230, 90, 50)};
constexpr CBody Jupiter{"Jupiter", 1.89819e27, 6.9911e7, 7.78479e11, 0.0489, 14.3, Rgb(220, 170, 120)};
constexpr CBody Saturn{"Saturn", 5.6834e26, 5.8232e7, 1.43353e12, 0.0565, 93.1, Rgb(230, 210, 150)};
constexpr CBody Uranus{"Uranus", 8.6813e25, 2.5362e7, 2.87097e12, 0.0457, 173.0, Rgb(150, 220, 230)};
constexpr CBody Neptune{"Neptune", 1.02413e26, 2.4622e7, 4.49841e12, 0.0113, 48.1, Rgb(70, 110, 240)};

CPlanet OnOrbit(const CBody& body, double longitude)
{
    const COrbitState state =
        KeplerOrbit(G * Sun.Mass, body.SemiMajorAxis, body.Eccentricity, body.PerihelionLongitude, longitude);
    return MakePlanet(body.Name, body.Mass, body.Radius, state.Position, state.Velocity, body.Color);
}

CPlanet TheSun()
{
    CPlanet sun = MakePlanet(Sun.Name, Sun.Mass, Sun.Radius, CVector3(), CVector3(), Sun.Color);
    sun.LightSource = true;
    return sun;
}

// The Earth and the Moon about their common centre, which moves on the
// Earth's orbit at `longitude`; the Moon `moonDegrees` round from the
// direction away from the Sun.
void AddEarthAndMoon(CPlanetArray& planets, double longitude, double moonDegrees)
{
    const double pair = Earth.Mass + Moon.Mass;
    const COrbitState centre =
        KeplerOrbit(G * (Sun.Mass + pair), Earth.SemiMajorAxis, Earth.Eccentricity, Earth.PerihelionLongitude, longitude);
    const COrbitState moon = KeplerOrbit(G * pair, Moon.SemiMajorAxis, Moon.Eccentricity, longitude + moonDegrees,
                                         longitude + moonDegrees);
    const double earthShare = Earth.Mass / pair;
    const double moonShare = Moon.Mass / pair;
    planets.Add(MakePlanet(Earth.Name, Earth.Mass, Earth.Radius, centre.Position - moonShare * moon.Position,
                           centre.Velocity - moonShare * moon.Velocity, Earth.Color));
    planets.Add(MakePlanet(Moon.Name, Moon.Mass, Moon.Radius, centre.Position + earthShare * moon.Position,
                           centre.Velocity + earthShare * moon.Velocity, Moon.Color));
}

void SiUnits(CShownScene& scene, double timestep, double speed, int maxSteps)
{
    scene.SimulationSettings.G = G;
    scene.SimulationSettings.MaxSimulationSteps = maxSteps;
    SetPace(scene, timestep, speed);
}

} // namespace

// The eight planets about the Sun. The Moon is left to EarthAndMoon: at this
// scale its orbit is a fraction of a pixel, and drawn as large as the Earth
// (as every planet must be to be seen) it would cover the Earth every other
// fortnight.
void SolarSystem(CShownScene& scene)
{
    // Steps of an hour, seven a tick: about three weeks a second, a year of
    // the Earth in some twenty seconds. After one Jupiter year the scene
    // starts again.
    SiUnits(scene, Hour, 7.0, 104000);
    CPlanetArray& planets = scene.Planets;
    planets.Add(TheSun());
    // The outer planets on the far side of the Sun, where the first view
    // sees them; the inner ones anywhere on their orbits.
    planets.Add(OnOrbit(Mercury, 200.0));
    planets.Add(OnOrbit(Venus, 320.0));
    planets.Add(OnOrbit(Earth, 250.0));
    planets.Add(OnOrbit(Mars, 150.0));
    planets.Add(OnOrbit(Jupiter, 55.0));
    CPlanet saturn = OnOrbit(Saturn, 118.0);
    saturn.HasRings = true;
    saturn.Orientation = CVector3(0.45, 0.0, 0.9); // its axis tilts by 27 degrees
    planets.Add(saturn);
    planets.Add(OnOrbit(Uranus, 75.0));
    planets.Add(OnOrbit(Neptune, 102.0));
    CancelMomentum(planets);
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    // At true size every planet would be far below a pixel: a blend with the
    // uniform size draws every planet alike, and a Sun larger than them.
    DrawRadiiThrough(drawing, Sun.Radius, 0.03, Earth.Radius, 0.016);
    drawing.TrailLength = 8800; // a year of the Earth
    drawing.TrailNumPointsToSkip = 19;
    drawing.LightingAmbient = 0.25;

    // Fewer stars than usual, so that the far planets stand out among them.
    ShowOnlyStars(scene);
    scene.EnvironmentSettings.StarsNumber = 2500;
    // Close to the inner planets, above the plane: perspective spreads the
    // outer ones towards the horizon.
    scene.ViewSettings.ViewPosition = ViewFrom(1.45, -90.0, 28.0);
}

void EarthAndMoon(CShownScene& scene)
{
    // Half-hour steps keep the Moon's month of 1300 steps stable; three a
    // tick show about four days a second, a month in seven seconds. After a
    // year the scene starts again.
    SiUnits(scene, Hour / 2.0, 3.0, 17600);
    CPlanetArray& planets = scene.Planets;
    planets.Add(TheSun());
    AddEarthAndMoon(planets, 0.0, 120.0);
    CancelMomentum(planets);
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    // True radii, enlarged: the Moon stays well clear of the Earth.
    drawing.RadiiScalingFactor = 15.0;
    drawing.TrailLength = 1400; // a month
    drawing.TrailNumPointsToSkip = 2;
    drawing.LightingAmbient = 0.35;

    ShowOnlyStars(scene);
    // The eye follows the Earth from just beyond it, the Sun in the
    // background: the Earth and the Moon show their lit crescents.
    scene.ViewSettings.LookAtOption = LookAtPlanetOption;
    scene.ViewSettings.LookAtPlanet = 1;
    scene.ViewSettings.ViewPosition = ViewFrom(0.045, 20.0, 14.0);
}
