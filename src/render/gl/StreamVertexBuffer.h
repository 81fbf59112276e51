#pragma once

#include "render/geometry/ColoredVertex.h"

#include <cstddef>
#include <optional>
#include <vector>

// A vertex buffer of the current context, filled again in every frame with
// the coloured vertices of many primitives, which are then drawn with no
// state change between them and no client arrays for the GL to copy at each
// call. The vertices may come in parts, so that no second copy of them all
// need be kept. The buffers belong to the context: Release them while that
// context is current; the destructor makes no GL call. The client state and
// the buffer bindings of before come back after each call.
class CStreamVertexBuffer
{
public:
    CStreamVertexBuffer() = default;
    CStreamVertexBuffer(const CStreamVertexBuffer&) = delete;
    CStreamVertexBuffer& operator=(const CStreamVertexBuffer&) = delete;

    // Room for up to `vertices` vertices; those of the last frame are gone.
    void Begin(std::size_t vertices);
    // Adds vertices after those added since Begin, within the room made.
    void Append(const std::vector<CColoredVertex>& vertices);
    // The vertices added as one run of `mode` (points).
    void Draw(unsigned mode);
    // The vertices added as strips of `mode` one after the other, counts[i]
    // vertices each: in calls of many strips where the GL restarts
    // primitives at an index (3.1 onwards), one call a strip otherwise.
    void DrawStrips(unsigned mode, const std::vector<int>& counts);
    // Begin, Append and Draw at once.
    void Draw(unsigned mode, const std::vector<CColoredVertex>& vertices);
    void Release();

private:
    unsigned Buffer = 0;
    std::size_t CapacityBytes = 0;
    std::size_t Count = 0;
    unsigned IndexBuffer = 0;
    std::size_t IndexCapacityBytes = 0;
    // The indices of one call's strips with a restart between them, and
    // where each call's indices end; kept, like the buffers, for their
    // capacity.
    std::vector<unsigned> Indices;
    std::vector<std::size_t> CallEnds;
    std::optional<bool> RestartSupported;

    // Binds the buffer and points the arrays at it; false when there is
    // nothing to draw.
    bool PointArrays();
    void DrawRestartingStrips(unsigned mode, const std::vector<int>& counts);
};
