#pragma once

#include "sim/Vector3.h"

#include <optional>

// Arguments of the frame's perspective projection.
struct CProjection {
    double FieldOfViewY; // degrees
    double Aspect;
    double NearPlane;
    double FarPlane;
};

// Field of views outside this range make a degenerate or non-finite
// perspective; a scene file can hold any value (a missing one reads as 0).
inline constexpr double MinFieldOfView = 1.0;
inline constexpr double MaxFieldOfView = 179.0;
inline constexpr double FallbackFieldOfView = 60.0; // for NaN

double UsableFieldOfView(float fieldOfView);

// The perspective for a client area of width x height pixels, or nothing when
// the area is empty (the previous projection then stays in force). The far
// plane follows the length of the mouse-controlled offset.
std::optional<CProjection> ComputeProjection(int width, int height, float fieldOfView,
                                             const CVector3& cameraOffset);
