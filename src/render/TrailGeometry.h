#pragma once

#include "doc/DrawingSettings.h"
#include "sim/Planet.h"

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

// Alpha of a faded trail point: 1 at the newest, 0 at TrailLength points back.
// With no length to fade over (TrailLength 0 or below) the point is opaque.
float TrailFadeAlpha(std::size_t visit, std::int32_t trailLength);

// A line or dot trail as the GL draws it: the drawn points in walk order at
// the distance scale, in single precision, and for a faded trail each
// point's colour, the planet's diffuse colour with the point's fade alpha.
// Collecting into the same arrays again keeps their capacity.
struct CTrailVertices {
    std::vector<float> Positions; // x, y, z of each point
    std::vector<float> Colors;    // r, g, b, a of each point; none unless faded
    std::size_t Count() const { return Positions.size() / 3; }
};
void CollectTrailVertices(const CPlanet& planet, const CDrawingSettings& drawing, CTrailVertices& into);
