/*
 * Holds the planet-specific drawing rules shared by the render passes: which light sources light
 * the scene, each planet's drawn radius, its ring bands and their meshes, its material, and
 * whether an index is the eye's or the selected planet. The signed planet indices in the settings
 * use negative values for "none".
 */
#include "render/geometry/PlanetGeometry.h"

#include <cmath>

namespace {

// Picking and name labels use the enlarged radius too, because they get it through
// PlanetDrawnRadius.
constexpr double SelectedPlanetEnlargement = 3.0;

// Inner and outer radius of each ring, in sphere radii.
constexpr std::array<CRingBand, RingBandCount> RingProportions{{
    {1.5, 1.6},
    {1.65, 2.2},
    {2.25, 2.4},
    {2.45, 2.6},
    {2.7, 3.2},
}};

constexpr Rgba White{1.0f, 1.0f, 1.0f, 1.0f};

// The sign test comes first, because casting a negative value to size_t would turn it into a huge
// index.
bool IsIndex(std::int32_t stored, std::size_t index)
{
    return stored >= 0 && static_cast<std::size_t>(stored) == index;
}

} // namespace

std::vector<CPlanetLight> SelectPlanetLights(const CPlanetArray& planets, const CDrawingSettings& drawing)
{
    const double scale = drawing.GetDistanceScale();
    std::vector<CPlanetLight> lights;
    // Counting stops at MaxPlanetLights. With six light sources, only the first four in array
    // order are returned.
    for (std::size_t i = 0; i < planets.GetSize() && lights.size() < MaxPlanetLights; ++i)
        if (planets[i].LightSource)
            lights.push_back({i, scale * planets[i].GetPosition()});
    return lights;
}

std::optional<double> PlanetDrawnRadius(const CDrawingSettings& drawing, double radius, bool selected)
{
    double drawn = drawing.GetDrawnRadius(radius);
    // The enlargement comes before the check, so a radius that overflows to infinity when tripled
    // also gives nothing.
    if (selected)
        drawn *= SelectedPlanetEnlargement;
    if (!std::isfinite(drawn) || drawn <= 0.0)
        return std::nullopt;
    return drawn;
}

std::array<CRingBand, RingBandCount> RingBands(double sphereRadius)
{
    // Proportions times the sphere radius: with radius 2 the first band runs from 3 to 3.2.
    std::array<CRingBand, RingBandCount> bands = RingProportions;
    for (CRingBand& band : bands) {
        band.Inner *= sphereRadius;
        band.Outer *= sphereRadius;
    }
    return bands;
}

CMesh PlanetSphereMesh(double radius, CTessellation tessellation, CQuadricStyle style)
{
    return SphereMesh(radius, tessellation.Slices, tessellation.Stacks, style);
}

CMesh PlanetRingsMesh(double sphereRadius, CTessellation tessellation, CQuadricStyle style)
{
    CMesh rings;
    // Append shifts each disk's runs, so the five disks form one mesh.
    for (const CRingBand& band : RingBands(sphereRadius))
        rings.Append(DiskMesh(band.Inner, band.Outer, tessellation.Slices, tessellation.Stacks, style));
    return rings;
}

CMaterial PlanetMaterial(const CPlanet& planet)
{
    CMaterial material = planet.Color;
    // The light source's own colour comes from emission; its white reflectances let the other
    // lights still shade it.
    if (planet.LightSource) {
        material.Ambient = White;
        material.Diffuse = White;
        material.Specular = White;
        material.Emission = planet.Color.Diffuse;
    }
    return material;
}

bool IsEyePlanet(const CViewSettings& view, std::size_t index)
{
    return view.LookFromOption == LookFromPlanetOption && IsIndex(view.LookFromPlanet, index);
}

bool IsSelectedPlanet(const CDrawingSettings& drawing, std::size_t index)
{
    return IsIndex(drawing.SelectedPlanet, index);
}
