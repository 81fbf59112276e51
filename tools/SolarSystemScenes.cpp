// The solar system in SI units (metres, kilograms, seconds), so that the
// status overlay shows true days and years.
#include "SampleScenes.h"
#include "doc/SceneBuilding.h"
#include "doc/SolarSystemScene.h"
#include "sim/CentreOfMassFrame.h"
#include "sim/KeplerOrbit.h"
#include "sim/PlanetEphemeris.h"

#include <optional>

namespace {

constexpr double Hour = 3600.0;

// The orbit of an ephemeris body at J2000, laid into the x-y plane, at
// `longitude` degrees from +x (counter-clockwise seen from +z).
CKeplerState InPlaneOrbit(const char* ephemerisBody, double mu, double longitude)
{
    CKeplerElements elements = *OrbitalElementsAt(ephemerisBody, J2000);
    const double perihelion = elements.AscendingNode + elements.ArgumentOfPeriapsis;
    elements.Inclination = 0.0;
    elements.AscendingNode = 0.0;
    elements.ArgumentOfPeriapsis = perihelion;
    elements.TrueAnomaly = longitude - perihelion;
    return *KeplerToState(elements, mu);
}

CPlanet OnOrbit(const CSolarSystemBody& body, const char* ephemerisBody, double longitude)
{
    const CKeplerState state = InPlaneOrbit(ephemerisBody, SunBody.GM, longitude);
    return SolarSystemPlanet(body, state.Position, state.Velocity);
}

// The Earth and the Moon about their common centre, which moves on the
// Earth's orbit at `longitude`; the Moon `moonDegrees` round from the
// direction away from the Sun.
void AddEarthAndMoon(CPlanetArray& planets, double longitude, double moonDegrees)
{
    const double pair = EarthBody.GM + MoonBody.GM;
    const CKeplerState centre = InPlaneOrbit("EM_Bary", SunBody.GM + pair, longitude);
    CKeplerElements moonOrbit;
    moonOrbit.Eccentricity = 0.0549;
    moonOrbit.PeriapsisDistance = 3.844e8 * (1.0 - moonOrbit.Eccentricity);
    moonOrbit.ArgumentOfPeriapsis = longitude + moonDegrees;
    const CKeplerState moon = *KeplerToState(moonOrbit, pair);
    const double earthShare = EarthBody.GM / pair;
    const double moonShare = MoonBody.GM / pair;
    planets.Add(SolarSystemPlanet(EarthBody, centre.Position - moonShare * moon.Position,
                                  centre.Velocity - moonShare * moon.Velocity));
    planets.Add(SolarSystemPlanet(MoonBody, centre.Position + earthShare * moon.Position,
                                  centre.Velocity + earthShare * moon.Velocity));
}

} // namespace

// The eight planets about the Sun. The Moon is left to EarthAndMoon: at this
// scale its orbit is a fraction of a pixel, and drawn as large as the Earth
// (as every planet must be to be seen) it would cover the Earth every other
// fortnight; the Earth carries its mass.
void SolarSystem(CShownScene& scene)
{
    CPlanetArray& planets = scene.Planets;
    planets.Add(SolarSystemPlanet(SunBody, CVector3(), CVector3()));
    // The outer planets on the far side of the Sun, where the first view
    // sees them; the inner ones anywhere on their orbits.
    planets.Add(OnOrbit(MercuryBody, "Mercury", 200.0));
    planets.Add(OnOrbit(VenusBody, "Venus", 320.0));
    planets.Add(OnOrbit(EarthMoonBody, "EM_Bary", 250.0));
    planets.Add(OnOrbit(MarsBody, "Mars", 150.0));
    planets.Add(OnOrbit(JupiterBody, "Jupiter", 55.0));
    planets.Add(OnOrbit(SaturnBody, "Saturn", 118.0));
    planets.Add(OnOrbit(UranusBody, "Uranus", 75.0));
    planets.Add(OnOrbit(NeptuneBody, "Neptune", 102.0));
    CancelMomentum(planets);
    GiveSolarSystemLook(scene);
}

void EarthAndMoon(CShownScene& scene)
{
    // Half-hour steps keep the Moon's month of 1300 steps stable; three a
    // tick show about four days a second, a month in seven seconds. After a
    // year the scene starts again.
    UseSiUnits(scene, Hour / 2.0, 3.0, 17600);
    CPlanetArray& planets = scene.Planets;
    planets.Add(SolarSystemPlanet(SunBody, CVector3(), CVector3()));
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
