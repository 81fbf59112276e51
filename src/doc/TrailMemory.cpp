/*
 * Decides how many trail points each planet may keep, with one byte budget shared equally among
 * the planets.
 */
#include "doc/TrailMemory.h"

#include <algorithm>
#include <cstdint>

CTrailPointsKept TrailPointsKept(const CDrawingSettings& drawing, std::size_t planetCount, std::size_t budgetBytes)
{
    CTrailPointsKept points;
    // Trails that are not drawn need only the position itself.
    const std::int64_t length = drawing.TrailType == TrailNone ? 0 : std::int64_t{drawing.TrailLength};
    // TrailLength 100 wants 101 points, the current position included; a negative length counts as
    // 0.
    points.Wanted = static_cast<std::size_t>(std::max<std::int64_t>(0, length) + 1);
    points.Kept = points.Wanted;
    if (planetCount > 0) {
        const std::size_t affordable = budgetBytes / TrailBytesPerPoint / planetCount;
        points.Kept = std::max<std::size_t>(1, std::min(points.Wanted, affordable));
    }
    return points;
}
