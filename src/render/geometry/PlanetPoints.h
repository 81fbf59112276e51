#pragma once

#include "render/geometry/ColoredVertex.h"
#include "sim/Material.h"
#include "sim/Vector3.h"

#include <vector>

// Planets drawn less than PointPlanetPixels across (pixels of the screen)
// are round points of that size, all drawn in one call: a sphere so small
// covers a pixel or two, or none, at the cost of a whole mesh each.
inline constexpr double PointPlanetPixels = 2.0;

// The materials' specular exponent, as the planet pass sets it.
inline constexpr int MaterialShininess = 10;

// A positional light of the planet pass, in drawing units.
struct CPointLight {
    CVector3 Position;
    Rgba Diffuse;
    Rgba Specular;
};

// The colour the GL's lighting gives the point of a small sphere at `centre`
// that faces the eye: the material's emission, the scene's ambient light,
// and each light's diffuse and specular parts as seen from the eye (a local
// viewer), each channel clamped to 0..1, with the diffuse alpha.
Rgba FacingPointColor(const CMaterial& material, const CVector3& centre, const CVector3& eye,
                      const Rgba& sceneAmbient, const std::vector<CPointLight>& lights);
