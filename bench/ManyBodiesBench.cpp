// Frames of many small bodies, against what a minimal particle program
// spends drawing as many round points on the same GL (llvmpipe under
// xvfb-run here): the ratio of the two is what counts.
//
// Argument: the number of bodies.

#define GL_GLEXT_PROTOTYPES
#include "GLBenchSupport.h"
#include "ProcessMemory.h"
#include "doc/ShownScene.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameRenderer.h"
#include "run/SimulationRunner.h"

#include <GL/glext.h>

#include <cstdint>
#include <vector>

namespace {

// Bodies of a galaxy's disk as the scene's planets: far below a pixel
// across at the bench's distance.
CPlanetArray DiskBodies(int count)
{
    return OrbitingPlanets(count, 1, 10.0, 0.002);
}

// The reference: what a particle program does with its particles every
// frame: their positions and colours into one vertex buffer, then one draw
// of blended round points two pixels across.
void BM_ParticleReference(benchmark::State& state)
{
    struct CParticle {
        float X, Y, Z;
        std::uint8_t R, G, B, A;
    };
    const CPlanetArray bodies = DiskBodies(static_cast<int>(state.range(0)));
    std::vector<CParticle> particles;
    GLuint buffer = 0;
    TimeFramePart(state, [&] {
        particles.clear();
        for (const CPlanet& body : bodies) {
            const CVector3 p = body.GetPosition();
            particles.push_back({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 200,
                                 220, 255, 255});
        }
        if (buffer == 0)
            glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particles.size() * sizeof(CParticle)),
                     particles.data(), GL_STREAM_DRAW);
        glDisable(GL_LIGHTING);
        glEnable(GL_POINT_SMOOTH);
        glPointSize(2.0f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, sizeof(CParticle), nullptr);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(CParticle), reinterpret_cast<const void*>(3 * sizeof(float)));
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(particles.size()));
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    });
    if (SharedBenchContext())
        glDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_ParticleReference)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The program's whole frame of the same bodies (projection, stars, planes,
// planets, status lines), trails off (argument 1 = 0) or on: faded lines
// of 40 points a body.
void BM_ManyBodiesFrame(benchmark::State& state)
{
    if (!SharedBenchContext()) {
        state.SkipWithError("no GL context; run under xvfb-run");
        return;
    }
    CShownScene scene;
    scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    scene.Planets = OrbitingPlanets(static_cast<int>(state.range(0)), state.range(1) != 0 ? 40 : 1, 10.0, 0.002);
    scene.DrawingSettings.TrailType = state.range(1) != 0 ? TrailLine : TrailNone;
    scene.DrawingSettings.TrailLength = 40;
    CEnvironmentRenderer environment(nullptr);
    CRenderCache cache;
    const CFrameInputs frame{FrameSceneOf(scene), scene.ViewSettings.ViewPosition, cache, BenchFrameWidth,
                             BenchFrameHeight, &environment};
    RenderScene(frame);
    for (auto _ : state)
        RenderScene(frame);
    environment.ReleaseContextObjects();
    cache.Release();
}
BENCHMARK(BM_ManyBodiesFrame)
    ->ArgNames({"bodies", "trails"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The memory of a run of `bodies` bodies with line trails as long as the
// default trail memory lets them be (or none), as the program holds it: the
// shown planets with their trails and their start state, the simulation
// thread's planets (committed, without trails), and frames drawn of them.
// The peak above what was resident before, against what the planets and
// their trail points (kept, and as the GL gets them) need.
void BM_ManyBodiesMemory(benchmark::State& state)
{
    if (!SharedBenchContext()) {
        state.SkipWithError("no GL context; run under xvfb-run");
        return;
    }
    const auto count = static_cast<std::size_t>(state.range(0));
    const bool trails = state.range(1) != 0;
    ResetPeakMemory();
    const double before = StatusMegabytes("VmRSS");
    std::size_t kept = 1;
    {
        CShownScene scene;
        scene.EnvironmentSettings.CreateDefaultSolarPlanes();
        scene.DrawingSettings.TrailLength = 500;
        if (!trails)
            scene.DrawingSettings.TrailType = TrailNone;
        scene.Planets = DiskBodies(static_cast<int>(count));
        scene.CommitPlanets();
        CSimulationRunner runner;
        runner.CommitPlanets(scene.StartPlanets, 0, 0.0);
        runner.WaitUntilIdle();
        kept = TrailPointsKept(scene.DrawingSettings, count, DefaultTrailMemoryBudget).Kept;
        for (CPlanet& planet : scene.Planets) {
            planet.PositionHistory.SetPointsKept(kept);
            const CVector3 p = planet.GetPosition();
            for (std::size_t step = 1; step <= 2 * kept; ++step)
                planet.PositionHistory.Add(p + CVector3(0.0, 0.0, 1e-4 * static_cast<double>(step)));
        }
        CEnvironmentRenderer environment(nullptr);
        CRenderCache cache;
        const CFrameInputs frame{FrameSceneOf(scene), scene.ViewSettings.ViewPosition, cache, BenchFrameWidth,
                                 BenchFrameHeight, &environment};
        for (auto _ : state)
            RenderScene(frame);
        environment.ReleaseContextObjects();
        cache.Release();
    }
    const double megabyte = 1 << 20;
    const double planets = static_cast<double>(count * sizeof(CPlanet)) / megabyte;
    const double trailPoints = trails ? static_cast<double>(count * kept * TrailBytesPerPoint) / megabyte : 0.0;
    const double peak = StatusMegabytes("VmHWM") - before;
    state.counters["points kept"] = static_cast<double>(kept);
    state.counters["needed MB"] = planets + trailPoints;
    state.counters["peak MB"] = peak;
    state.counters["peak/needed"] = peak / (planets + trailPoints);
}
BENCHMARK(BM_ManyBodiesMemory)
    ->ArgNames({"bodies", "trails"})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
