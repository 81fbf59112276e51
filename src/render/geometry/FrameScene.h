#pragma once

#include "doc/SceneState.h"
#include "doc/ShownScene.h"
#include "sim/Planet.h"

#include <cstdint>

// What one frame draws, read only: the records, the planets as the run has
// left them, and the run's counters for the status lines.
struct CFrameScene {
    const CSceneRecords& Records;
    const CPlanetArray& Planets;
    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;
    std::int64_t FloorStepCount = 0;
};

inline CFrameScene FrameSceneOf(const CShownScene& scene)
{
    return {scene, scene.Planets, scene.StepCount, scene.ElapsedTime, scene.FloorStepCount};
}
