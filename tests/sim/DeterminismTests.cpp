// The same scene must step to the same doubles whatever number of threads
// shares the work and whichever SIMD target the processor selects; every
// double of every planet is compared after every step.

#include "SimTestSupport.h"
#include "SteppingScenes.h"

#include <hwy/targets.h>

#include <bit>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Enough planets for several tiles of the pair sums and for worker threads.
constexpr int SwarmSize = 1100;
constexpr int Steps = 3;

// Every double of every planet after each step, as bits (a NaN too must
// come out the same).
std::vector<std::uint64_t> Run(ECollisionType collisionType, double exponent, unsigned threads,
                                EIntegrator integrator = EIntegrator::Euler)
{
    CSteppingSceneMaker maker(2024);
    CSimulationSettings settings;
    settings.CollisionType = collisionType;
    settings.DistanceExponent = exponent;
    settings.Integrator = integrator;
    CPlanetArray planets = maker.Swarm(SwarmSize);
    CSimulation simulation(settings, planets);
    simulation.SetThreadCount(threads);
    std::vector<std::uint64_t> bits;
    for (int step = 0; step < Steps; ++step) {
        simulation.Step(0.01);
        for (const CPlanet& planet : planets) {
            const CVector3& p = planet.GetPosition();
            for (double value : {p.x, p.y, p.z, planet.Velocity.x, planet.Velocity.y, planet.Velocity.z,
                                 planet.Acceleration.x, planet.Acceleration.y, planet.Acceleration.z, planet.Mass,
                                 planet.Radius})
                bits.push_back(std::bit_cast<std::uint64_t>(value));
        }
    }
    return bits;
}

// The targets this processor offers the engine; the first is its choice.
std::vector<std::int64_t> Targets()
{
    std::vector<std::int64_t> targets = hwy::SupportedAndGeneratedTargets();
    return targets;
}

class DeterminismTest : public testing::TestWithParam<std::tuple<ECollisionType, double>>
{
protected:
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }

    std::vector<std::uint64_t> Run(unsigned threads) const
    {
        return ::Run(std::get<0>(GetParam()), std::get<1>(GetParam()), threads);
    }
};

TEST_P(DeterminismTest, SameDoublesForAnyThreadCount)
{
    const std::vector<std::uint64_t> expected = Run(1);
    for (unsigned threads : {2u, 3u, 8u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EXPECT_TRUE(Run(threads) == expected);
    }
}

TEST_P(DeterminismTest, SameDoublesOnEverySimdTarget)
{
    const std::vector<std::uint64_t> expected = Run(2);
    ASSERT_GT(Targets().size(), 1u) << "the engine was built for one target only";
    for (std::int64_t target : Targets()) {
        SCOPED_TRACE(hwy::TargetName(target));
        hwy::SetSupportedTargetsForTest(target);
        EXPECT_TRUE(Run(2) == expected);
    }
}

INSTANTIATE_TEST_SUITE_P(ModesAndExponents, DeterminismTest,
                         testing::Combine(testing::Values(ECollisionType::Inelastic, ECollisionType::Elastic, ECollisionType::Ghost),
                                          testing::Values(2.0, 1.7)),
                         [](const testing::TestParamInfo<std::tuple<ECollisionType, double>>& info) {
                             return "Mode" + std::to_string(static_cast<int>(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) == 2.0 ? "_Square" : "_Power");
                         });

// The integrators take every acceleration from the same force call, and
// decide their sub-steps from its doubles alone.
class IntegratorDeterminismTest : public testing::TestWithParam<EIntegrator> {};

TEST_P(IntegratorDeterminismTest, SameDoublesForAnyThreadCount)
{
    const std::vector<std::uint64_t> expected = ::Run(ECollisionType::Inelastic, 2.0, 1, GetParam());
    for (unsigned threads : {2u, 3u}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        EXPECT_TRUE(::Run(ECollisionType::Inelastic, 2.0, threads, GetParam()) == expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Integrators, IntegratorDeterminismTest,
                         testing::Values(EIntegrator::Leapfrog, EIntegrator::Adaptive),
                         [](const testing::TestParamInfo<EIntegrator>& info) {
                             return info.param == EIntegrator::Leapfrog ? "Leapfrog" : "Adaptive";
                         });

} // namespace
