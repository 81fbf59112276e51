#pragma once

#include "render/gl/MeshBuffer.h"

#include <array>
#include <optional>

// The meshes of the unit arrow, kept in the GL context: GLU's cylinder for
// the shaft and GLU's cone for the head, filled or as lines.
class CArrowMeshes
{
public:
    struct CParts {
        CMeshBuffer Shaft, Head;
    };
    const CParts& Parts(bool wireframe);
    void Release();

private:
    std::array<std::optional<CParts>, 2> Styles; // filled, lines
};

// How wide the arrow's head is at its base, as a share of the length.
inline constexpr double ArrowHeadWidth = 0.06;

// A unit arrow along +z from the origin: a thin shaft and a cone head that
// encloses its end. Callers scale and turn it. Inside a CMeshDrawing.
void DrawArrow(CArrowMeshes& arrows, bool wireframe);
