/*
 * Turns simulation lengths (radii, speeds, accelerations) into drawing lengths, each through a
 * CLengthScaling built from the distance scale, a blend and a factor. The touch test gets the same
 * radius scaling, so what is hit matches what is drawn.
 */
#include "doc/DrawingSettings.h"

#include "sim/Vector3.h"

void CDrawingSettings::Reset()
{
    *this = CDrawingSettings();
}

CLengthScaling CDrawingSettings::LengthScaling(double uniformLength, double blend, double factor) const
{
    const double s = GetDistanceScale();
    // A near-zero distance scale leaves the uniform length as it is rather than dividing by almost
    // zero.
    const double uniform = IsNearZero(s) ? uniformLength : uniformLength / s;
    return CLengthScaling{uniform, blend, (SolarSystemScale * SolarSystemUserFactor) * factor};
}

double CDrawingSettings::GetDrawnRadius(double radius) const
{
    return LengthScaling(0.1, RadiiScaling, RadiiScalingFactor).Apply(radius);
}

double CDrawingSettings::GetVelocityVectorLength(double speed) const
{
    return LengthScaling(0.5, VelocityScaling, VelocityScalingFactor).Apply(speed);
}

double CDrawingSettings::GetAccelerationVectorLength(double magnitude) const
{
    return LengthScaling(0.5, AccelerationScaling, AccelerationScalingFactor).Apply(magnitude);
}

CTouchScale CDrawingSettings::GetTouchScale() const
{
    // Same 0.1 length, blend and factor as GetDrawnRadius, so touch radii equal drawn radii.
    return CTouchScale{GetDistanceScale(), LengthScaling(0.1, RadiiScaling, RadiiScalingFactor)};
}
