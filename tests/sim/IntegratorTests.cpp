// The three integrators against analytic orbits and against the engine's
// contract: locked planets, touching pairs, the collision stage, restarts.

#include "SimTestSupport.h"

#include "doc/LiveScene.h"
#include "sim/GaussRadau.h"

#include <cmath>
#include <string>

namespace {

constexpr double TwoPi = 6.283185307179586;

std::string Name(EIntegrator integrator)
{
    return IntegratorKeyword(integrator);
}

// A massless probe on an ellipse of semi-major axis 1 around a sun of mass 1
// (G = 1, so the period is 2 pi), starting at pericentre and moving along +y.
// The sun feels no pull from the massless probe and stays at the origin.
CPlanetArray KeplerScene(double eccentricity)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("sun", 1, 0, CVector3()));
    const double speed = std::sqrt((1 + eccentricity) / (1 - eccentricity));
    planets.Add(MakePlanet("probe", 0, 0, CVector3(1 - eccentricity, 0, 0), CVector3(0, speed, 0)));
    return planets;
}

// Where the probe of KeplerScene is at time t: Kepler's equation
// M = E - e sin E solved for the eccentric anomaly E by Newton's method.
CVector3 KeplerPosition(double eccentricity, double t)
{
    const double meanAnomaly = std::remainder(t, TwoPi);
    double e = meanAnomaly + eccentricity * std::sin(meanAnomaly);
    for (int i = 0; i < 100; ++i) {
        const double step = (e - eccentricity * std::sin(e) - meanAnomaly) / (1 - eccentricity * std::cos(e));
        e -= step;
        if (std::abs(step) < 1e-16)
            break;
    }
    return CVector3(std::cos(e) - eccentricity, std::sqrt(1 - eccentricity * eccentricity) * std::sin(e), 0);
}

class IntegratorTest : public SimulationTest
{
protected:
    void Use(EIntegrator integrator, const CPlanetArray& planets)
    {
        Settings.Integrator = integrator;
        Planets = planets;
        Simulation.UpdateAccelerations();
    }

    void Run(int steps, double dt)
    {
        for (int i = 0; i < steps; ++i)
            Simulation.Step(dt);
    }
};

// Halving the step of a fixed-step integrator cuts the error by 2^order.
// (Not after a whole orbit, where the first-order errors of Euler's step
// happen to cancel.)
struct OrderCase {
    EIntegrator Integrator;
    int Steps; // the coarsest of three, each twice as fine as the one before
    double Order;
};

class ConvergenceOrderTest : public IntegratorTest, public testing::WithParamInterface<OrderCase>
{
protected:
    double ErrorAtTheEnd(int steps)
    {
        constexpr double Eccentricity = 0.3;
        constexpr double End = 4.0;
        Use(GetParam().Integrator, KeplerScene(Eccentricity));
        Run(steps, End / steps);
        return (Planets[1].GetPosition() - KeplerPosition(Eccentricity, End)).Length();
    }
};

TEST_P(ConvergenceOrderTest, HalvingTheStepCutsTheErrorByTwoToTheOrder)
{
    const int n = GetParam().Steps;
    const double coarse = ErrorAtTheEnd(n);
    const double middle = ErrorAtTheEnd(2 * n);
    const double fine = ErrorAtTheEnd(4 * n);
    EXPECT_NEAR(std::log2(coarse / middle), GetParam().Order, 0.15) << coarse << " " << middle;
    EXPECT_NEAR(std::log2(middle / fine), GetParam().Order, 0.15) << middle << " " << fine;
}

INSTANTIATE_TEST_SUITE_P(FixedSteps, ConvergenceOrderTest,
                         testing::Values(OrderCase{EIntegrator::Euler, 2000, 1.0},
                                         OrderCase{EIntegrator::Leapfrog, 400, 2.0}),
                         [](const testing::TestParamInfo<OrderCase>& info) { return Name(info.param.Integrator); });

