// Writes the bundled sample scenes with the program's own scene writer:
//   orbivista-sample-scenes DIR
// The test suite regenerates them and compares the bytes with scenes/.

#include "doc/LiveScene.h"
#include "doc/OrbivistaDoc.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Astronomical units, years and solar masses: the Earth's year is one time unit.
constexpr double GSolar = 4.0 * Pi * Pi;

CPlanet MakePlanet(const std::string& name, double mass, double radius, const CVector3& position,
                   const CVector3& velocity, ColorRef color)
{
    CPlanet planet;
    planet.Name = name;
    planet.Mass = mass;
    planet.Radius = radius;
    planet.PositionHistory.Add(position);
    planet.Velocity = velocity;
    planet.Color.SetFromColorRef(color);
    planet.Color.Specular = {0.3f, 0.3f, 0.3f, 1.0f};
    return planet;
}

constexpr ColorRef Rgb(unsigned r, unsigned g, unsigned b)
{
    return r | (g << 8) | (b << 16);
}

CVector3 Polar(double radius, double degrees)
{
    const double a = degrees * Pi / 180.0;
    return CVector3(radius * std::cos(a), radius * std::sin(a), 0.0);
}

// A planet at perihelion of a Keplerian orbit around a unit solar mass, moving
// counter-clockwise seen from +z.
CPlanet AtPerihelion(const std::string& name, double mass, double radius, double semiMajorAxis,
                     double eccentricity, double perihelionLongitude, ColorRef color)
{
    const double r = semiMajorAxis * (1.0 - eccentricity);
    const double speed = std::sqrt(GSolar * (2.0 / r - 1.0 / semiMajorAxis));
    return MakePlanet(name, mass, radius, Polar(r, perihelionLongitude), Polar(speed, perihelionLongitude + 90.0),
                      color);
}

// The first planet takes the momentum that makes the total zero, so the
// system does not drift out of view.
void CancelMomentum(CPlanetArray& planets)
{
    CVector3 momentum;
    for (std::size_t i = 1; i < planets.GetSize(); ++i)
        momentum += planets[i].Mass * planets[i].Velocity;
    planets[0].Velocity = (-1.0 / planets[0].Mass) * momentum;
}

void InnerSolarSystem(CLiveScene& scene)
{
    scene.SimulationSettings.G = GSolar;
    scene.SimulationSettings.Timestep = 0.001;
    scene.SimulationSettings.AnimationSpeed = 2.0;
    scene.SimulationSettings.CollisionsUseTrueRadii = true;
    scene.DrawingSettings.RadiiScaling = 0.5;
    scene.DrawingSettings.RadiiScalingFactor = 4.0;
    scene.DrawingSettings.TrailLength = 500;
    scene.DrawingSettings.TrailNumPointsToSkip = 3;
    scene.ViewSettings.ViewPosition = CVector3(2.5, -12.0, 8.5);

    CPlanet sun = MakePlanet("Sun", 1.0, 0.00465, CVector3(), CVector3(), Rgb(255, 220, 60));
    sun.LightSource = true;
    scene.Planets.Add(sun);
    scene.Planets.Add(AtPerihelion("Mercury", 1.66e-7, 1.63e-5, 0.387098, 0.205630, 77.46, Rgb(170, 165, 160)));
    scene.Planets.Add(AtPerihelion("Venus", 2.447e-6, 4.05e-5, 0.723332, 0.006772, 131.53, Rgb(230, 200, 120)));
    scene.Planets.Add(AtPerihelion("Earth", 3.003e-6, 4.26e-5, 1.000001, 0.016709, 102.95, Rgb(40, 110, 255)));
    scene.Planets.Add(AtPerihelion("Mars", 3.227e-7, 2.27e-5, 1.523679, 0.093400, 336.04, Rgb(220, 80, 40)));
    CancelMomentum(scene.Planets);
}

