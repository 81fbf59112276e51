#include "doc/DrawingSettings.h"

#include "sim/Vector3.h"

#include <algorithm>

namespace {
// Planets keep at least this many positions, twice the default trail, so
// that raising the trail length up to it shows the older part at once;
// a trail raised beyond it grows back one point per step.
constexpr std::size_t MinimumTrailPointsKept = 1000;
} // namespace

void CDrawingSettings::Reset()
{
    *this = CDrawingSettings();
}

CLengthScaling CDrawingSettings::LengthScaling(double uniformLength, double blend, double factor) const
{
    const double s = GetDistanceScale();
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
    return CTouchScale{GetDistanceScale(), LengthScaling(0.1, RadiiScaling, RadiiScalingFactor)};
}

// A trail visits the newest TrailLength + 1 points whatever it skips, type
// and fade included; only a longer trail needs older points.
std::size_t CDrawingSettings::GetTrailPointsKept() const
{
    const std::size_t visited = static_cast<std::size_t>(std::max<std::int64_t>(0, std::int64_t{TrailLength} + 1));
    return std::max(visited, MinimumTrailPointsKept);
}
