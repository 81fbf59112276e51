#pragma once

#include "doc/DrawingSettings.h"
#include "sim/Material.h"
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

// The line or dot trails of a frame as the GL draws them, all in one set of
// arrays: each trail's drawn points in walk order at the distance scale, in
// single precision, from Firsts[i], Counts[i] of them, and each point's
// colour, the trail's lit colour with, on a faded trail, the point's fade
// alpha. Clearing keeps the arrays' capacity for the next frame.
struct CTrailBatch {
    std::vector<float> Positions; // x, y, z of each point
    std::vector<float> Colors;    // r, g, b, a of each point
    std::vector<int> Firsts;
    std::vector<int> Counts;
    std::size_t Count() const { return Positions.size() / 3; }
    void Clear();
};
// Adds the trail of `planet`, whose points show `litColor`; a trail with no
// point to draw adds nothing.
void AppendTrail(const CPlanet& planet, const CDrawingSettings& drawing, const Rgba& litColor, CTrailBatch& into);
