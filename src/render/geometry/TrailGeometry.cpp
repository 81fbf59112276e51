#include "render/geometry/TrailGeometry.h"

#include <algorithm>

CTrailStyle TrailStyleOf(std::int32_t trailType)
{
    switch (trailType) {
    case 0:
        return CTrailStyle::Line;
    case 1:
    case 2:
        return CTrailStyle::Dots;
    case 3:
        return CTrailStyle::Spline;
    default:
        return CTrailStyle::None;
    }
}

std::vector<CTrailPoint> TrailWalk(std::size_t historySize, std::size_t firstIndex, const CDrawingSettings& drawing)
{
    std::vector<CTrailPoint> points;
    if (historySize == 0)
        return points;
    // 64 bits: the skip of a scene file may be the largest 32-bit integer.
    const auto step = static_cast<std::size_t>(std::max<std::int64_t>(1, std::int64_t{drawing.TrailNumPointsToSkip} + 1));
    const auto length = static_cast<std::size_t>(std::max<std::int32_t>(0, drawing.TrailLength));
    const bool newestAlwaysDrawn = TrailStyleOf(drawing.TrailType) != CTrailStyle::Dots;
    const std::size_t newest = historySize - 1;
    const std::size_t visits = std::min(length, newest) + 1;
    for (std::size_t visit = 0; visit < visits; ++visit) {
        const std::size_t index = newest - visit;
        const bool drawn = drawing.TrailStationary
                               ? (firstIndex + index) % step == 0 || (newestAlwaysDrawn && index == newest)
                               : visit % step == 0;
        if (drawn)
            points.push_back(CTrailPoint{index, visit});
    }
    return points;
}

void CTrailBatch::Clear()
{
    Positions.clear();
    Colors.clear();
    Firsts.clear();
    Counts.clear();
}

void AppendTrail(const CPlanet& planet, const CDrawingSettings& drawing, const Rgba& litColor, CTrailBatch& into)
{
    const double scale = drawing.GetDistanceScale();
    const CVector3Array& history = planet.PositionHistory;
    const std::vector<CTrailPoint> points = TrailWalk(history.GetSize(), history.GetFirstIndex(), drawing);
    if (points.empty())
        return;
    into.Firsts.push_back(static_cast<int>(into.Count()));
    into.Counts.push_back(static_cast<int>(points.size()));
    for (const CTrailPoint& point : points) {
        const CVector3 drawn = scale * history[point.HistoryIndex];
        into.Positions.insert(into.Positions.end(),
                              {static_cast<float>(drawn.x), static_cast<float>(drawn.y), static_cast<float>(drawn.z)});
        const float alpha =
            drawing.TrailFade ? std::clamp(TrailFadeAlpha(point.Visit, drawing.TrailLength), 0.0f, 1.0f) : litColor[3];
        into.Colors.insert(into.Colors.end(), {litColor[0], litColor[1], litColor[2], alpha});
    }
}

float TrailFadeAlpha(std::size_t visit, std::int32_t trailLength)
{
    if (trailLength <= 0)
        return 1.0f;
    return 1.0f - static_cast<float>(visit) / static_cast<float>(trailLength);
}
