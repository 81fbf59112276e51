/*
 * Feeds the simulation values no real system has (NaN, infinite, huge or negative masses,
 * positions, velocities, radii and timesteps) and checks that stepping, the timestep estimate and
 * the planet count stay within bounds. A table of named corruptions is crossed with collision
 * modes and integrators. For each case SetUp builds a three-planet system and corrupts its middle
 * planet before the test body steps it. Other tests check that a non-finite timestep is refused
 * outright, that infinite radii merge every planet, and that huge steps either run or stop at the
 * step recorded in NonFinite.
 */
#include "SimTestSupport.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <tuple>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The name goes into the generated test name, and apply mutates one planet in place.
struct Corruption {
    const char* name;
    std::function<void(CPlanet&)> apply;
};

// The first test parameter is an index into this table, so each added entry adds a case for every
// mode and integrator, 4 × 3 = 12 tests.
const Corruption Corruptions[] = {
    {"NaNMass", [](CPlanet& p) { p.Mass = NaN; }},
    {"InfiniteMass", [](CPlanet& p) { p.Mass = Inf; }},
    {"NegativeInfiniteMass", [](CPlanet& p) { p.Mass = -Inf; }},
    {"HugeMass", [](CPlanet& p) { p.Mass = 1e308; }},
    {"NaNPosition", [](CPlanet& p) { p.SetPosition(CVector3(NaN, 0, 0)); }},
    {"InfinitePosition", [](CPlanet& p) { p.SetPosition(CVector3(Inf, -Inf, 0)); }},
    {"NaNVelocity", [](CPlanet& p) { p.Velocity = CVector3(0, NaN, 0); }},
    {"NaNRadius", [](CPlanet& p) { p.Radius = NaN; }},
    {"InfiniteRadius", [](CPlanet& p) { p.Radius = Inf; }},
    {"NegativeRadius", [](CPlanet& p) { p.Radius = -3; }},
};

// A small system whose middle planet carries one absurd value, run through
// every collision mode and integrator: nothing may crash or hang, and the
// bookkeeping stays sound.
class AbsurdPlanetTest : public SimulationTest,
                         public testing::WithParamInterface<std::tuple<int, ECollisionType, EIntegrator>>
{
protected:
    // Planets[1] is corrupted only after all three planets are added, so index 1 is always the
    // planet named "odd".
    void SetUp() override
    {
        Planets.Add(MakePlanet("sun", 10, 0.5, CVector3(), CVector3(0, 0, 0.1)));
        Planets.Add(MakePlanet("odd", 1, 0.5, CVector3(0.8, 0, 0), CVector3(0, 2, 0)));
        Planets.Add(MakePlanet("moon", 0.1, 0.5, CVector3(0, 0.9, 0), CVector3(-1, 0, 0)));
        Corruptions[std::get<0>(GetParam())].apply(Planets[1]);
        Settings.CollisionType = std::get<1>(GetParam());
        Settings.Integrator = std::get<2>(GetParam());
    }
};

TEST_P(AbsurdPlanetTest, StepsAndEstimatorsSurvive)
{
    // The estimate must stay finite even with the corrupted planet present and before any step has
    // run.
    EXPECT_TRUE(std::isfinite(Simulation.EstimateTimestep()));
    Simulation.CircularOrbitVelocity(Planets[0], Planets[1], CVector3(0, 0, 1));
    Simulation.UpdateAccelerations();
    for (int i = 0; i < 20; ++i)
        Simulation.Step(0.01);
    // A step that leaves a number infinite or NaN is the last one.
    EXPECT_EQ(Simulation.StepCount, Simulation.NonFinite ? Simulation.NonFinite->StepCount : 20);
    // Merging may bring the count down to one planet, but no collision mode may add planets.
    EXPECT_GE(Planets.GetSize(), 1u);
    EXPECT_LE(Planets.GetSize(), 3u);
    EXPECT_TRUE(std::isfinite(Simulation.EstimateTimestep()));
}

