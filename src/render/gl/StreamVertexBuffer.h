#pragma once

#include <cstddef>
#include <vector>

// A vertex buffer of the current context, filled again in every frame with
// the positions and colours of many primitives, which are then drawn with no
// state change between them and no client arrays for the GL to copy at each
// call. The buffer belongs to the context: Release it while that context is
// current; the destructor makes no GL call.
class CStreamVertexBuffer
{
public:
    CStreamVertexBuffer() = default;
    CStreamVertexBuffer(const CStreamVertexBuffer&) = delete;
    CStreamVertexBuffer& operator=(const CStreamVertexBuffer&) = delete;

    // The strips or points of `mode` Counts[i] vertices from Firsts[i]: x, y,
    // z positions and r, g, b, a colours, one of each per vertex. The client
    // state and the buffer binding of before come back afterwards.
    void Draw(unsigned mode, const std::vector<float>& positions, const std::vector<float>& colors,
              const std::vector<int>& firsts, const std::vector<int>& counts);
    void Release();

private:
    unsigned Buffer = 0;
    std::size_t CapacityBytes = 0;
};
