#pragma once

#include <cstddef>

// The memory all trails share, kept with the program's preferences (group
// "Preferences", key "TrailMemoryMB", in megabytes), not with a scene. A
// missing, unreadable or out-of-range value reads as the default
// (DefaultTrailMemoryBudget).
std::size_t StoredTrailMemoryBudget();
void StoreTrailMemoryBudget(std::size_t bytes);
