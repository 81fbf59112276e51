#include "doc/DrawingSettings.h"

#include "sim/Vector3.h"

double ClampedBlend(double a, double b, double t)
{
    if (!(t > 0.0)) // a NaN position counts as 0
        return a;
    if (t >= 1.0)
        return b;
    return a + t * (b - a);
}

void CDrawingSettings::Reset()
{
    *this = CDrawingSettings();
}

double CDrawingSettings::ScaledLength(double trueLength, double uniformLength, double blend, double factor) const
{
    const double s = GetDistanceScale();
    const double uniform = IsNearZero(s) ? uniformLength : uniformLength / s;
    const double b = ClampedBlend(trueLength, uniform, blend);
    return ((SolarSystemScale * SolarSystemUserFactor) * factor) * b;
}

double CDrawingSettings::GetDrawnRadius(double radius) const
{
    return ScaledLength(radius, 0.1, RadiiScaling, RadiiScalingFactor);
}

double CDrawingSettings::GetVelocityVectorLength(double speed) const
{
    return ScaledLength(speed, 0.5, VelocityScaling, VelocityScalingFactor);
}

double CDrawingSettings::GetAccelerationVectorLength(double magnitude) const
{
    return ScaledLength(magnitude, 0.5, AccelerationScaling, AccelerationScalingFactor);
}
