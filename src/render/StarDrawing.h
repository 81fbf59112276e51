#pragma once

#include "render/StarField.h"

#include <vector>

// Each star as one point of its own size, in the material in force.
void DrawStarPoints(const std::vector<CStar>& stars);
