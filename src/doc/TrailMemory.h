#pragma once

#include "doc/DrawingSettings.h"
#include "sim/Vector3.h"

#include <cstddef>

// The memory that the trails of all planets share. A preference of the
// program, not part of a scene: the same scene may be opened on machines of
// any size.
inline constexpr std::size_t DefaultTrailMemoryBudget = std::size_t{256} << 20;
// The budgets a user may choose, in megabytes.
inline constexpr int LeastTrailMemoryMB = 16;
inline constexpr int MostTrailMemoryMB = 1 << 20;

// What one point of a trail costs: its position kept (and up to a quarter
// more, as the oldest are dropped in batches) and the vertex and index the
// GL draws it with (the frame hands them over in parts, keeping no copy).
inline constexpr std::size_t TrailVertexBytes = 28;
inline constexpr std::size_t TrailIndexBytes = 4;
inline constexpr std::size_t TrailBytesPerPoint = sizeof(CVector3) * 5 / 4 + TrailVertexBytes + TrailIndexBytes;

// How many of its newest positions each planet keeps for its trail.
struct CTrailPointsKept {
    std::size_t Kept = 1;
    // What the trail length asks for: the points a trail visits.
    std::size_t Wanted = 1;
    bool Shortened() const { return Kept < Wanted; }
};

// The points the trails visit (TrailLength + 1, whatever they skip), or
// fewer when that many for every planet would not fit in `budgetBytes`:
// then every trail is shortened alike. At least the current position, and
// only that with trails switched off (TrailNone).
CTrailPointsKept TrailPointsKept(const CDrawingSettings& drawing, std::size_t planetCount, std::size_t budgetBytes);
