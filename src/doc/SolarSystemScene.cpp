#include "doc/SolarSystemScene.h"

#include "doc/SceneBuilding.h"
#include "sim/PlanetEphemeris.h"

#include <utility>
#include <vector>

// G x mass of the Sun: the nominal solar mass parameter of IAU 2015
// Resolution B3. Of the planets: JPL planetary ephemeris DE440 (Park et al.
// 2021, Astronomical Journal 161, 105), each planet with its moons. Radii:
// the IAU's nominal solar radius and the planets' mean radii.
const CSolarSystemBody SunBody{"Sun", SunGravitationalParameter, 6.957e8, Rgb(255, 210, 80)};
const CSolarSystemBody MercuryBody{"Mercury", 2.2031868551e13, 2.4397e6, Rgb(180, 170, 160)};
const CSolarSystemBody VenusBody{"Venus", 3.24858592e14, 6.0518e6, Rgb(235, 205, 140)};
const CSolarSystemBody EarthBody{"Earth", EarthGravitationalParameter, 6.371e6, Rgb(60, 120, 255)};
const CSolarSystemBody MoonBody{"Moon", 4.902800118e12, 1.7374e6, Rgb(200, 200, 190)};
const CSolarSystemBody EarthMoonBody{"Earth", 4.03503235625e14, 6.371e6, Rgb(60, 120, 255)};
const CSolarSystemBody MarsBody{"Mars", 4.2828375816e13, 3.3895e6, Rgb(230, 90, 50)};
const CSolarSystemBody JupiterBody{"Jupiter", 1.267127641e17, 6.9911e7, Rgb(220, 170, 120)};
const CSolarSystemBody SaturnBody{"Saturn", 3.79405848418e16, 5.8232e7, Rgb(230, 210, 150)};
const CSolarSystemBody UranusBody{"Uranus", 5.7945564e15, 2.5362e7, Rgb(150, 220, 230)};
const CSolarSystemBody NeptuneBody{"Neptune", 6.83652710058e15, 2.4622e7, Rgb(70, 110, 240)};

namespace {

constexpr double Hour = 3600.0;

} // namespace

CPlanet SolarSystemPlanet(const CSolarSystemBody& body, const CVector3& position, const CVector3& velocity)
{
    CPlanet planet = MakePlanet(body.Name, body.Mass(), body.Radius, position, velocity, body.Color);
    if (&body == &SunBody)
        planet.LightSource = true;
    if (&body == &SaturnBody) {
        planet.HasRings = true;
        planet.Orientation = CVector3(0.45, 0.0, 0.9); // its axis tilts by 27 degrees
    }
    return planet;
}

void UseSiUnits(CShownScene& scene, double timestep, double stepsPerTick, int maxSteps)
{
    scene.SimulationSettings.G = SiGravitationalConstant;
    scene.SimulationSettings.MaxSimulationSteps = maxSteps;
    SetPace(scene, timestep, stepsPerTick);
}

void GiveSolarSystemLook(CShownScene& scene)
{
    // Steps of an hour, seven a tick: about three weeks a second, a year of
    // the Earth in some twenty seconds. After one Jupiter year the scene
    // starts again.
    UseSiUnits(scene, Hour, 7.0, 104000);
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    // At true size every planet would be far below a pixel: a blend with the
    // uniform size draws every planet alike, and a Sun larger than them.
    DrawRadiiThrough(drawing, SunBody.Radius, 0.03, EarthBody.Radius, 0.016);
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

bool BuildSolarSystemOnDate(CShownScene& scene, double julianDate)
{
    if (!(julianDate >= EphemerisFirstDate && julianDate < EphemerisLastDate))
        return false;
    const std::pair<const CSolarSystemBody*, const char*> planets[] = {
        {&MercuryBody, "Mercury"}, {&VenusBody, "Venus"},   {&EarthMoonBody, "EM_Bary"}, {&MarsBody, "Mars"},
        {&JupiterBody, "Jupiter"}, {&SaturnBody, "Saturn"}, {&UranusBody, "Uranus"},     {&NeptuneBody, "Neptune"}};

    // About the Sun first; then all moved alike, so that the barycentre rests
    // at the origin while every planet keeps its place and motion about the Sun.
    std::vector<CKeplerState> states;
    CVector3 weightedPosition;
    CVector3 momentum;
    double mass = SunBody.Mass();
    for (const auto& [body, name] : planets) {
        const std::optional<CKeplerState> state = HeliocentricState(name, julianDate);
        if (!state)
            return false;
        states.push_back(*state);
        weightedPosition += body->Mass() * state->Position;
        momentum += body->Mass() * state->Velocity;
        mass += body->Mass();
    }
    const CVector3 sunPosition = (-1.0 / mass) * weightedPosition;
    const CVector3 sunVelocity = (-1.0 / mass) * momentum;

    scene.Planets.RemoveAll();
    scene.Planets.Add(SolarSystemPlanet(SunBody, sunPosition, sunVelocity));
    for (std::size_t i = 0; i < states.size(); ++i)
        scene.Planets.Add(SolarSystemPlanet(*planets[i].first, sunPosition + states[i].Position,
                                            sunVelocity + states[i].Velocity));
    GiveSolarSystemLook(scene);
    return true;
}

bool SolarSystemDocument(COrbivistaDoc& doc, double julianDate)
{
    return BuildDocument(doc, [julianDate](CShownScene& scene) { return BuildSolarSystemOnDate(scene, julianDate); });
}
