#include "render/geometry/TrailGeometry.h"

#include <algorithm>
#include <optional>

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

namespace {

// How far, in pixels, a point lies off the straight line from `from` to `to`
// on the screen at most: its distance from the segment in space, in pixels
// at its depth (the screen shows no more of it than that).
double PixelsOffSegment(const CVector3& point, double pixelsPerUnit, const CVector3& from, const CVector3& to)
{
    const CVector3 along = to - from;
    const double length2 = Dot(along, along);
    double t = length2 > 0.0 ? Dot(point - from, along) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return (point - (from + t * along)).Length() * pixelsPerUnit;
}

// A line trail's points, of which those that lie on the screen within the
// tolerance of the straight line between their neighbours kept are passed
// over. Each point waits until a later one shows whether the
// strip may go straight past it; the fade is linear along the walk, so the
// colours between the points kept stay as they were.
class CTrailThinner
{
public:
    CTrailThinner(const CScreenScale& screen, double tolerance, std::vector<CColoredVertex>& into)
        : Screen(screen), Tolerance(tolerance), Into(into)
    {
    }

    void Offer(const CVector3& position, const Rgba& color)
    {
        const double pixels = Screen.PixelsPerUnit(position);
        if (Waiting.empty() || !MayGoStraightTo(position, pixels)) {
            if (!Waiting.empty()) {
                Kept = Waiting.back();
                Into.push_back(ColoredVertex(Kept.Position, Kept.Color));
            } else if (!HasKept) {
                HasKept = true;
                Kept = {position, color, pixels};
                Into.push_back(ColoredVertex(position, color));
                return;
            }
            Waiting.clear();
        }
        Waiting.push_back({position, color, pixels});
    }

    // The newest point waiting ends the trail.
    void Finish()
    {
        if (!Waiting.empty())
            Into.push_back(ColoredVertex(Waiting.back().Position, Waiting.back().Color));
    }

private:
    struct CPoint {
        CVector3 Position;
        Rgba Color;
        double PixelsPerUnit;
    };

    // Whether the points waiting lie close enough to the line from the last
    // point kept to `position`: judged by the newest and the middle one, as a
    // trail bends smoothly between steps; never across the eye plane, and
    // never over more than MostWaiting points.
    bool MayGoStraightTo(const CVector3& position, double pixels) const
    {
        if (Waiting.size() >= MostWaiting || pixels <= 0.0 || Kept.PixelsPerUnit <= 0.0)
            return false;
        for (const CPoint* point : {&Waiting.back(), &Waiting[Waiting.size() / 2]})
            if (point->PixelsPerUnit <= 0.0 ||
                PixelsOffSegment(point->Position, point->PixelsPerUnit, Kept.Position, position) > Tolerance)
                return false;
        return true;
    }

    static constexpr std::size_t MostWaiting = 32;
    const CScreenScale& Screen;
    double Tolerance;
    std::vector<CColoredVertex>& Into;
    bool HasKept = false;
    CPoint Kept{};
    std::vector<CPoint> Waiting;
};

} // namespace

void AppendTrail(const CPlanet& planet, const CDrawingSettings& drawing, const Rgba& litColor, CTrailBatch& into,
                 const CScreenScale* screen, double lineWidth)
{
    const double scale = drawing.GetDistanceScale();
    const CVector3Array& history = planet.PositionHistory;
    const std::size_t before = into.Vertices.size();
    std::optional<CTrailThinner> thinner;
    if (screen != nullptr && TrailStyleOf(drawing.TrailType) == CTrailStyle::Line)
        // A wide line turns its corners with notches as wide as it is: the
        // wider, the closer it keeps to the points.
        thinner.emplace(*screen, TrailTolerancePixels / std::max(1.0, lineWidth), into.Vertices);
    VisitTrailPoints(history.GetSize(), history.GetFirstIndex(), drawing, [&](const CTrailPoint& point) {
        Rgba color = litColor;
        if (drawing.TrailFade)
            color[3] = std::clamp(TrailFadeAlpha(point.Visit, drawing.TrailLength), 0.0f, 1.0f);
        const CVector3 position = scale * history[point.HistoryIndex];
        if (thinner)
            thinner->Offer(position, color);
        else
            into.Vertices.push_back(ColoredVertex(position, color));
    });
    if (thinner)
        thinner->Finish();
    if (into.Vertices.size() > before)
        into.Counts.push_back(static_cast<int>(into.Vertices.size() - before));
}

float TrailFadeAlpha(std::size_t visit, std::int32_t trailLength)
{
    if (trailLength <= 0)
        return 1.0f;
    return 1.0f - static_cast<float>(visit) / static_cast<float>(trailLength);
}
