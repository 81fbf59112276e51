#include "render/geometry/SphereDetail.h"

#include <cmath>
#include <limits>

namespace {

// Smallest diameter, in pixels, at which each level is used. A circle of
// radius R drawn as n sides misses its outline by R (1 - cos(pi / n)): at
// most half a pixel for 16 sides up to 40 pixels across, 10 up to 20, 8 up
// to 10 and 6 below 5. Stacks span half the turn that slices do.
constexpr std::array<double, DetailLevelCount> LevelDiameters{FullDetailPixels, 20.0, 10.0, 5.0, 0.0};
constexpr std::array<CTessellation, DetailLevelCount> SphereLevels{{{25, 25}, {16, 8}, {10, 5}, {8, 4}, {6, 3}}};
// Rings are flat: their loops only spread the lighting across the disk.
constexpr std::array<CTessellation, DetailLevelCount> RingLevels{{{35, 10}, {16, 3}, {10, 2}, {8, 1}, {6, 1}}};

constexpr double Huge = std::numeric_limits<double>::infinity();

} // namespace

int DetailLevelFor(double pixelDiameter)
{
    if (!(pixelDiameter < Huge)) // NaN too: the safe side is the full detail
        return 0;
    int level = 0;
    while (level + 1 < DetailLevelCount && pixelDiameter < LevelDiameters[level])
        ++level;
    return level;
}

CTessellation SphereTessellation(int level)
{
    return SphereLevels.at(static_cast<std::size_t>(level));
}

CTessellation RingTessellation(int level)
{
    return RingLevels.at(static_cast<std::size_t>(level));
}

CScreenScale::CScreenScale(const std::array<double, 16>& modelView, const std::array<double, 16>& projection,
                           int viewportHeight)
    : ModelView(modelView), PixelsPerUnitAtUnitDepth(std::fabs(projection[5]) * 0.5 * viewportHeight), Planes{}
{
    // The rows of projection x modelview: the clip volume is -w <= x, y, z <= w.
    std::array<std::array<double, 4>, 4> rows{};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k)
                rows[row][column] += projection[4 * k + row] * modelView[4 * column + k];
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            std::array<double, 4>& plane = Planes[2 * axis + side];
            const double sign = side == 0 ? 1.0 : -1.0;
            for (int i = 0; i < 4; ++i)
                plane[i] = rows[3][i] + sign * rows[axis][i];
            const double length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            if (length > 0.0)
                for (double& coefficient : plane)
                    coefficient /= length;
        }
}

bool CScreenScale::MayBeSeen(const CVector3& centre, double radius) const
{
    for (const std::array<double, 4>& plane : Planes) {
        const double distance = plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3];
        if (distance < -radius)
            return false;
    }
    return true;
}

double CScreenScale::Depth(const CVector3& point) const
{
    // The eye looks along -z.
    return -(ModelView[2] * point.x + ModelView[6] * point.y + ModelView[10] * point.z + ModelView[14]);
}

double CScreenScale::PixelsPerUnit(const CVector3& point) const
{
    const double depth = Depth(point);
    return depth > 0.0 ? PixelsPerUnitAtUnitDepth / depth : 0.0;
}

double CScreenScale::PixelDiameter(const CVector3& centre, double radius) const
{
    const double depth = Depth(centre);
    if (depth + radius <= 0.0)
        return 0.0;
    const double nearest = depth - radius;
    if (nearest <= 0.0)
        return Huge;
    return 2.0 * radius * PixelsPerUnitAtUnitDepth / nearest;
}
