#pragma once

#include "doc/LiveScene.h"
#include "render/geometry/CameraState.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A reference frame: a scene with its camera, drawn whole by the frame
// pipeline; or, for the star field, which the program seeds with the clock,
// a sky of a fixed seed drawn on its own.
struct CGoldenSetup {
    CLiveScene Scene;
    CCameraState Camera;
    std::optional<std::int32_t> SeededStars; // the star distribution to draw
    bool WithText = false; // the status text and the axis letters need glyphs
};

// What a frame may differ by from its reference picture.
enum class CGoldenTolerance {
    // Nothing, but within the footprint of spheres and rings drawn at less
    // than full detail.
    Exact,
    // Besides, trails of one-pixel dots and spline trails: their vertices
    // agree with the reference's only to single-precision rounding, which can
    // move a smoothed one-pixel dot or line edge by a pixel.
    VertexRounding,
};

struct CGoldenScene {
    std::string Name;
    void (*Build)(CGoldenSetup& setup);
    CGoldenTolerance Tolerance = CGoldenTolerance::Exact;
};

void PrintTo(const CGoldenScene& scene, std::ostream* out);

// Every decoration starts off; each scene turns on what it shows.
std::vector<CGoldenScene> GoldenScenes();
