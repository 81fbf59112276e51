// Frames of many small bodies, against what a minimal particle program
// spends drawing as many round points on the same GL (llvmpipe under
// xvfb-run here): the ratio of the two is what counts.
//
// Argument: the number of bodies.

#define GL_GLEXT_PROTOTYPES
#include "GLBenchSupport.h"
#include "doc/ShownScene.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/FrameRenderer.h"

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

} // namespace