// However large the time step, the adaptive integrator follows an orbit of
// eccentricity 0.9, cutting each step into more sub-steps the larger it is.
TEST_F(IntegratorTest, AdaptiveFollowsAnEccentricOrbitAtAnyTimestep)
{
    constexpr double Eccentricity = 0.9;
    struct Case {
        double Timestep;
        int Steps;
    };
    double substepsPerStep = 0.0;
    for (const Case c : {Case{TwoPi / 7, 70}, Case{2.5 * TwoPi, 4}}) {
        SCOPED_TRACE("time step " + std::to_string(c.Timestep));
        Use(EIntegrator::Adaptive, KeplerScene(Eccentricity));
        Simulation.ResetCounters();
        for (int step = 1; step <= c.Steps; ++step) {
            Simulation.Step(c.Timestep);
            ASSERT_PRED_FORMAT3(VectorsNear, Planets[1].GetPosition(), KeplerPosition(Eccentricity, step * c.Timestep), 1e-9)
                << "step " << step;
        }
        EXPECT_EQ(Simulation.FloorStepCount, 0);
        const double perStep = static_cast<double>(Simulation.SubstepCount) / c.Steps;
        EXPECT_GT(perStep, 5 * substepsPerStep);
        substepsPerStep = perStep;
    }
}

TEST_F(IntegratorTest, AdaptiveToleranceTradesSubstepsForAccuracy)
{
    constexpr double Eccentricity = 0.9;
    struct Result {
        std::int64_t Substeps;
        double Error;
    };
    auto run = [&](double tolerance) {
        Settings.IntegratorTolerance = tolerance;
        Use(EIntegrator::Adaptive, KeplerScene(Eccentricity));
        Simulation.ResetCounters();
        Run(10, TwoPi);
        return Result{Simulation.SubstepCount, (Planets[1].GetPosition() - KeplerPosition(Eccentricity, 0)).Length()};
    };
    const Result loose = run(1e-3);
    const Result tight = run(DefaultIntegratorTolerance);
    EXPECT_LT(loose.Substeps, tight.Substeps / 2);
    EXPECT_GT(loose.Error, 100 * tight.Error);
    EXPECT_LT(tight.Error, 1e-10);
}

// Forward by n steps, back by n steps of -dt: the start again.
struct ReversibleCase {
    EIntegrator Integrator;
    double Tolerance;
};

class ReversibilityTest : public IntegratorTest, public testing::WithParamInterface<ReversibleCase> {};

TEST_P(ReversibilityTest, ForwardAndBackReturnsToTheStart)
{
    CPlanetArray start;
    start.Add(MakePlanet("sun", 10, 0, CVector3(), CVector3(0, 0, 0.1)));
    start.Add(MakePlanet("earth", 1, 0, CVector3(3, 0, 0), CVector3(0, 1.8, 0)));
    start.Add(MakePlanet("moon", 0.1, 0, CVector3(3.3, 0.1, -0.2), CVector3(0.2, 2.5, 0)));
    Use(GetParam().Integrator, start);
    Run(300, 0.01);
    ASSERT_GT((Planets[2].GetPosition() - start[2].GetPosition()).Length(), 1.0);
    Run(300, -0.01);
    for (std::size_t i = 0; i < start.GetSize(); ++i) {
        EXPECT_VECTOR_NEAR(Planets[i].GetPosition(), start[i].GetPosition(), GetParam().Tolerance) << i;
        EXPECT_VECTOR_NEAR(Planets[i].Velocity, start[i].Velocity, GetParam().Tolerance) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Integrators, ReversibilityTest,
                         testing::Values(ReversibleCase{EIntegrator::Leapfrog, 1e-12},
                                         ReversibleCase{EIntegrator::Adaptive, 1e-11}),
                         [](const testing::TestParamInfo<ReversibleCase>& info) {
                             return Name(info.param.Integrator);
                         });

class EveryIntegratorTest : public IntegratorTest, public testing::WithParamInterface<EIntegrator> {};

TEST_P(EveryIntegratorTest, LockedPlanetsNeverMoveButStillPull)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("anchor", 1, 0, CVector3(), CVector3(0, 3, 0)));
    planets.Add(MakePlanet("free", 0.5, 0, CVector3(2, 0, 0)));
    planets[0].Locked = true;
    Use(GetParam(), planets);
    const CVector3 anchorAcceleration = Planets[0].Acceleration;
    Run(5, 0.1);
    EXPECT_EQ(Planets[0].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(Planets[0].GetPosition(), CVector3());
    EXPECT_EQ(Planets[0].Velocity, CVector3(0, 3, 0));
    EXPECT_EQ(Planets[0].Acceleration, anchorAcceleration);
    EXPECT_EQ(Planets[1].PositionHistory.GetSize(), 6u);
    EXPECT_LT(Planets[1].GetPosition().x, 2.0);
    EXPECT_NEAR(Planets[1].GetPosition().y, 0.0, 1e-15); // pulled straight at the anchor, as if it stood still
}

