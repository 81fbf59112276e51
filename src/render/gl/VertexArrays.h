#pragma once

#include <cstddef>

// While it lives, the GL draws from these client-side arrays: x, y, z
// positions, and r, g, b, a colours when given (the current colour of each
// vertex). The client state of before comes back afterwards.
class CClientArrays
{
public:
    explicit CClientArrays(const float* positions, const float* colors = nullptr);
    ~CClientArrays();
    CClientArrays(const CClientArrays&) = delete;
    CClientArrays& operator=(const CClientArrays&) = delete;
};
