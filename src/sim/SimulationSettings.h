#pragma once

#include <cstdint>

enum CollisionTypes : std::int32_t {
    CollisionInelastic = 0,
    CollisionElastic = 1,
    CollisionGhost = 2,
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

    void Reset();
};
