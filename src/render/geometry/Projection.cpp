/*
 * Builds the frame's perspective arguments, replacing unusable field-of-view values and sizing the
 * far plane from the camera offset.
 */
#include "render/geometry/Projection.h"

#include <algorithm>
#include <cmath>

namespace {

// Holding 0.01f in a double keeps its float value exactly.
constexpr double NearPlane = 0.01f; // single-precision constant, as GL takes it
constexpr double FarPlaneReach = 1000.0;
constexpr double FarPlaneMargin = 1.1;

double FarPlane(const CVector3& cameraOffset)
{
    // An offset of length 0 gives 1100; an offset of length 100 gives 1210.
    const double farPlane = (cameraOffset.Length() + FarPlaneReach) * FarPlaneMargin;
    // An offset too long to measure would make the depth range infinite.
    return std::isfinite(farPlane) ? farPlane : FarPlaneReach * FarPlaneMargin;
}

} // namespace

double UsableFieldOfView(float fieldOfView)
{
    // std::clamp would hand NaN straight back, so NaN is replaced first; infinities clamp to the
    // range ends.
    if (std::isnan(fieldOfView))
        return FallbackFieldOfView;
    return std::clamp(static_cast<double>(fieldOfView), MinFieldOfView, MaxFieldOfView);
}

std::optional<CProjection> ComputeProjection(int width, int height, float fieldOfView,
                                             const CVector3& cameraOffset)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // An 800 x 600 area gives an aspect of about 1.333.
    return CProjection{
        UsableFieldOfView(fieldOfView),
        static_cast<double>(width) / static_cast<double>(height),
        NearPlane,
        FarPlane(cameraOffset),
    };
}
