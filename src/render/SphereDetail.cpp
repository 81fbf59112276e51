#include "render/SphereDetail.h"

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
    : ModelView(modelView), PixelsPerUnitAtUnitDepth(std::fabs(projection[5]) * 0.5 * viewportHeight)
{
}

double CScreenScale::PixelDiameter(const CVector3& centre, double radius) const
{
    const double eyeZ = ModelView[2] * centre.x + ModelView[6] * centre.y + ModelView[10] * centre.z + ModelView[14];
    const double depth = -eyeZ; // the eye looks along -z
    if (depth + radius <= 0.0)
        return 0.0;
    const double nearest = depth - radius;
    if (nearest <= 0.0)
        return Huge;
    return 2.0 * radius * PixelsPerUnitAtUnitDepth / nearest;
}
