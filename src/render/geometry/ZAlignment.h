#pragma once

#include "sim/Vector3.h"

#include <optional>

struct CAxisRotation {
    double Degrees;
    CVector3 Axis; // unit length
};

// The rotation that turns +z onto the direction of v, or nothing when no turn
// is needed (v along +z, the zero vector, or non-finite components). A v along
// -z turns 180 degrees about the x axis.
std::optional<CAxisRotation> ZAlignmentRotation(const CVector3& v);
