#include "render/geometry/Picking.h"

#include "render/geometry/PlanetGeometry.h"

#include <cmath>
#include <limits>

namespace {

constexpr double Infinite = std::numeric_limits<double>::infinity();

// The distance along the ray at which it enters the sphere (or leaves it,
// with the eye inside); nothing when it misses or the sphere is behind.
std::optional<double> RayHit(const CRay& ray, const CDrawnSphere& sphere)
{
    const CVector3 toCentre = sphere.Centre - ray.Origin;
    const double along = Dot(toCentre, ray.Direction);
    const double apart = Dot(toCentre, toCentre) - along * along;
    const double radius2 = sphere.Radius * sphere.Radius;
    if (!(apart <= radius2))
        return std::nullopt;
    const double half = std::sqrt(radius2 - apart);
    if (along - half > 0.0)
        return along - half;
    if (along + half > 0.0)
        return along + half;
    return std::nullopt;
}

// A planet drawn too small to aim at, near the point.
struct CSmallCandidate {
    std::size_t Index;
    double PixelDistance;
    double Along; // of its centre, along the ray
};

} // namespace

std::vector<CDrawnSphere> DrawnSpheres(const CPlanetArray& planets, const CDrawingSettings& drawing,
                                       const CViewSettings& view)
{
    const double scale = drawing.GetDistanceScale();
    std::vector<CDrawnSphere> spheres;
    spheres.reserve(planets.GetSize());
    for (std::size_t i = 0; i < planets.GetSize(); ++i) {
        if (IsEyePlanet(view, i))
            continue;
        const CVector3 centre = scale * planets[i].GetPosition();
        if (!std::isfinite(Dot(centre, centre)))
            continue;
        const std::optional<double> radius = PlanetDrawnRadius(drawing, planets[i].Radius, IsSelectedPlanet(drawing, i));
        spheres.push_back({i, centre, radius.value_or(0.0)});
    }
    return spheres;
}

std::optional<std::size_t> PickPlanet(const CViewProjection& view, const std::vector<CDrawnSphere>& spheres,
                                      double x, double y, double tolerancePixels)
{
    const CRay ray = view.RayThrough(x, y);
    std::optional<std::size_t> nearestHit;
    double nearestHitAlong = Infinite;
    std::vector<CSmallCandidate> smalls;
    for (const CDrawnSphere& sphere : spheres) {
        const std::optional<CScreenPoint> centre = view.Project(sphere.Centre);
        if (!centre)
            continue;
        const double pixelRadius = sphere.Radius * view.PixelsPerUnit(centre->Depth);
        if (pixelRadius < tolerancePixels) {
            const double pixelDistance = std::hypot(centre->X - x, centre->Y - y);
            if (pixelDistance <= tolerancePixels)
                smalls.push_back({sphere.Index, pixelDistance, Dot(sphere.Centre - ray.Origin, ray.Direction)});
            continue;
        }
        const std::optional<double> along = RayHit(ray, sphere);
        if (along && *along < nearestHitAlong) {
            nearestHitAlong = *along;
            nearestHit = sphere.Index;
        }
    }
    // A dot drawn in front of the surface under the point is what the user
    // aimed at; of several, the one drawn closest to the point.
    const CSmallCandidate* aimed = nullptr;
    for (const CSmallCandidate& candidate : smalls) {
        if (candidate.Along >= nearestHitAlong)
            continue;
        if (!aimed || candidate.PixelDistance < aimed->PixelDistance ||
            (candidate.PixelDistance == aimed->PixelDistance && candidate.Along < aimed->Along))
            aimed = &candidate;
    }
    return aimed ? std::optional<std::size_t>(aimed->Index) : nearestHit;
}
