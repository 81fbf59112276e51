/*
 * Builds the point grid a solar plane is drawn from, and decides when that grid must be rebuilt.
 * PlaneGridSize turns the settings into a bounded grid size. FlatPlaneGrid lays out a disk or
 * square of that size in the xy plane and turns it onto plane.Normal. WarpPlaneGrid then moves the
 * points by the planets, and PlaneQuadStrips turns the result into strips. PlaneQuadStrips indexes
 * points by row, so it must get the same CPlaneGridSize that built the grid. PlanePictureKey lists
 * every input of this chain, so an unchanged key means a built grid can be kept.
 */
#include "render/geometry/SolarPlaneGeometry.h"

#include "doc/DrawingSettings.h"
#include "render/geometry/ZAlignment.h"
#include "sim/SinglePrecisionTwoPi.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int MinDiskRays = 3;
constexpr int MinDivisions = 1;
// Share of the resolution used as divisions along each disk ray: resolution 25 gives 10.
constexpr double DiskDivisionShare = 0.4;
constexpr double MaxDiskRadius = 100.0;
constexpr double SquareSpan = 1.4; // a square is 1.4 x Size wide

// Resolution within 0 .. MaxPlaneResolution, so that truncating it is defined.
double BoundedResolution(double resolution)
{
    // NaN fails this comparison and, like 0 and negatives, gives 0; 250 gives 100.
    if (!(resolution > 0.0))
        return 0.0;
    return std::min(resolution, static_cast<double>(MaxPlaneResolution));
}

std::vector<CVector3> DiskPoints(const CPlaneGridSize& size, double radius)
{
    std::vector<CVector3> points;
    points.reserve(size.PointCount());
    // Ray i lies at angle i x rayAngle, and i runs up to Rows, so the last ray lands on a full
    // turn and repeats the first. For j = 0 every ray's point sits at the centre.
    const double rayAngle = 2.0 * SinglePrecisionPi / size.Rows;
    for (int i = 0; i <= size.Rows; ++i) {
        const double angle = i * rayAngle;
        for (int j = 0; j <= size.Columns; ++j) {
            const double distance = j * radius / size.Columns;
            points.emplace_back(distance * std::cos(angle), distance * std::sin(angle), 0.0);
        }
    }
    return points;
}

std::vector<CVector3> SquarePoints(const CPlaneGridSize& size, double side)
{
    std::vector<CVector3> points;
    points.reserve(size.PointCount());
    // Row i sets x and column j sets y. With Rows 4 and side 10, i = 0 gives x = (0 - 2) x 10 / 4
    // x 1.4 = -7, and i = 4 gives 7.
    for (int i = 0; i <= size.Rows; ++i)
        for (int j = 0; j <= size.Columns; ++j)
            points.emplace_back((i - size.Rows / 2.0) * side / size.Rows * SquareSpan,
                                (j - size.Columns / 2.0) * side / size.Columns * SquareSpan, 0.0);
    return points;
}

struct CWarpingPlanet {
    CVector3 Position; // drawing units
    double Mass;
    double Radius;
};

std::vector<CWarpingPlanet> WarpingPlanets(const CPlanetArray& planets, double scale)
{
    std::vector<CWarpingPlanet> warping;
    warping.reserve(planets.GetSize());
    // Positions are scaled into drawing units once here, so the per-point loops compare them with
    // grid points directly.
    for (const CPlanet& planet : planets)
        warping.push_back(CWarpingPlanet{scale * planet.GetPosition(), planet.Mass, planet.Radius});
    return warping;
}

