#pragma once

#include "render/geometry/ColoredVertex.h"

#include <cstddef>
#include <optional>
#include <vector>

// A vertex buffer of the current context, filled again in every frame with
// the coloured vertices of many primitives, which are then drawn with no
// state change between them and no client arrays for the GL to copy at each
// call. The buffers belong to the context: Release them while that context
// is current; the destructor makes no GL call. The client state and the
// buffer bindings of before come back after each draw.
class CStreamVertexBuffer
{
public:
    CStreamVertexBuffer() = default;
    CStreamVertexBuffer(const CStreamVertexBuffer&) = delete;
    CStreamVertexBuffer& operator=(const CStreamVertexBuffer&) = delete;

    // All the vertices as one run of `mode` (points).
    void Draw(unsigned mode, const std::vector<CColoredVertex>& vertices);
    // Strips of `mode` one after the other, counts[i] vertices each: in one
    // call where the GL restarts primitives at an index (3.1 onwards), one
    // call a strip otherwise.
    void DrawStrips(unsigned mode, const std::vector<CColoredVertex>& vertices, const std::vector<int>& counts);
    void Release();

private:
    unsigned Buffer = 0;
    std::size_t CapacityBytes = 0;
    unsigned IndexBuffer = 0;
    std::size_t IndexCapacityBytes = 0;
    // The indices of the strips with a restart between them; kept, like the
    // buffers, for their capacity.
    std::vector<unsigned> Indices;
    std::optional<bool> RestartSupported;

    // Binds the buffer with the vertices in it and points the arrays at it;
    // false when there is nothing to draw.
    bool Upload(const std::vector<CColoredVertex>& vertices);
    void DrawRestartingStrips(unsigned mode, const std::vector<int>& counts);
};
