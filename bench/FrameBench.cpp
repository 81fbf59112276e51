// Whole frames as the view draws them (projection, environment, planets,
// status overlay), on the machine's GL: llvmpipe under xvfb-run here.

#include "GLBenchSupport.h"
#include "doc/LiveScene.h"
#include "render/EnvironmentRenderer.h"
#include "render/FrameRenderer.h"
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
        if (SharedBenchContext())
            Environment.ReleaseContextObjects();
    }

    void DrawFrame()
    {
        CFrameInputs frame{Scene, Camera, BenchFrameWidth, BenchFrameHeight, &Environment};
        RenderScene(frame);
    }

    CLiveScene Scene;
    CCameraState Camera;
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

} // namespace