// Wells along -Normal, each planet weighted by its mass against the heaviest
// (WarpScaling 0) or all alike (WarpScaling 1).
void WarpOutOfPlane(const CSolarPlane& plane, const std::vector<CVector3>& flat,
                    const std::vector<CWarpingPlanet>& planets, double maxAbsMass, std::vector<CVector3>& warped)
{
    // A maximum mass near zero would make the weights huge, so 1 is used in its place.
    const double heaviest = IsNearZero(maxAbsMass) ? 1.0 : maxAbsMass;
    for (const CWarpingPlanet& planet : planets) {
        // The heaviest planet gets weight 2 and one of half its mass gets 1. uniformWeight keeps
        // only the sign, so a mass of 0 counts as -2.
        const double trueWeight = 2.0 * planet.Mass / heaviest;
        const double uniformWeight = trueWeight > 0.0 ? 2.0 : -2.0;
        const double amplitude = ClampedBlend(trueWeight, uniformWeight, plane.WarpScaling) * plane.WarpScalingFactor;
        for (std::size_t k = 0; k < flat.size(); ++k) {
            // The distance is taken to the flat point, not to the point already moved by earlier
            // planets, so the wells of all planets add up independently.
            const double d = (flat[k] - planet.Position).Length();
            warped[k] -= (amplitude * WarpNormalCurve(d, plane.WarpLocalization)) * plane.Normal;
        }
    }
}

// The pull on one grid point toward the planets, weighted by their radii and
// cut at the nearest planet's distance, then kept within the plane.
CVector3 InPlanePull(const CSolarPlane& plane, const CVector3& point, const std::vector<CWarpingPlanet>& planets)
{
    CVector3 pull;
    std::optional<double> nearest;
    for (const CWarpingPlanet& planet : planets) {
        CVector3 toward = planet.Position - point;
        const double d = toward.Length();
        // Larger planets pull harder, and each term falls off with distance along the same normal
        // curve as the wells.
        const double weight = planet.Radius * plane.WarpScalingFactor * WarpNormalCurve(d, plane.WarpLocalization);
        // Only a planet at a real distance gives a unit direction. For a planet lying on the
        // point, the short vector is kept, so it adds almost nothing.
        if (d >= NearZero)
            toward *= 1.0 / d;
        pull += weight * toward;
        nearest = nearest ? std::min(*nearest, d) : d;
    }
    const double length = pull.Length();
    // A pull longer than the distance to the nearest planet is shortened to that distance: nearest
    // 3 and length 6 leave a pull of length 3. With no planets, nearest stays empty and the pull
    // is left as built.
    if (nearest && length > *nearest) {
        pull *= *nearest;
        if (length >= NearZero)
            pull *= 1.0 / length;
    }
    // Dropping the component along Normal keeps the moved point in the plane.
    pull.ProjectOntoPlane(plane.Normal);
    return pull;
}

} // namespace

CMesh PlaneQuadStrips(const std::vector<CVector3>& grid, const CPlaneGridSize& size)
{
    CMesh mesh;
    // Each row holds Columns + 1 points, and grid must hold Rows + 1 such rows, as FlatPlaneGrid
    // builds them.
    const auto rowLength = static_cast<std::size_t>(size.Columns) + 1;
    for (std::size_t row = 0; row < static_cast<std::size_t>(size.Rows); ++row) {
        // A strip alternates this row's point and the next row's point at each column, giving 2 x
        // (Columns + 1) vertices (22 for 10 columns). Each strip starts where the previous one
        // ended.
        mesh.Runs.push_back({CMeshPrimitive::QuadStrip, static_cast<int>(mesh.VertexCount()),
                             static_cast<int>(2 * rowLength)});
        for (std::size_t column = 0; column < rowLength; ++column)
            for (const CVector3& point : {grid[row * rowLength + column], grid[(row + 1) * rowLength + column]})
                mesh.Positions.insert(mesh.Positions.end(), {static_cast<float>(point.x), static_cast<float>(point.y),
                                                             static_cast<float>(point.z)});
    }
    return mesh;
}

