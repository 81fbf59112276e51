#pragma once

#include "sim/PairSums.h"

#include <cstddef>
#include <cstdint>

// Seeded scenes for the tree's tests, the same on every platform (their own
// generator, not the standard library's distributions).
enum class ETreeScene {
    UniformBall,  // equal masses filling a ball
    HeavyCoreDisk, // a thin disk of light planets around a heavy core
    Cluster,      // a Plummer-like cluster, with crowds of planets at single points
    Crowded,      // planets of all sizes in a box, many of them touching
};

const char* TreeSceneName(ETreeScene scene);

// count planets (the cluster adds its crowds to them); touch radii are zero
// except in the crowded box.
CPairBodyArrays MakeTreeScene(ETreeScene scene, std::size_t count, std::uint64_t seed = 1);
