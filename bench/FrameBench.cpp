// Whole frames as the view draws them (projection, environment, planets,
// status overlay), on the machine's GL: llvmpipe under xvfb-run here.

#include "GLBenchSupport.h"
#include "doc/LiveScene.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameRenderer.h"
#include "render/gl/PlanetPass.h"
#include "view/QtGlyphRasterizer.h"

#include <memory>

namespace {

// A scene with every setting at its default (stars, axes and their letters,
// the first solar plane, faded line trails) and `count` planets with a short
// history, seen from the default view position.
class CDefaultScene
{
public:
    explicit CDefaultScene(int count, int historyLength)
    {
        Scene.EnvironmentSettings.CreateDefaultSolarPlanes();
        Scene.Planets = OrbitingPlanets(count, historyLength);
        Camera.CameraOffset = Scene.ViewSettings.ViewPosition;
    }
    ~CDefaultScene()
    {
        if (SharedBenchContext()) {
            Environment.ReleaseContextObjects();
            Cache.Release();
        }
    }

    void DrawFrame()
    {
        CFrameInputs frame{Scene, Camera, Cache, BenchFrameWidth, BenchFrameHeight, &Environment};
        RenderScene(frame);
    }

    CLiveScene Scene;
    CCameraState Camera;
    CRenderCache Cache;
    CEnvironmentRenderer Environment{Scene.EnvironmentSettings, Scene.DrawingSettings, Scene.SimulationSettings,
                                     Scene.Planets, Scene.Simulation, std::make_unique<CQtGlyphRasterizer>()};
};

// Planets with default settings; arguments: planets, history points each.
void BM_DefaultFrame(benchmark::State& state)
{
    if (!SharedBenchContext()) {
        state.SkipWithError("no GL context; run under xvfb-run");
        return;
    }
    CDefaultScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    scene.DrawFrame(); // builds the star field and the fonts
    for (auto _ : state)
        scene.DrawFrame();
}
BENCHMARK(BM_DefaultFrame)
    ->ArgNames({"planets", "history"})
    ->Args({1000, 20})
    ->Args({100, 500})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

// The planet pass alone (spheres, no trails) of `planets` planets, a tenth of
// them ringed; argument 2 selects the wireframe style.
void BM_PlanetPass(benchmark::State& state)
{
    CPlanetArray planets = OrbitingPlanets(static_cast<int>(state.range(0)), 1);
    for (std::size_t i = 0; i < planets.GetSize(); i += 10)
        planets[i].HasRings = true;
    CDrawingSettings drawing;
    drawing.TrailType = TrailNone;
    drawing.WireframeMode = state.range(1) != 0;
    CRenderCache cache;
    TimeFramePart(state, [&] { DrawPlanets(planets, drawing, CViewSettings(), BenchEye, cache, 1.0); });
    if (SharedBenchContext())
        cache.Release();
}
BENCHMARK(BM_PlanetPass)->ArgNames({"planets", "wireframe"})->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

} // namespace
