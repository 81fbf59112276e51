#include "GLBenchSupport.h"

#include <malloc.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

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

} // namespace

CDecorGLContext* SharedBenchContext()
{
    static std::unique_ptr<CDecorGLContext> context = [] {
        FixAllocatorThresholds();
        auto made = std::make_unique<CDecorGLContext>(BenchFrameWidth, BenchFrameHeight);
        return made->IsValid() ? std::move(made) : nullptr;
    }();
    return context.get();
}

CPlanetArray OrbitingPlanets(int count, int historyLength, double spread, double radius)
{
    std::mt19937 random(4242);
    std::uniform_real_distribution<double> orbitRadius(2.0, spread);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CPlanetArray planets;
    for (int i = 0; i < count; ++i) {
        CPlanet planet;
        planet.Mass = 0.5 + unit(random);
        planet.Radius = radius;
        const double r = orbitRadius(random);
        const double tilt = unit(random) - 0.5;
        const double phase = 6.28 * unit(random);
        planet.PositionHistory.SetGrowBy(static_cast<std::size_t>(historyLength));
        for (int step = 0; step < historyLength; ++step) {
            const double angle = phase + step * 0.01;
            planet.PositionHistory.Add(CVector3(r * std::cos(angle), r * std::sin(angle), tilt * r * std::sin(angle)));
        }
        planet.Velocity = CVector3(-std::sin(phase), std::cos(phase), 0.0);
        planet.Acceleration = CVector3(-std::cos(phase), -std::sin(phase), 0.0) * 0.3;
        planets.Add(planet);
    }
    planets.UpdateMaxAbsMass();
    return planets;
}
