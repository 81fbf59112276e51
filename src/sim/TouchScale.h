#pragma once

#include "sim/LengthScaling.h"

// The touch test with its settings folded into two numbers: planets touch
// when DistanceScale x distance < RadiusSumScale x (sum of touch radii).
struct CTouchTest
{
    double DistanceScale = 1.0;
    // The distance scale for true radii; 1 for drawn radii, which come
    // scaled already (multiplying by 1 changes no double).
    double RadiusSumScale = 1.0;

    bool operator()(double touchRadiusA, double touchRadiusB, double distance) const
    {
        return DistanceScale * distance < RadiusSumScale * (touchRadiusA + touchRadiusB);
    }
};

// What the touch test needs of the drawing settings: the distance scale and
// how radii are drawn. The drawing settings build it; the engine keeps a copy,
// so that the simulation core never reaches into the display records.
struct CTouchScale
{
    double DistanceScale = 1.0;
    CLengthScaling Radius{0.1, 0.0, 1.0};

    // The radius the touch test uses: the true one, or the drawn one.
    double TouchRadius(double radius, bool trueRadii) const { return trueRadii ? radius : Radius.Apply(radius); }
    CTouchTest Test(bool trueRadii) const { return CTouchTest{DistanceScale, trueRadii ? DistanceScale : 1.0}; }
};
