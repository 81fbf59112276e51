#pragma once

#include "doc/TrailMemory.h"
#include "sim/Material.h"
#include "sim/Vector3.h"

// A vertex of the frame's batches of points and lines: its position in
// drawing units and its colour in single precision, as the GL takes them
// from one interleaved array. (Colours in bytes would round what blending
// then multiplies, a level here and there.)
struct CColoredVertex {
    float X, Y, Z;
    Rgba Color;
};
static_assert(sizeof(CColoredVertex) == TrailVertexBytes, "trail memory counts vertices of this size");

inline CColoredVertex ColoredVertex(const CVector3& position, const Rgba& color)
{
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(position.z), color};
}