std::vector<double> PlanePictureKey(const CSolarPlane& plane, const CPlanetArray& planets, double scale)
{
    // These thirteen settings are part of every key.
    std::vector<double> key{plane.Normal.x,     plane.Normal.y,        plane.Normal.z,
                            double(plane.Display), plane.Size,          plane.Resolution,
                            double(plane.Warp), double(plane.WarpOutOfPlane), double(plane.Spline),
                            double(plane.Disk), plane.WarpScaling,     plane.WarpScalingFactor,
                            plane.WarpLocalization};
    // An unwarped plane does not depend on the planets, so moving them leaves its key, and its
    // picture, unchanged.
    if (!plane.Warp)
        return key;
    // Planet values follow in array order, so a changed count or order changes the key's length or
    // contents.
    key.insert(key.end(), {scale, planets.MaxAbsMass});
    for (const CPlanet& planet : planets) {
        const CVector3 position = planet.GetPosition();
        key.insert(key.end(), {position.x, position.y, position.z, planet.Mass, planet.Radius});
    }
    return key;
}

std::size_t CPlaneGridSize::PointCount() const
{
    // Each factor is widened to size_t before multiplying.
    return static_cast<std::size_t>(Rows + 1) * static_cast<std::size_t>(Columns + 1);
}

CPlaneDrawing PlaneDrawingOf(const CSolarPlane& plane)
{
    if (!plane.Display)
        return CPlaneDrawing::Hidden;
    // Spline matters only for a warped plane and Disk only for an unwarped one; a warped disk is
    // drawn from its grid.
    if (plane.Warp)
        return plane.Spline ? CPlaneDrawing::NurbsSurface : CPlaneDrawing::QuadGrid;
    return plane.Disk ? CPlaneDrawing::FlatDisk : CPlaneDrawing::QuadGrid;
}

CPlaneGridSize PlaneGridSize(const CSolarPlane& plane)
{
    const double resolution = BoundedResolution(plane.Resolution);
    // Truncation: resolution 2.9 gives 2 divisions.
    const int divisions = static_cast<int>(resolution);
    if (!plane.Disk)
        return CPlaneGridSize{std::max(divisions, MinDivisions), std::max(divisions, MinDivisions)};
    // Resolution 2 on a disk gives max(2, 3) = 3 rays and max(int(0.8), 1) = 1 division.
    return CPlaneGridSize{std::max(divisions, MinDiskRays),
                          std::max(static_cast<int>(DiskDivisionShare * resolution), MinDivisions)};
}

double DiskRadius(double size)
{
    if (!(size > 0.0))
        return 0.0;
    return std::min(size, MaxDiskRadius);
}

std::vector<CVector3> FlatPlaneGrid(const CSolarPlane& plane)
{
    const CPlaneGridSize size = PlaneGridSize(plane);
    // Only a disk's radius is bounded; a square uses Size as given.
    std::vector<CVector3> grid = plane.Disk ? DiskPoints(size, DiskRadius(plane.Size))
                                            : SquarePoints(size, plane.Size);
    // When no rotation comes back, the grid stays in the xy plane as built.
    if (const std::optional<CAxisRotation> turn = ZAlignmentRotation(plane.Normal))
        for (CVector3& point : grid)
            point.RotateAboutAxis(turn->Axis, turn->Degrees);
    return grid;
}

double WarpNormalCurve(double d, double localization)
{
    if (!(localization > 0.0))
        return 0.0;
    // At d = 0 with localization 1 this is about 0.399, and at d = localization it falls to about
    // 61 % of that.
    return std::exp(-(d * d) / (2.0 * localization * localization)) /
           (localization * std::sqrt(SinglePrecisionTwoPi));
}

std::vector<CVector3> WarpPlaneGrid(const CSolarPlane& plane, const std::vector<CVector3>& flat,
                                    const CPlanetArray& planets, double scale)
{
    const std::vector<CWarpingPlanet> warping = WarpingPlanets(planets, scale);
    // The copy supplies the starting points that out-of-plane warping moves in place; the in-plane
    // branch overwrites each point instead.
    std::vector<CVector3> warped = flat;
    if (plane.WarpOutOfPlane) {
        WarpOutOfPlane(plane, flat, warping, planets.MaxAbsMass, warped);
    } else {
        for (std::size_t k = 0; k < flat.size(); ++k)
            warped[k] = flat[k] + InPlanePull(plane, flat[k], warping);
    }
    return warped;
}
