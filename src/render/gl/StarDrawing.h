#pragma once

#include "render/geometry/StarField.h"

#include <vector>

// The stars as points of their sizes (pixels of the screen, each pixelRatio
// device pixels), in the material in force: one draw per size, so a star may
// come out over or under another of a different size than in the order they
// were placed.
void DrawStarPoints(const std::vector<CStar>& stars, double pixelRatio);
