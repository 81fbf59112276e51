#pragma once

#include "doc/DrawingSettings.h"
#include "sim/Planet.h"

// Velocity and acceleration arrows at a length that reads on the screen
// whatever units the scene is in, and that does not bury the planets under
// arrows when they stand close.
//
// The arrow of a typical planet (the median of the drawn ones) is kept
// between half of a readable length (the uniform length, or less where the
// planets stand closer: 0.8 of their typical distance to their nearest
// neighbour) and that typical distance; the other arrows keep their
// proportions to it, and the user's factor multiplies them all. A scene whose
// arrows already lie in that range is drawn as its settings say.
struct CArrowScales {
    double Velocity = 1.0;
    double Acceleration = 1.0;
};

CArrowScales ReadableArrowScales(const CPlanetArray& planets, const CDrawingSettings& drawing);

// The typical distance, in drawing units, from a planet to its nearest
// neighbour: the median over an evenly spread sample of the planets. Zero
// with fewer than two planets apart.
double TypicalSpacing(const CPlanetArray& planets, double distanceScale);
