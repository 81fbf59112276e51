#pragma once

#include "sim/PairKernel.h"

// The force law as the potential needs it, with the engine's touch test:
// planets touch when DistanceScale x distance < RadiusSumScale x (the sum of
// their touch radii).
struct CPotentialLaw
{
    double G = 1.0;
    double Exponent = 2.0;
    double DistanceScale = 1.0;
    double RadiusSumScale = 1.0;
};

// The potential energy of the law whose force is G mi mj / r^p, summed over
// every unordered pair once: -G mi mj / ((p-1) r^(p-1)) for p != 1 and
// G mi mj ln r for p = 1. Pairs that exert no force on each other (touching
// or coincident planets) contribute nothing either. The pairs are summed in
// one fixed order, so the result does not change from call to call.
double PotentialEnergy(const CPairBodies& bodies, const CPotentialLaw& law);
