#pragma once

#include "DecorGLHarness.h"
#include "sim/Planet.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

// Frames of the benchmarks: the size of a typical desktop window.
inline constexpr int BenchFrameWidth = 1280;
inline constexpr int BenchFrameHeight = 1024;
inline const CVector3 BenchEye(15.0, 15.0, 15.0);

// One GL context for the whole run, current on an offscreen framebuffer of
// the bench frame size; null without a display.
CDecorGLContext* SharedBenchContext();

// Planets on circles of radius 2 .. spread about the origin, each with a
// history of `historyLength` points along its circle; the same every run.
CPlanetArray OrbitingPlanets(int count, int historyLength, double spread = 10.0, double radius = 0.2);

// Times `draw` inside a cleared frame seen from BenchEye, up to glFinish;
// skipped when there is no display. A first frame, not timed, compiles the
// GL's shaders and fills what the drawing keeps between frames.
template <class Draw>
void TimeFramePart(benchmark::State& state, Draw draw)
{
    CDecorGLContext* context = SharedBenchContext();
    if (!context) {
        state.SkipWithError("no GL context; run under xvfb-run");
        return;
    }
    const auto frame = [&] {
        context->BeginFrame(BenchEye, CVector3());
        draw();
        glFinish();
    };
    frame();
    for (auto _ : state)
        frame();
}
