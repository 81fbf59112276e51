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

std::size_t MostTrailPoints(std::size_t historySize, const CDrawingSettings& drawing)
{
    const auto length = static_cast<std::size_t>(std::max<std::int32_t>(0, drawing.TrailLength));
    return historySize == 0 ? 0 : std::min(length, historySize - 1) + 1;
}

std::vector<CTrailPoint> TrailWalk(std::size_t historySize, std::size_t firstIndex, const CDrawingSettings& drawing)
{
    std::vector<CTrailPoint> points;
    VisitTrailPoints(historySize, firstIndex, drawing, [&](const CTrailPoint& point) { points.push_back(point); });
    return points;
}

void CTrailBatch::Clear()
{
    Vertices.clear();
    Counts.clear();
}

void AppendTrail(const CPlanet& planet, const CDrawingSettings& drawing, const Rgba& litColor, CTrailBatch& into)
{
    const double scale = drawing.GetDistanceScale();
    const CVector3Array& history = planet.PositionHistory;
    const std::size_t before = into.Vertices.size();
    VisitTrailPoints(history.GetSize(), history.GetFirstIndex(), drawing, [&](const CTrailPoint& point) {
        Rgba color = litColor;
        if (drawing.TrailFade)
            color[3] = std::clamp(TrailFadeAlpha(point.Visit, drawing.TrailLength), 0.0f, 1.0f);
        into.Vertices.push_back(ColoredVertex(scale * history[point.HistoryIndex], color));
    });
    if (into.Vertices.size() > before)
        into.Counts.push_back(static_cast<int>(into.Vertices.size() - before));
}

float TrailFadeAlpha(std::size_t visit, std::int32_t trailLength)
{
    if (trailLength <= 0)
        return 1.0f;
    return 1.0f - static_cast<float>(visit) / static_cast<float>(trailLength);
}
