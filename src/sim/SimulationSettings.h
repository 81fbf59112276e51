#pragma once

#include <cstdint>

enum CollisionTypes : std::int32_t {
    CollisionInelastic = 0,
    CollisionElastic = 1,
    CollisionGhost = 2,
};

// How the pulls are summed: every pair exactly, or by a Barnes-Hut tree.
enum ForceMethods : std::int32_t {
    ForceExact = 0,
    ForceTree = 1,
};

class CSimulationSettings
{
public:
    std::int32_t MaxSimulationSteps = 100000;
    double G = 1.0;
    double DistanceExponent = 2.0;
    double Timestep = 0.01;
    double AnimationSpeed = 1.0;
    std::int32_t CollisionType = CollisionGhost;
    bool CollisionsUseTrueRadii = false;
    std::int32_t ForceMethod = ForceExact;
    // How far the tree takes a node by its moments: its size over its
    // distance, in (0, MostTreeOpeningAngle].
    double TreeOpeningAngle = 0.5;

    static constexpr double MostTreeOpeningAngle = 1.0;

    void Reset();
    // Values a file or a command may give that the engine cannot use
    // (an unknown force method, an opening angle out of range) become the
    // defaults.
    void ReplaceUnusableValues();
};
