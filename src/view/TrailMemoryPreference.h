#pragma once

#include <cstddef>

// The memory all trails share, kept with the program's preferences (group
// "Preferences", key "TrailMemoryMB", in megabytes), not with a scene. A
// missing, unreadable or out-of-range value reads as the default.
std::size_t StoredTrailMemoryBudget();
void StoreTrailMemoryBudget(std::size_t bytes);

// The range a user may choose, in megabytes.
inline constexpr int LeastTrailMemoryMB = 16;
inline constexpr int MostTrailMemoryMB = 1 << 20;
