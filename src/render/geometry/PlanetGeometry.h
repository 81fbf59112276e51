#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/QuadricMesh.h"
#include "render/geometry/SphereDetail.h"
#include "sim/Material.h"
#include "sim/Planet.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// Light-source planets after the fourth glow but light nothing.
inline constexpr std::size_t MaxPlanetLights = 4;

struct CPlanetLight {
    std::size_t PlanetIndex;
    CVector3 Position; // drawing units
};

// The light-source planets that light the others, in array order.
std::vector<CPlanetLight> SelectPlanetLights(const CPlanetArray& planets, const CDrawingSettings& drawing);

// The sphere radius of a planet, three times larger when selected; nothing
// when that radius is not a positive finite number (nothing to draw).
std::optional<double> PlanetDrawnRadius(const CDrawingSettings& drawing, double radius, bool selected);

struct CRingBand {
    double Inner;
    double Outer;
};
inline constexpr std::size_t RingBandCount = 5;
std::array<CRingBand, RingBandCount> RingBands(double sphereRadius);

// The mesh of a planet's sphere, or of its five ring disks, at a tessellation.
CMesh PlanetSphereMesh(double radius, CTessellation tessellation, CQuadricStyle style);
CMesh PlanetRingsMesh(double sphereRadius, CTessellation tessellation, CQuadricStyle style);

// A light-source planet glows in its diffuse colour over white.
CMaterial PlanetMaterial(const CPlanet& planet);

// The planet the eye sits in is not drawn.
bool IsEyePlanet(const CViewSettings& view, std::size_t index);
bool IsSelectedPlanet(const CDrawingSettings& drawing, std::size_t index);
