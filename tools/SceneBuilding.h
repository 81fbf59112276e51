#pragma once

#include "doc/ShownScene.h"
#include "sim/Planet.h"

#include <string>

// What the sample scenes are built from.

inline constexpr double Pi = 3.14159265358979323846;

constexpr ColorRef Rgb(unsigned r, unsigned g, unsigned b)
{
    return r | (g << 8) | (b << 16);
}

CPlanet MakePlanet(const std::string& name, double mass, double radius, const CVector3& position,
                   const CVector3& velocity, ColorRef color);

// A point at `radius` from the origin in the x-y plane, `degrees` from +x.
CVector3 Polar(double radius, double degrees);

// Position and velocity of a body at `degrees` of longitude on a Keplerian
// ellipse about a mass with gravitational parameter mu (G times the mass),
// perihelion at `perihelionDegrees`, moving counter-clockwise seen from +z.
struct COrbitState {
    CVector3 Position;
    CVector3 Velocity;
};
COrbitState KeplerOrbit(double mu, double semiMajorAxis, double eccentricity, double perihelionDegrees,
                        double degrees);

// Moves every planet by the same velocity, the one that makes the total
// momentum zero, so that the system does not drift out of view. Velocities
// relative to each other stay as they were.
void CancelMomentum(CPlanetArray& planets);

// The time step and the steps per animation tick. The drawn radii of the
// samples are far larger than the true ones, so only the true radii decide
// when bodies touch (touching bodies feel no gravity).
void SetPace(CShownScene& scene, double timestep, double stepsPerTick);

// No coordinate axes or letters.
void HideAxes(CShownScene& scene);
// Of the decorations only the stars: no axes, letters or solar planes.
void ShowOnlyStars(CShownScene& scene);

// The eye at `distance` from the point looked at, `azimuthDegrees` from +x
// in the x-y plane and `elevationDegrees` above it (drawing units).
CVector3 ViewFrom(double distance, double azimuthDegrees, double elevationDegrees);

// Drawn radii that pass through two given sizes: the radius blend and factor
// that draw a body of true radius r1 with radius drawn1 and one of r2 with
// drawn2, at the scene's distance scale (drawn radii in drawing units).
void DrawRadiiThrough(CDrawingSettings& drawing, double r1, double drawn1, double r2, double drawn2);
