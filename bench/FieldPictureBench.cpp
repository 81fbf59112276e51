// The geometry of the field pictures of a 100-planet scene, computed anew as
// in every frame of a running animation. An animation tick is 15 ms; the
// designed field lines (style 1) of the same planets are the reference.

#include "RandomScene.h"

#include "doc/ShownScene.h"
#include "render/geometry/FieldPicture.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// range(1) 0: planets scattered in a cube; 1: a star with planets in a thin
// disk around it.
CPlanetArray BenchPlanets(int layout)
{
    CPlanetArray planets = RandomPlanets(100);
    if (layout == 1) {
        for (std::size_t i = 0; i < planets.GetSize(); ++i) {
            const double angle = 2.399963 * static_cast<double>(i);
            const double radius = 5.0 + static_cast<double>(i);
            planets[i].SetPosition(CVector3(radius * std::cos(angle), radius * std::sin(angle), 0.01 * radius));
        }
        planets[0].SetPosition(CVector3());
        planets[0].Mass = 1000.0;
        planets[0].Radius = 1.0;
    }
    return planets;
}

// range(0): the style (1 designed field lines, 5 gravity field lines, 6 potential).
void BM_FieldPicture100(benchmark::State& state)
{
    CShownScene scene;
    scene.Planets = BenchPlanets(static_cast<int>(state.range(1)));
    scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    scene.FitSystemScale();
    const CFieldScene field =
        MakeFieldScene(scene.Planets, scene.DrawingSettings, scene.SimulationSettings, scene.EnvironmentSettings);
    const auto style = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeFieldPicture(style, field, scene.DrawingSettings.GetDistanceScale()));
}

} // namespace

BENCHMARK(BM_FieldPicture100)
    ->ArgNames({"style", "layout"})
    ->ArgsProduct({{1, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
