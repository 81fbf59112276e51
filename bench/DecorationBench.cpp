// Frame parts of the decorations on the machine's GL (llvmpipe under
// xvfb-run here), each timed from the first GL call to glFinish. An
// animation tick is 15 ms; a part that takes longer cannot keep up with it.

#include "GLBenchSupport.h"
#include "doc/ShownScene.h"
#include "render/geometry/SolarPlaneGeometry.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FieldDrawing.h"
#include "render/gl/SolarPlanes.h"
#include "render/gl/Trails.h"

namespace {

// 500-point trails of 100 planets in each style (0 line, 2 dots, 3 spline),
// faded or not.
void BM_Trails(benchmark::State& state)
{
    const CPlanetArray planets = OrbitingPlanets(100, 1000);
    CDrawingSettings drawing;
    drawing.TrailType = static_cast<std::int32_t>(state.range(0));
    drawing.TrailFade = state.range(1) != 0;
    CTrailCache trails;
    TimeFramePart(state, [&] { DrawTrails(planets, drawing, 1.0, trails); });
    if (SharedBenchContext())
        trails.Buffer.Release();
}
BENCHMARK(BM_Trails)
    ->ArgNames({"type", "fade"})
    ->ArgsProduct({{0, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// Field styles 1 lines, 2 contours, 3 vectors, 4 points on 10 planets; the
// fading field lines (a material change per vertex) of 100; and the scene's
// gravity field lines (5) and potential (6) of 100.
void BM_FieldStyle(benchmark::State& state)
{
    CShownScene scene;
    scene.Planets = OrbitingPlanets(static_cast<int>(state.range(1)), 1, 4.0);
    scene.EnvironmentSettings.FieldVisualizationType = static_cast<std::int32_t>(state.range(0));
    CFieldPictureCache cache;
    TimeFramePart(state, [&] {
        cache = CFieldPictureCache(); // the planets move in every frame
        CFieldVisualizer(scene.Planets, scene.DrawingSettings, scene.EnvironmentSettings, scene.SimulationSettings, 1.0,
                         cache)
            .Draw();
    });
}
BENCHMARK(BM_FieldStyle)
    ->ArgNames({"style", "planets"})
    ->ArgsProduct({{1, 2, 3, 4}, {10}})
    ->Args({1, 100})
    ->Args({5, 100})
    ->Args({6, 100})
    ->Unit(benchmark::kMillisecond);

// Contours on 10 planets that stand still: drawn from the kept geometry.
void BM_FieldContoursStill(benchmark::State& state)
{
    CShownScene scene;
    scene.Planets = OrbitingPlanets(10, 1, 4.0);
    scene.EnvironmentSettings.FieldVisualizationType = 2;
    CFieldPictureCache cache;
    TimeFramePart(state, [&] {
        CFieldVisualizer(scene.Planets, scene.DrawingSettings, scene.EnvironmentSettings, scene.SimulationSettings, 1.0,
                         cache)
            .Draw();
    });
}
BENCHMARK(BM_FieldContoursStill)->Unit(benchmark::kMillisecond);

// A warped plane on 10 planets at the page's resolutions; arguments: shape
// (1 disk, 0 square), spline (1) or quad grid (0), resolution, and whether
// the planets stand still (1: the plane is drawn from its kept buffer) or
// move in every frame (0: it is built again).
void BM_WarpedPlane(benchmark::State& state)
{
    const CPlanetArray planets = OrbitingPlanets(10, 1, 8.0);
    CSolarPlane plane;
    plane.Display = true;
    plane.Warp = true;
    plane.Disk = state.range(0) != 0;
    plane.Spline = state.range(1) != 0;
    plane.Resolution = static_cast<double>(state.range(2));
    const bool still = state.range(3) != 0;
    CSolarPlaneBuffer buffer;
    TimeFramePart(state, [&] {
        if (!still)
            buffer.Release();
        DrawSolarPlane(plane, planets, 1.0, buffer);
    });
    if (SharedBenchContext())
        buffer.Release();
}
BENCHMARK(BM_WarpedPlane)
    ->ArgNames({"disk", "spline", "resolution", "still"})
    ->Args({1, 1, 48, 0})
    ->Args({1, 0, 48, 0})
    ->Args({0, 1, 100, 0})
    ->Args({1, 1, 100, 0})
    ->Args({0, 0, 100, 0})
    ->Args({1, 1, 48, 1})
    ->Args({0, 0, 100, 1})
    ->Unit(benchmark::kMillisecond);

// The default sky: 6000 galaxy stars replayed from their list, and rebuilt.
void BM_Stars(benchmark::State& state)
{
    CShownScene scene;
    scene.EnvironmentSettings.AxesDisplay = false;
    scene.EnvironmentSettings.AxesLabelsDisplay = false;
    CEnvironmentRenderer environment(nullptr);
    CRenderCache cache;
    const bool rebuild = state.range(0) != 0;
    TimeFramePart(state, [&] {
        environment.StarsDirty = environment.StarsDirty || rebuild;
        environment.DrawEnvironment(FrameSceneOf(scene), BenchEye, cache);
    });
    if (SharedBenchContext()) {
        environment.ReleaseContextObjects();
        cache.Release();
    }
}
BENCHMARK(BM_Stars)->ArgName("rebuild")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