void BinaryStar(CLiveScene& scene)
{
    scene.SimulationSettings.G = GSolar;
    scene.SimulationSettings.Timestep = 0.002;
    scene.SimulationSettings.AnimationSpeed = 3.0;
    scene.SimulationSettings.CollisionsUseTrueRadii = true;
    scene.DrawingSettings.RadiiScaling = 0.5;
    scene.DrawingSettings.RadiiScalingFactor = 2.5;
    scene.DrawingSettings.TrailLength = 400;
    scene.DrawingSettings.TrailNumPointsToSkip = 4;
    scene.ViewSettings.ViewPosition = CVector3(0.0, -9.0, 7.0);

    // Two stars one AU apart on circular orbits about their barycentre, and a
    // planet on a circular orbit well outside the pair.
    const double m1 = 1.0;
    const double m2 = 0.8;
    const double total = m1 + m2;
    const double omega = std::sqrt(GSolar * total);
    const double r1 = m2 / total;
    const double r2 = m1 / total;
    CPlanet primary = MakePlanet("Primary", m1, 0.00465, CVector3(-r1, 0, 0), CVector3(0, -omega * r1, 0),
                                 Rgb(255, 230, 150));
    CPlanet secondary = MakePlanet("Secondary", m2, 0.004, CVector3(r2, 0, 0), CVector3(0, omega * r2, 0),
                                   Rgb(255, 140, 60));
    primary.LightSource = true;
    secondary.LightSource = true;
    scene.Planets.Add(primary);
    scene.Planets.Add(secondary);

    const double orbit = 4.0;
    CPlanet planet = MakePlanet("Tatooine", 3e-6, 4.26e-5, CVector3(0, orbit, 0),
                                CVector3(-std::sqrt(GSolar * total / orbit), 0, 0), Rgb(90, 170, 255));
    planet.HasRings = true;
    scene.Planets.Add(planet);
}

void FigureEight(CLiveScene& scene)
{
    // The equal-mass three-body choreography, G = 1 and unit masses.
    scene.SimulationSettings.Timestep = 0.001;
    scene.SimulationSettings.AnimationSpeed = 5.0;
    scene.SimulationSettings.CollisionsUseTrueRadii = true;
    scene.DrawingSettings.RadiiScaling = 0.3;
    scene.DrawingSettings.TrailLength = 1500;
    scene.DrawingSettings.TrailNumPointsToSkip = 3;
    scene.ViewSettings.ViewPosition = CVector3(0.0, -7.0, 9.0);

    const double x = 0.97000436;
    const double y = -0.24308753;
    const double vx = -0.93240737;
    const double vy = -0.86473146;
    const CVector3 outerVelocity(-0.5 * vx, -0.5 * vy, 0.0);
    scene.Planets.Add(MakePlanet("Body A", 1.0, 0.03, CVector3(x, y, 0.0), outerVelocity, Rgb(255, 90, 90)));
    scene.Planets.Add(MakePlanet("Body B", 1.0, 0.03, CVector3(-x, -y, 0.0), outerVelocity, Rgb(90, 255, 120)));
    scene.Planets.Add(MakePlanet("Body C", 1.0, 0.03, CVector3(), CVector3(vx, vy, 0.0), Rgb(110, 150, 255)));
}

void CollisionDemo(CLiveScene& scene)
{
    // Small bodies falling into a heavy core on nearly radial paths; each one
    // merges with it (or with another) within a few hundred steps.
    scene.SimulationSettings.CollisionType = CollisionInelastic;
    scene.SimulationSettings.CollisionsUseTrueRadii = true;
    scene.SimulationSettings.Timestep = 0.005;
    scene.SimulationSettings.AnimationSpeed = 1.0;
    scene.SimulationSettings.MaxSimulationSteps = 1500;
    scene.ViewSettings.ViewPosition = CVector3(4.0, -8.0, 7.0);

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
}

bool WriteScene(const std::string& path, const std::function<void(CLiveScene&)>& build)
{
    CLiveScene scene;
    COrbivistaDoc doc;
    doc.OnNewDocument();
    scene.CopyFromDocument(doc);
    build(scene);
    scene.FitSystemScale();
    scene.CommitPlanets();
    scene.StoreToDocument(doc);
    std::string error;
    if (!doc.SaveDocument(path, error)) {
        std::fprintf(stderr, "cannot write '%s': %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orbivista-sample-scenes DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const bool ok = WriteScene(dir + "inner-solar-system.ovs", InnerSolarSystem) &&
                    WriteScene(dir + "binary-star.ovs", BinaryStar) &&
                    WriteScene(dir + "figure-eight.ovs", FigureEight) &&
                    WriteScene(dir + "collision-demo.ovs", CollisionDemo);
    return ok ? 0 : 1;
}
