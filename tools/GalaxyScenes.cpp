// Two disk galaxies of 50 000 stars each, a heavy core in each, meeting on a
// grazing, prograde encounter: the near sides are drawn out into tidal arms
// and bridges within a few hundred steps. The tree force method sums the
// pulls. G = 1 and units of their own.
#include "SampleScenes.h"
#include "doc/SceneBuilding.h"

#include "sim/SimulationSettings.h"

#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr int StarsPerGalaxy = 50000;
constexpr double CoreMass = 1.0;
constexpr double DiskMass = 0.25;
constexpr double CoreRadius = 0.06;
constexpr double StarRadius = 0.004;
constexpr double DiskScale = 0.7;      // of the exponential surface density
constexpr double InnerEdge = 0.2;      // no stars closer to the core
constexpr double OuterEdge = 3.0;
constexpr double Pericentre = 2.4;     // of the cores' parabolic orbit
constexpr double StartDistance = 4.2;  // of the cores apart

struct CGalaxy
{
    const char* Name;
    CVector3 Position, Velocity;
    // The disk's spin axis, a unit vector.
    CVector3 Axis;
    ColorRef Core, Inner, Outer;
};

// The generator's raw numbers are the same everywhere, unlike the library's
// distributions: the scene file stays byte for byte the same.
class CUniform
{
public:
    explicit CUniform(std::uint32_t seed) : Random(seed) {}
    double operator()(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(Random()) / 4294967296.0);
    }

private:
    std::mt19937 Random;
};

// The mass of core and disk within r, the disk taken as if spherical.
double EnclosedMass(double r)
{
    const double x = r / DiskScale;
    return CoreMass + DiskMass * (1.0 - (1.0 + x) * std::exp(-x));
}

// A radius of the exponential disk, between its edges, by rejection.
double DiskRadius(CUniform& uniform)
{
    while (true) {
        const double r = uniform(InnerEdge, OuterEdge);
        // Surface density e^(-r/h) times the ring's length r, at most h/e.
        if (uniform(0.0, DiskScale / std::exp(1.0)) < r * std::exp(-r / DiskScale))
            return r;
    }
}

// Two unit vectors that span the plane at right angles to the axis.
void PlaneOf(const CVector3& axis, CVector3& u, CVector3& v)
{
    u = Cross(axis, std::fabs(axis.x) < 0.9 ? CVector3(1.0, 0.0, 0.0) : CVector3(0.0, 1.0, 0.0));
    u.Normalize();
    v = Cross(axis, u);
}

unsigned Blend(unsigned inner, unsigned outer, double t)
{
    return static_cast<unsigned>(static_cast<double>(inner) + t * (static_cast<double>(outer) - inner));
}

void AddGalaxy(CShownScene& scene, const CGalaxy& galaxy, CUniform& uniform)
{
    CPlanet core = MakePlanet(std::string(galaxy.Name) + " Core", CoreMass, CoreRadius, galaxy.Position,
                              galaxy.Velocity, galaxy.Core);
    core.LightSource = true;
    scene.Planets.Add(core);
    CVector3 u, v;
    PlaneOf(galaxy.Axis, u, v);
    const double starMass = DiskMass / StarsPerGalaxy;
    const std::string name = std::string(galaxy.Name) + " Star ";
    for (int i = 0; i < StarsPerGalaxy; ++i) {
        const double r = DiskRadius(uniform);
        const double angle = uniform(0.0, 2.0 * Pi);
        const CVector3 outward = std::cos(angle) * u + std::sin(angle) * v;
        const CVector3 ahead = Cross(galaxy.Axis, outward);
        // Thin, thickening outward; circling at the speed the mass within
        // asks for, give or take a little.
        const double height = uniform(-0.02, 0.02) * (1.0 + r);
        const double speed = std::sqrt(EnclosedMass(r) / r) * uniform(0.98, 1.02);
        const double t = (r - InnerEdge) / (OuterEdge - InnerEdge);
        const ColorRef color = Rgb(Blend(galaxy.Inner & 0xff, galaxy.Outer & 0xff, t),
                                   Blend(galaxy.Inner >> 8 & 0xff, galaxy.Outer >> 8 & 0xff, t),
                                   Blend(galaxy.Inner >> 16 & 0xff, galaxy.Outer >> 16 & 0xff, t));
        scene.Planets.Add(MakePlanet(name + std::to_string(i + 1), starMass, StarRadius,
                                     galaxy.Position + r * outward + height * galaxy.Axis,
                                     galaxy.Velocity + speed * ahead + uniform(-0.02, 0.02) * outward, color));
    }
}

} // namespace

void GalaxyCollision(CShownScene& scene)
{
    SetPace(scene, 0.03, 1.0);
    CSimulationSettings& settings = scene.SimulationSettings;
    settings.ForceMethod = EForceMethod::Tree;
    settings.UnitSystem = EUnitSystem::Dimensionless;
    // Stars pass through one another and through the cores (which pull
    // nothing they touch, so a star never meets a core's full pull).
    settings.CollisionType = ECollisionType::Ghost;

    // The cores on a parabola about their common centre, the galaxies'
    // masses whole: at the start distance, coming in toward pericentre.
    const double mu = 2.0 * (CoreMass + DiskMass);
    const double p = 2.0 * Pericentre;
    const double anomaly = -std::acos(p / StartDistance - 1.0);
    const CVector3 offset = StartDistance * CVector3(std::cos(anomaly), std::sin(anomaly), 0.0);
    const double speed = std::sqrt(mu / p);
    const CVector3 relative = speed * CVector3(-std::sin(anomaly), 1.0 + std::cos(anomaly), 0.0);

    CUniform uniform(20250311u);
    // Both spin with the orbit (prograde), the second tilted well out of the
    // orbit's plane (and toward the eye), so their arms come out different.
    const double tilt = 50.0 * Pi / 180.0;
    AddGalaxy(scene,
              CGalaxy{"Near", 0.5 * offset, 0.5 * relative, CVector3(0.0, 0.0, 1.0), Rgb(255, 250, 235),
                      Rgb(255, 236, 190), Rgb(150, 180, 255)},
              uniform);
    AddGalaxy(scene,
              CGalaxy{"Far", -0.5 * offset, -0.5 * relative, CVector3(std::sin(tilt), 0.0, std::cos(tilt)),
                      Rgb(255, 240, 220), Rgb(255, 205, 150), Rgb(255, 150, 190)},
              uniform);
    scene.FitSystemScale();

    CDrawingSettings& drawing = scene.DrawingSettings;
    DrawRadiiThrough(drawing, CoreRadius, 0.1, StarRadius, 0.012);
    drawing.TrailType = TrailNone;
    drawing.LightingAmbient = 0.6;

    ShowOnlyStars(scene);
    scene.ViewSettings.ViewPosition = ViewFrom(13.0, -90.0, 60.0);
}
