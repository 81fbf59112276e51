// Small systems: a binary star in astronomical units, the figure-eight
// choreography and bodies merging into a core in units of their own (G = 1).
#include "SampleScenes.h"
#include "doc/SceneBuilding.h"
#include "doc/Units.h"

#include <cmath>

void BinaryStar(CShownScene& scene)
{
    // Astronomical units, days and solar masses; steps of about 17.5 hours.
    StartInUnitSystem(scene.SimulationSettings, EUnitSystem::Astronomical);
    const double g = scene.SimulationSettings.G;
    SetPace(scene, 0.002 * DaysPerYear, 3.0);

    // Two stars one AU apart on circular orbits about their barycentre, and a
    // ringed planet on a circular orbit well outside the pair.
    const double m1 = 1.0;
    const double m2 = 0.8;
    const double total = m1 + m2;
    const double omega = std::sqrt(g * total);
    const double r1 = m2 / total;
    const double r2 = m1 / total;
    CPlanet primary = MakePlanet("Primary", m1, 0.00465, Polar(r1, 180.0), Polar(omega * r1, 270.0),
                                 Rgb(255, 230, 150));
    CPlanet secondary = MakePlanet("Secondary", m2, 0.004, Polar(r2, 0.0), Polar(omega * r2, 90.0),
                                   Rgb(255, 140, 60));
    primary.LightSource = true;
    secondary.LightSource = true;
    scene.Planets.Add(primary);
    scene.Planets.Add(secondary);

    const double orbit = 4.0;
    CPlanet planet = MakePlanet("Tatooine", 3e-6, 4.26e-5, Polar(orbit, 90.0),
                                Polar(std::sqrt(g * total / orbit), 180.0), Rgb(90, 170, 255));
    planet.HasRings = true;
    planet.Orientation = CVector3(0.3, -0.5, 1.0);
    scene.Planets.Add(planet);
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    DrawRadiiThrough(drawing, 0.00465, 0.3, 4.26e-5, 0.12);
    // Velocity arrows of one length, enough to read their directions.
    drawing.VectorsDisplayVelocity = true;
    drawing.VelocityScaling = 1.0;
    drawing.VelocityScalingFactor = 3.5;
    drawing.TrailLength = 600;
    drawing.TrailNumPointsToSkip = 2;
    drawing.LightingAmbient = 0.2;

    ShowOnlyStars(scene);
    scene.ViewSettings.ViewPosition = ViewFrom(13.0, -100.0, 40.0);
}

void FigureEight(CShownScene& scene)
{
    scene.SimulationSettings.UnitSystem = EUnitSystem::Dimensionless;
    // The equal-mass three-body choreography, G = 1 and unit masses. One
    // period is 6.3259 time units, 1265 steps.
    SetPace(scene, 0.005, 3.0);
    // Small errors grow on this orbit; it starts again after ten periods.
    scene.SimulationSettings.MaxSimulationSteps = 12650;

    const double x = 0.97000436;
    const double y = -0.24308753;
    const double vx = -0.93240737;
    const double vy = -0.86473146;
    const CVector3 outerVelocity(-0.5 * vx, -0.5 * vy, 0.0);
    // Three stars, each glowing in its own colour.
    const CPlanet bodies[] = {
        MakePlanet("Body A", 1.0, 0.03, CVector3(x, y, 0.0), outerVelocity, Rgb(255, 90, 90)),
        MakePlanet("Body B", 1.0, 0.03, CVector3(-x, -y, 0.0), outerVelocity, Rgb(90, 255, 120)),
        MakePlanet("Body C", 1.0, 0.03, CVector3(), CVector3(vx, vy, 0.0), Rgb(110, 150, 255)),
    };
    for (CPlanet body : bodies) {
        body.LightSource = true;
        scene.Planets.Add(body);
    }
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    drawing.RadiiScaling = 1.0;
    drawing.RadiiScalingFactor = 2.0;
    // A third of a period each: the three trails together draw the whole
    // eight, each body chasing the next.
    drawing.TrailLength = 425;
    drawing.TrailFade = false;
    drawing.TrailSize = 2.0;

    ShowOnlyStars(scene);
    scene.ViewSettings.ViewPosition = ViewFrom(11.0, -90.0, 55.0);
}

void CollisionDemo(CShownScene& scene)
{
    scene.SimulationSettings.UnitSystem = EUnitSystem::Dimensionless;
    // Small bodies falling into a heavy core on nearly radial paths; each one
    // merges with it (or with another) within a few hundred steps.
    scene.SimulationSettings.CollisionType = ECollisionType::Inelastic;
    SetPace(scene, 0.005, 1.0);
    // Long after the last merge: the merged core then rests in the middle.
    scene.SimulationSettings.MaxSimulationSteps = 3000;

    CPlanet core = MakePlanet("Core", 10.0, 0.3, CVector3(), CVector3(), Rgb(255, 200, 80));
    core.LightSource = true;
    scene.Planets.Add(core);
    struct Body { const char* Name; double Distance; double Angle; double Tangential; ColorRef Color; };
    const Body bodies[] = {
        {"Red", 2.0, 10.0, 0.4, Rgb(255, 60, 60)},
        {"Green", 2.6, 100.0, 0.5, Rgb(60, 255, 90)},
        {"Blue", 3.2, 200.0, 0.6, Rgb(70, 120, 255)},
        {"White", 3.8, 290.0, 0.5, Rgb(240, 240, 240)},
    };
    for (const Body& body : bodies)
        scene.Planets.Add(MakePlanet(body.Name, 0.5, 0.12, Polar(body.Distance, body.Angle),
                                     Polar(body.Tangential, body.Angle + 90.0), body.Color));
    scene.FitSystemScale();

    scene.DrawingSettings.LightingAmbient = 0.2;
    ShowOnlyStars(scene);
    scene.ViewSettings.ViewPosition = ViewFrom(10.0, -70.0, 45.0);
}
