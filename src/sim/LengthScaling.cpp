#include "sim/LengthScaling.h"

double ClampedBlend(double a, double b, double t)
{
    if (!(t > 0.0)) // a NaN position counts as 0
        return a;
    if (t >= 1.0)
        return b;
    return a + t * (b - a);
}
