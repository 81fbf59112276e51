#pragma once

#include "doc/ShownScene.h"
#include "sim/Planet.h"

#include <functional>
#include <string>

class COrbivistaDoc;

// What the sample scenes and the scenes the program builds are made from.

inline constexpr double Pi = 3.14159265358979323846;

constexpr ColorRef Rgb(unsigned r, unsigned g, unsigned b)
{
    return r | (g << 8) | (b << 16);
}

// Fills the document with a scene built from the defaults of a new one:
// `build` adds the planets and sets the records, and they become the start
// state. False, and the document unchanged, when build returns false.
bool BuildDocument(COrbivistaDoc& doc, const std::function<bool(CShownScene&)>& build);

CPlanet MakePlanet(const std::string& name, double mass, double radius, const CVector3& position,
                   const CVector3& velocity, ColorRef color);

// A point at `radius` from the origin in the x-y plane, `degrees` from +x.
CVector3 Polar(double radius, double degrees);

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
