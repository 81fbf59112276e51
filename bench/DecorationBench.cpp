// Frame parts of the decorations on the machine's GL (llvmpipe under
// xvfb-run here), each timed from the first GL call to glFinish. An
// animation tick is 15 ms; a part that takes longer cannot keep up with it.

#include "DecorGLHarness.h"
#include "doc/LiveScene.h"
#include "render/EnvironmentRenderer.h"
#include "render/FieldDrawing.h"
#include "render/SolarPlaneGeometry.h"
#include "render/SolarPlanes.h"
#include "render/Trails.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <malloc.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int FrameWidth = 1024;
constexpr int FrameHeight = 768;
const CVector3 Eye(15.0, 15.0, 15.0);

// Mesa's buffers for a draw come from the top of the heap. With glibc's
// thresholds, which move with what the process freed before, a run may hand
// that memory back and fault it in again on every draw: several times the
// cost of the drawing, and different for a part timed first or after others.
// Fixed thresholds time the drawing alone.
void FixAllocatorThresholds()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

CDecorGLContext* SharedContext()
{
    static std::unique_ptr<CDecorGLContext> context = [] {
        FixAllocatorThresholds();
        auto made = std::make_unique<CDecorGLContext>(FrameWidth, FrameHeight);
        return made->IsValid() ? std::move(made) : nullptr;
    }();
    return context.get();
}

// Planets on circles of radius 2 .. 10 about the origin, each with a history
// of `historyLength` points along its circle.
CPlanetArray OrbitingPlanets(int count, int historyLength, double spread = 10.0)
{
    std::mt19937 random(4242);
    std::uniform_real_distribution<double> radius(2.0, spread);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CPlanetArray planets;
    for (int i = 0; i < count; ++i) {
        CPlanet planet;
        planet.Mass = 0.5 + unit(random);
        planet.Radius = 0.2;
        const double r = radius(random);
        const double tilt = unit(random) - 0.5;
        const double phase = 6.28 * unit(random);
        planet.PositionHistory.SetGrowBy(static_cast<std::size_t>(historyLength));
        for (int step = 0; step < historyLength; ++step) {
            const double angle = phase + step * 0.01;
            planet.PositionHistory.Add(CVector3(r * std::cos(angle), r * std::sin(angle), tilt * r * std::sin(angle)));
        }
        planets.Add(planet);
    }
    planets.UpdateMaxAbsMass();
    return planets;
}

// Times `draw` inside a cleared frame, skipping when there is no display.
template <class Draw>
void TimeFramePart(benchmark::State& state, Draw draw)
{
    CDecorGLContext* context = SharedContext();
    if (!context) {
        state.SkipWithError("no GL context; run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        context->BeginFrame(Eye, CVector3());
        draw();
        glFinish();
    }
}

// 500-point trails of 100 planets in each style (0 line, 2 dots, 3 spline),
// faded (a material change per point) or not.
void BM_Trails(benchmark::State& state)
{
    const CPlanetArray planets = OrbitingPlanets(100, 1000);
    CDrawingSettings drawing;
    drawing.TrailType = static_cast<std::int32_t>(state.range(0));
    drawing.TrailFade = state.range(1) != 0;
    TimeFramePart(state, [&] {
        for (const CPlanet& planet : planets)
            DrawTrail(planet, drawing, 1.0);
    });
}
BENCHMARK(BM_Trails)
    ->ArgNames({"type", "fade"})
    ->ArgsProduct({{0, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Field styles 1 lines, 2 contours, 3 vectors, 4 points on 10 planets, and
// the fading field lines (a material change per vertex) of 100.
void BM_FieldStyle(benchmark::State& state)
{
    CLiveScene scene;
    scene.Planets = OrbitingPlanets(static_cast<int>(state.range(1)), 1, 4.0);
    scene.EnvironmentSettings.FieldVisualizationType = static_cast<std::int32_t>(state.range(0));
    TimeFramePart(state, [&] {
        CFieldVisualizer(scene.Planets, scene.DrawingSettings, scene.EnvironmentSettings, 1.0).Draw();
    });
}
BENCHMARK(BM_FieldStyle)
    ->ArgNames({"style", "planets"})
    ->ArgsProduct({{1, 2, 3, 4}, {10}})
    ->Args({1, 100})
    ->Unit(benchmark::kMillisecond);

// A warped plane on 10 planets at the page's resolutions; arguments: shape
// (1 disk, 0 square), spline (1) or quad grid (0), resolution.
void BM_WarpedPlane(benchmark::State& state)
{
    const CPlanetArray planets = OrbitingPlanets(10, 1, 8.0);
    CSolarPlane plane;
    plane.Display = true;
    plane.Warp = true;
    plane.Disk = state.range(0) != 0;
    plane.Spline = state.range(1) != 0;
    plane.Resolution = static_cast<double>(state.range(2));
    TimeFramePart(state, [&] { DrawSolarPlane(plane, planets, 1.0); });
}
BENCHMARK(BM_WarpedPlane)
    ->ArgNames({"disk", "spline", "resolution"})
    ->Args({1, 1, 48})
    ->Args({1, 0, 48})
    ->Args({0, 1, 100})
    ->Args({1, 1, 100})
    ->Args({0, 0, 100})
    ->Unit(benchmark::kMillisecond);

// The default sky: 6000 galaxy stars replayed from their list, and rebuilt.
void BM_Stars(benchmark::State& state)
{
    CLiveScene scene;
    CEnvironmentRenderer environment(scene.EnvironmentSettings, scene.DrawingSettings, scene.SimulationSettings,
                                     scene.Planets, scene.Simulation, nullptr);
    const bool rebuild = state.range(0) != 0;
    TimeFramePart(state, [&] {
        environment.StarsDirty = environment.StarsDirty || rebuild;
        environment.DrawStars();
    });
    if (SharedContext())
        environment.ReleaseContextObjects();
}
BENCHMARK(BM_Stars)->ArgName("rebuild")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
