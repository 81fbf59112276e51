#pragma once

#include "render/geometry/SphereDetail.h"

#include <array>

// The eye at the origin looking down -z through a perspective of 90 degrees
// across, depths 1 to 100, onto a frame 100 pixels high: 50 pixels a unit at
// depth 1, 5 at depth 10.
inline CScreenScale EyeAtOrigin()
{
    std::array<double, 16> identity{};
    identity[0] = identity[5] = identity[10] = identity[15] = 1.0;
    std::array<double, 16> perspective{};
    perspective[0] = perspective[5] = 1.0;
    perspective[10] = -101.0 / 99.0;
    perspective[11] = -1.0;
    perspective[14] = -200.0 / 99.0;
    return CScreenScale(identity, perspective, 100);
}
