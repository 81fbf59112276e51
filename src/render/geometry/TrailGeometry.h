#pragma once

#include "doc/DrawingSettings.h"
#include "render/geometry/ColoredVertex.h"
#include "render/geometry/SphereDetail.h"
#include "sim/Material.h"
#include "sim/Planet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

enum class CTrailStyle { None, Line, Dots, Spline };

// TrailType 0 line, 1 and 2 dots, 3 spline; anything else (the page's "None"
// stores 4) draws no trail.
CTrailStyle TrailStyleOf(std::int32_t trailType);

struct CTrailPoint {
    std::size_t HistoryIndex;
    std::size_t Visit; // points visited before this one, counted from the newest
};

// The history points a trail draws, newest first. The walk visits at most
// TrailLength + 1 points back from the newest, so a trail costs no more than
// its length however long the history grows. Stationary trails draw fixed
// history indices (every step-th, the newest too for lines and splines),
// counted from the first point the history ever held: firstIndex is how many
// older points it has dropped. Moving ones count every step-th point from the
// newest. A negative TrailLength visits the newest point only; a
// TrailNumPointsToSkip below zero skips nothing. HistoryIndex is an index
// into the points the history still holds.
std::vector<CTrailPoint> TrailWalk(std::size_t historySize, std::size_t firstIndex, const CDrawingSettings& drawing);
// At most how many points TrailWalk gives.
std::size_t MostTrailPoints(std::size_t historySize, const CDrawingSettings& drawing);
// The same points handed to `visit` one by one, without a list.
template <class Visit>
void VisitTrailPoints(std::size_t historySize, std::size_t firstIndex, const CDrawingSettings& drawing, Visit onPoint);

// Alpha of a faded trail point: 1 at the newest, 0 at TrailLength points back.
// With no length to fade over (TrailLength 0 or below) the point is opaque.
float TrailFadeAlpha(std::size_t visit, std::int32_t trailLength);

// The line or dot trails of a frame as the GL draws them, in one array:
// each trail's drawn points in walk order at the distance scale, Counts[i]
// of them for the i-th trail, each of the trail's lit colour with, on a
// faded trail, the point's fade alpha. The vertices may be handed on in
// parts, the counts stay. Clearing keeps the arrays' capacity for the next
// frame.
struct CTrailBatch {
    std::vector<CColoredVertex> Vertices;
    std::vector<int> Counts;
    void Clear();
};
// How far, in pixels on the screen, a thinned line trail one pixel wide may
// pass from a point it leaves out.
inline constexpr double TrailTolerancePixels = 0.25;

// Adds the trail of `planet`, whose points show `litColor`; a trail with no
// point to draw adds nothing. Given the screen's scale, a line trail of
// `lineWidth` pixels leaves out the points that lie within
// TrailTolerancePixels / lineWidth of the straight line between the points
// it keeps (its newest and oldest points always stay): the same picture, to
// a fraction of a pixel, from far fewer segments where a trail bends gently
// on the screen.
void AppendTrail(const CPlanet& planet, const CDrawingSettings& drawing, const Rgba& litColor, CTrailBatch& into,
                 const CScreenScale* screen = nullptr, double lineWidth = 1.0);

template <class Visit>
void VisitTrailPoints(std::size_t historySize, std::size_t firstIndex, const CDrawingSettings& drawing, Visit onPoint)
{
    // 64 bits: the skip of a scene file may be the largest 32-bit integer.
    const auto step =
        static_cast<std::size_t>(std::max<std::int64_t>(1, std::int64_t{drawing.TrailNumPointsToSkip} + 1));
    const bool newestAlwaysDrawn = TrailStyleOf(drawing.TrailType) != CTrailStyle::Dots;
    const std::size_t newest = historySize - 1;
    const std::size_t visits = MostTrailPoints(historySize, drawing);
    for (std::size_t visit = 0; visit < visits; ++visit) {
        const std::size_t index = newest - visit;
        const bool drawn = drawing.TrailStationary
                               ? (firstIndex + index) % step == 0 || (newestAlwaysDrawn && index == newest)
                               : visit % step == 0;
        if (drawn)
            onPoint(CTrailPoint{index, visit});
    }
}