// Ten corruptions, four modes and three integrators give 120 cases; the mode list includes the raw
// value 7 cast to ECollisionType next to the named modes.
INSTANTIATE_TEST_SUITE_P(
    Planets, AbsurdPlanetTest,
    testing::Combine(testing::Range(0, static_cast<int>(std::size(Corruptions))),
                     testing::Values(ECollisionType::Inelastic, ECollisionType::Elastic, ECollisionType::Ghost,
                                     static_cast<ECollisionType>(7)),
                     testing::Values(EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive)),
    [](const testing::TestParamInfo<std::tuple<int, ECollisionType, EIntegrator>>& info) {
        // Test names look like "NaNMass_Mode" followed by the mode's integer and the integrator
        // keyword, so each case is named uniquely.
        return std::string(Corruptions[std::get<0>(info.param)].name) + "_Mode" +
               std::to_string(static_cast<int>(std::get<1>(info.param))) + "_" +
               IntegratorKeyword(std::get<2>(info.param));
    });

// The four planets are 1000 apart, but with infinite radii every pair touches, so one inelastic
// step merges all of them into one planet of mass 1 + 1 + 1 + 1 = 4, compared exactly.
TEST_F(SimulationTest, InfiniteRadiiMergeEverythingIntoOnePlanet)
{
    Settings.CollisionType = ECollisionType::Inelastic;
    for (int i = 0; i < 4; ++i)
        Planets.Add(MakePlanet("p", 1, Inf, CVector3(i * 1000.0, 0, 0)));
    Simulation.Step(0.01);
    ASSERT_EQ(Planets.GetSize(), 1u);
    EXPECT_EQ(Planets[0].Mass, 4.0);
}

class NonFiniteTimestepTest : public SimulationTest, public testing::WithParamInterface<double> {};

// A NaN or infinite step would turn every position into NaN for good; it is
// refused like a step inside the tolerance.
TEST_P(NonFiniteTimestepTest, IsNoStep)
{
    Settings.CollisionType = ECollisionType::Inelastic;
    Planets.Add(MakePlanet("a", 1, 0.5, CVector3(), CVector3(0, 1, 0)));
    Planets.Add(MakePlanet("b", 1, 0.5, CVector3(0.5, 0, 0)));
    // Planets a and b are 0.5 apart with radii summing to 1, so any step that ran would merge
    // them. A count of two, zero time and a one-point history together show that nothing ran.
    Simulation.Step(GetParam());
    EXPECT_EQ(Simulation.StepCount, 0);
    EXPECT_EQ(Simulation.ElapsedTime, 0.0);
    ASSERT_EQ(Planets.GetSize(), 2u);
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(Planets[0].Velocity, CVector3(0, 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Timesteps, NonFiniteTimestepTest, testing::Values(NaN, Inf, -Inf));

TEST_F(SimulationTest, HugeTimestepAndExponentDoNotCrash)
{
    Settings.DistanceExponent = 400; // r^n underflows to 0 for r < 1
    // Radius 0 keeps the pair from touching, so the force law with the extreme exponent is what
    // gets exercised.
    Planets.Add(MakePlanet("a", 1, 0, CVector3()));
    Planets.Add(MakePlanet("b", 1, 0, CVector3(0.5, 0, 0)));
    for (EIntegrator integrator : {EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive}) {
        SCOPED_TRACE(IntegratorKeyword(integrator));
        Settings.Integrator = integrator;
        Simulation.NonFinite.reset(); // as the owner does when it puts planets back
        // The expected count is taken before each integrator's pair of steps, because counts
        // accumulate across the loop.
        const std::int32_t before = Simulation.StepCount;
        Simulation.Step(1e308);
        Simulation.Step(-1e308);
        // Either both steps ran or the run stopped at the step that lost its numbers.
        EXPECT_EQ(Simulation.StepCount, Simulation.NonFinite ? Simulation.NonFinite->StepCount : before + 2);
    }
}

} // namespace
