#pragma once

#include "doc/DrawingSettings.h"
#include "render/geometry/SphereDetail.h"
#include "sim/Planet.h"

#include <algorithm>
#include <limits>

// Velocity and acceleration arrows at a length that reads on the screen
// whatever units the scene is in, and that does not bury the planets under
// arrows when they stand close.
//
// The arrow of a typical planet (the median of the drawn ones) is kept
// between half of a readable length (the uniform length, or less where the
// planets stand closer: 0.8 of their typical distance to their nearest
// neighbour), and no less than three typical drawn radii (an arrow starts
// at the planet's centre), and that typical distance; the other arrows keep their
// proportions to it up to that distance, where the longest are cut short
// (pulls that fall off with the square of the distance differ a thousandfold
// between a sun's nearest and farthest planets). The user's factor
// multiplies them all. A scene whose arrows already lie in that range is
// drawn as its settings say.
struct CArrowScale {
    double Factor = 1.0; // onto the length the settings give
    double Longest = std::numeric_limits<double>::infinity(); // drawing units, the user's factor included

    double Apply(double settingsLength) const { return std::min(Factor * settingsLength, Longest); }
};

struct CArrowScales {
    CArrowScale Velocity;
    CArrowScale Acceleration;
    // An arrow short on the screen is a needle too thin to see: one whose
    // head would be narrower than MinHeadPixels is drawn that much wider,
    // as far as Screen tells (none: as its length says).
    const CScreenScale* Screen = nullptr;
    double MinHeadPixels = 0.0;

    // The scale across an arrow at `base` (drawing units) of this length,
    // whose head is headWidth of the length across at its widest.
    double Width(const CVector3& base, double length, double headWidth) const;
};

CArrowScales ReadableArrowScales(const CPlanetArray& planets, const CDrawingSettings& drawing);

// The typical distance, in drawing units, from a planet to its nearest
// neighbour: the median over an evenly spread sample of the planets. Zero
// with fewer than two planets apart.
double TypicalSpacing(const CPlanetArray& planets, double distanceScale);