TEST_P(EveryIntegratorTest, TouchingPlanetsExertNoForce)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("a", 1, 1, CVector3()));
    planets.Add(MakePlanet("b", 1, 1, CVector3(1.5, 0, 0), CVector3(0, 0.1, 0)));
    Use(GetParam(), planets);
    Run(10, 0.1);
    EXPECT_EQ(Planets[0].GetPosition(), CVector3());
    EXPECT_VECTOR_NEAR(Planets[1].GetPosition(), CVector3(1.5, 0.1, 0), 1e-15);
    EXPECT_EQ(Planets[1].Velocity, CVector3(0, 0.1, 0));
}

// The tick contract and the step limit hold whatever the integrator: a tick
// of speed 2.5 is three steps of exactly Timestep, and the run restarts
// after the limit, where it steps to the very same doubles again.
TEST_P(EveryIntegratorTest, TicksAndTheStepLimitKeepTheirMeaning)
{
    CLiveScene scene;
    scene.SimulationSettings.Integrator = GetParam();
    scene.SimulationSettings.Timestep = 0.3;
    scene.SimulationSettings.AnimationSpeed = 2.5;
    scene.SimulationSettings.MaxSimulationSteps = 10;
    scene.Planets = KeplerScene(0.6);
    scene.CommitPlanets();

    std::vector<CVector3> firstRun;
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_EQ(scene.RunTick(), 3);
        EXPECT_EQ(scene.Simulation.StepCount, 3 * tick);
        EXPECT_DOUBLE_EQ(scene.Simulation.ElapsedTime, 0.9 * tick);
        EXPECT_EQ(scene.Planets[1].PositionHistory.GetSize(), 1u + 3 * tick);
        firstRun.push_back(scene.Planets[1].GetPosition());
    }
    scene.RunTick(); // step 12 passes the limit of 10
    EXPECT_EQ(scene.Simulation.StepCount, 0);
    EXPECT_EQ(scene.Planets[1].PositionHistory.GetSize(), 1u);
    for (const CVector3& expected : firstRun) {
        scene.RunTick();
        EXPECT_EQ(scene.Planets[1].GetPosition(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Integrators, EveryIntegratorTest,
                         testing::Values(EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive),
                         [](const testing::TestParamInfo<EIntegrator>& info) { return Name(info.param); });

// After a merge or a bounce the integrator starts afresh from the planets
// the collision stage leaves, exactly as an engine given the planets of that
// step from the start would.
class RestartTest : public IntegratorTest, public testing::WithParamInterface<ECollisionType>
{
protected:
    bool AnyPairTouches() const
    {
        for (std::size_t i = 0; i < Planets.GetSize(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (PlanetsOverlap(Simulation, Planets[i], Planets[j]))
                    return true;
        return false;
    }
};

TEST_P(RestartTest, AfterACollisionStepsAsAFreshEngine)
{
    Settings.CollisionType = GetParam();
    Settings.CollisionsUseTrueRadii = true;
    CPlanetArray planets;
    planets.Add(MakePlanet("sun", 10, 0.3, CVector3(0, 5, 0)));
    planets.Add(MakePlanet("left", 0.1, 0.1, CVector3(-1, 0, 0), CVector3(1, 0.1, 0)));
    planets.Add(MakePlanet("right", 0.2, 0.1, CVector3(1, 0, 0), CVector3(-1, 0.1, 0)));
    Use(EIntegrator::Adaptive, planets);
    int steps = 0;
    while (!AnyPairTouches() && steps < 1000) {
        Simulation.Step(0.01);
        ++steps;
    }
    ASSERT_GT(steps, 10);
    ASSERT_LT(steps, 1000);

    CPlanetArray fresh = Planets;
    CSimulation freshEngine(Settings, fresh);
    freshEngine.TouchScale = Simulation.TouchScale;
    freshEngine.UpdateAccelerations();
    for (int step = 0; step < 20; ++step) {
        Simulation.Step(0.01);
        freshEngine.Step(0.01);
    }
    ASSERT_EQ(Names(Planets), Names(fresh));
    for (std::size_t i = 0; i < Planets.GetSize(); ++i) {
        EXPECT_EQ(Planets[i].GetPosition(), fresh[i].GetPosition()) << Planets[i].Name;
        EXPECT_EQ(Planets[i].Velocity, fresh[i].Velocity) << Planets[i].Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Collisions, RestartTest, testing::Values(ECollisionType::Inelastic, ECollisionType::Elastic),
                         [](const testing::TestParamInfo<ECollisionType>& info) {
                             return info.param == ECollisionType::Elastic ? "Bounce" : "Merge";
                         });

// A planet that passes through another's touch radius meets a force that
// jumps; the adaptive integrator takes its floor there, says so, and goes on.
TEST_F(IntegratorTest, AdaptiveReportsTheSubstepFloorAndGoesOn)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("big", 1, 0.5, CVector3()));
    planets.Add(MakePlanet("through", 0, 0, CVector3(-2, 0.1, 0), CVector3(4, 0, 0)));
    Use(EIntegrator::Adaptive, planets);
    Run(10, 0.1);
    EXPECT_EQ(Simulation.StepCount, 10);
    EXPECT_DOUBLE_EQ(Simulation.ElapsedTime, 1.0);
    EXPECT_GE(Simulation.FloorStepCount, 1);
    EXPECT_LE(Simulation.FloorStepCount, 2);
    EXPECT_GT(Planets[1].GetPosition().x, 1.0);

    Simulation.ResetCounters();
    Use(EIntegrator::Adaptive, KeplerScene(0.5));
    Run(10, 1.0);
    EXPECT_EQ(Simulation.FloorStepCount, 0);
}

// The nodes are the Gauss-Radau points of [0, 1]: 0 and the roots of
// P7 + P8 (Legendre polynomials) at 2h - 1; and the polynomial through the
// accelerations at them is reproduced exactly.
TEST(GaussRadau, NodesAreRadauPointsAndFitsAreExact)
{
    for (std::size_t n = 0; n < GaussRadau::Nodes.size(); ++n) {
        const double x = 2 * GaussRadau::Nodes[n] - 1;
        double previous = 1.0;
        double current = x;
        for (int k = 1; k < 8; ++k) {
            const double next = ((2 * k + 1) * x * current - k * previous) / (k + 1);
            previous = current;
            current = next;
        }
        EXPECT_NEAR(previous + current, 0.0, 1e-14) << "node " << n;
    }

    // a(tau) = 1 + 2 tau - tau^3 + 0.5 tau^7 along x.
    const GaussRadau::CCoefficients expected = {CVector3(2, 0, 0), CVector3(), CVector3(-1, 0, 0), CVector3(),
                                                CVector3(),        CVector3(), CVector3(0.5, 0, 0)};
    auto a = [](double t) { return CVector3(1 + 2 * t - t * t * t + 0.5 * std::pow(t, 7), 0, 0); };
    GaussRadau::CCoefficients g{};
    GaussRadau::CCoefficients b{};
    for (std::size_t node = 1; node < GaussRadau::Nodes.size(); ++node) {
        const CVector3 coefficient = GaussRadau::NewtonCoefficient(node, a(GaussRadau::Nodes[node]), a(0), g);
        GaussRadau::AddNewtonChange(node - 1, coefficient - g[node - 1], b);
        g[node - 1] = coefficient;
    }
    for (std::size_t j = 0; j < b.size(); ++j)
        EXPECT_VECTOR_NEAR(b[j], expected[j], 1e-11) << "b" << j; // divided differences cost some digits

    // Continued over a step twice as long, starting where this one ends.
    GaussRadau::CCoefficients next{};
    GaussRadau::ContinueCoefficients(b, 2.0, next);
    for (double tau : {0.25, 0.5, 1.0}) {
        CVector3 sum = a(1.0);
        for (std::size_t j = 0; j < next.size(); ++j)
            sum += std::pow(tau, static_cast<double>(j + 1)) * next[j];
        EXPECT_VECTOR_NEAR(sum, a(1.0 + 2.0 * tau), 1e-9) << "tau " << tau;
    }
}

} // namespace
