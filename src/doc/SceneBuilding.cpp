/*
 * Helpers that sample scenes are assembled from. BuildDocument starts from the defaults of a
 * freshly created document, hands a CShownScene holding them to the caller's callback, and stores
 * the result into the target document only if the callback succeeds. The other functions are small
 * building blocks the callbacks use: making a planet, placing points and the eye by angles,
 * setting the pace, hiding decorations, and choosing the radius drawing so two bodies come out at
 * given sizes.
 */
#include "doc/SceneBuilding.h"

#include "doc/OrbivistaDoc.h"

#include <cmath>

bool BuildDocument(COrbivistaDoc& doc, const std::function<bool(CShownScene&)>& build)
{
    // The defaults come from a separate new document, so the target is touched only after build
    // has succeeded.
    COrbivistaDoc fresh;
    fresh.OnNewDocument();
    CShownScene scene;
    scene.CopyFromDocument(fresh);
    if (!build(scene))
        return false;
    // The planets the callback added become the start state before the whole scene is copied into
    // doc.
    scene.CommitPlanets();
    scene.StoreToDocument(doc);
    return true;
}

CPlanet MakePlanet(const std::string& name, double mass, double radius, const CVector3& position,
                   const CVector3& velocity, ColorRef color)
{
    CPlanet planet;
    planet.Name = name;
    planet.Mass = mass;
    planet.Radius = radius;
    // The start position is stored as the first entry of the position history, which is where the
    // writer's GetPosition reads it from.
    planet.PositionHistory.Add(position);
    planet.Velocity = velocity;
    planet.Color.SetFromColorRef(color);
    return planet;
}

CVector3 Polar(double radius, double degrees)
{
    // Degrees to radians. For example, Polar(2, 90) gives a = π/2 and the point (≈0, 2, 0).
    const double a = degrees * Pi / 180.0;
    return CVector3(radius * std::cos(a), radius * std::sin(a), 0.0);
}

void SetPace(CShownScene& scene, double timestep, double stepsPerTick)
{
    scene.SimulationSettings.Timestep = timestep;
    scene.SimulationSettings.AnimationSpeed = stepsPerTick;
    scene.SimulationSettings.CollisionsUseTrueRadii = true;
}

void HideAxes(CShownScene& scene)
{
    scene.EnvironmentSettings.AxesDisplay = false;
    scene.EnvironmentSettings.AxesLabelsDisplay = false;
}

void ShowOnlyStars(CShownScene& scene)
{
    HideAxes(scene);
    scene.EnvironmentSettings.StarsDisplay = true;
    for (CSolarPlane& plane : scene.EnvironmentSettings.SolarPlanes)
        plane.Display = false;
}

CVector3 ViewFrom(double distance, double azimuthDegrees, double elevationDegrees)
{
    const double elevation = elevationDegrees * Pi / 180.0;
    // Only the horizontal share of the distance goes into the x-y plane. For example, distance 10,
    // azimuth 0 and elevation 30 give (8.66, 0, 5).
    const CVector3 horizontal = Polar(distance * std::cos(elevation), azimuthDegrees);
    return CVector3(horizontal.x, horizontal.y, distance * std::sin(elevation));
}

void DrawRadiiThrough(CDrawingSettings& drawing, double r1, double drawn1, double r2, double drawn2)
{
    // drawn = s * factor * ((1 - t) * r + t * u) with u = 0.1 / s: linear in r.
    const double s = drawing.GetDistanceScale();
    const double slope = (drawn1 - drawn2) / (r1 - r2); // s * factor * (1 - t)
    const double offset = drawn1 - slope * r1;          // factor * t * 0.1
    const double trueShare = slope / s;                 // factor * (1 - t)
    // Worked example with s = 1: r1 = 1 drawn at 2 and r2 = 3 drawn at 4 give slope 1 and offset
    // 1. That makes trueShare 1, uniformShare 10, factor 11 and blend 10/11. Checking r = 1: 11 ×
    // (1/11 × 1 + 10/11 × 0.1) = 2.
    const double uniformShare = offset / 0.1;           // factor * t
    drawing.RadiiScalingFactor = trueShare + uniformShare;
    // The two shares add up to the factor, so the blend t is the uniform share's part of it.
    drawing.RadiiScaling = uniformShare / drawing.RadiiScalingFactor;
}
