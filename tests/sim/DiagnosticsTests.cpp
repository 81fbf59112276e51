/*
 * Checks ComputeDiagnostics against hand-worked values: the potential under several force-law
 * exponents, kinetic energy, momenta and centre of mass, and the handling of locked,
 * negative-mass, touching and coinciding planets. A finite-difference test ties the potential to
 * ComputeAccelerations, and a long run checks conservation. Two small tests cover RelativeDrift
 * and the bounded CDiagnosticsHistory.
 */
#include "SimTestSupport.h"

#include "sim/Diagnostics.h"
#include "sim/DiagnosticsHistory.h"

#include <cmath>

namespace {

struct PotentialCase {
    double exponent;
    double expectedTwoBody;   // masses 2 and 3 at distance 2, G 1.5
    double expectedThreeBody; // masses 1, 2, 3 at distances 3, 4, 5, G 1.5
};

class PotentialTest : public SimulationTest, public testing::WithParamInterface<PotentialCase> {};

// Worked for exponent 2: −1.5·2·3/2 = −4.5, and the three-body sum is −1.5(1·2/3 + 1·3/4 + 2·3/5).
TEST_P(PotentialTest, MatchesTheHandWorkedSumOverPairs)
{
    Settings.G = 1.5;
    Settings.DistanceExponent = GetParam().exponent;
    Planets.Add(MakePlanet("a", 2, 0, CVector3()));
    Planets.Add(MakePlanet("b", 3, 0, CVector3(2, 0, 0)));
    EXPECT_NEAR(ComputeDiagnostics(Simulation).Potential, GetParam().expectedTwoBody, 1e-12);

    // The fixture is reused, so the planets are cleared before the three-body system is built.
    Planets.RemoveAll();
    Planets.Add(MakePlanet("a", 1, 0, CVector3(1, 1, 1)));
    Planets.Add(MakePlanet("b", 2, 0, CVector3(4, 1, 1)));
    Planets.Add(MakePlanet("c", 3, 0, CVector3(1, 5, 1)));
    EXPECT_NEAR(ComputeDiagnostics(Simulation).Potential, GetParam().expectedThreeBody, 1e-12);
}

// -G mi mj / ((p-1) r^(p-1)), and G mi mj ln r for p = 1.
INSTANTIATE_TEST_SUITE_P(
    ForceLaw, PotentialTest,
    testing::Values(PotentialCase{2, -4.5, -1.5 * (2.0 / 3 + 3.0 / 4 + 6.0 / 5)},
                    PotentialCase{3, -1.125, -0.75 * (2.0 / 9 + 3.0 / 16 + 6.0 / 25)},
                    PotentialCase{1, 9 * std::log(2.0), 1.5 * (2 * std::log(3.0) + 3 * std::log(4.0) + 6 * std::log(5.0))},
                    PotentialCase{0.5, 18 * std::sqrt(2.0),
                                  3 * (2 * std::sqrt(3.0) + 3 * std::sqrt(4.0) + 6 * std::sqrt(5.0))}));

TEST_F(SimulationTest, KineticMomentumAndCentreOfMassOfTwoPlanets)
{
    Planets.Add(MakePlanet("a", 2, 0, CVector3(), CVector3(0, 1, 0)));
    Planets.Add(MakePlanet("b", 3, 0, CVector3(2, 0, 0), CVector3(0, -1, 2)));
    // Momentum is (0,2,0) + (0,−3,6) = (0,−1,6). The centre of mass is 3·2/5 = 1.2 on x, and its
    // velocity is the momentum over the total mass 5.
    const CDiagnostics d = ComputeDiagnostics(Simulation);
    EXPECT_DOUBLE_EQ(d.Kinetic, 1 + 7.5);
    EXPECT_DOUBLE_EQ(d.Total, 8.5 - 3); // G 1: -2 x 3 / 2
    EXPECT_DOUBLE_EQ(d.TotalMass, 5);
    EXPECT_VECTOR_NEAR(d.Momentum, CVector3(0, -1, 6), 1e-15);
    EXPECT_VECTOR_NEAR(d.AngularMomentum, CVector3(0, -12, -6), 1e-15); // (2,0,0) x (0,-3,6)
    EXPECT_VECTOR_NEAR(d.CentreOfMass, CVector3(1.2, 0, 0), 1e-15);
    EXPECT_VECTOR_NEAR(d.CentreOfMassVelocity, CVector3(0, -0.2, 1.2), 1e-15);
}

// The locked planet's velocity (0,5,0) is ignored everywhere. Masses 2 and −2 sum to zero, so the
// centre of mass and its velocity come out NaN.
TEST_F(SimulationTest, LockedPlanetsCountAsAtRestAndMasslessSystemsHaveNoCentre)
{
    Planets.Add(MakePlanet("pinned", 2, 0, CVector3(1, 0, 0), CVector3(0, 5, 0)));
    Planets[0].Locked = true;
    Planets.Add(MakePlanet("anti", -2, 0, CVector3(3, 0, 0)));
    const CDiagnostics d = ComputeDiagnostics(Simulation);
    EXPECT_EQ(d.Kinetic, 0.0);
    EXPECT_EQ(d.Momentum, CVector3());
    EXPECT_EQ(d.AngularMomentum, CVector3());
    EXPECT_EQ(d.TotalMass, 0.0);
    EXPECT_TRUE(std::isnan(d.CentreOfMass.x));
    EXPECT_TRUE(std::isnan(d.CentreOfMassVelocity.y));
    EXPECT_DOUBLE_EQ(d.Potential, 2.0); // -G (2)(-2) / 2: opposite masses repel
}

TEST_F(SimulationTest, PairsThatTouchOrCoincideAddNoPotential)
{
    // Distances 3 (a-b), 4 (a-c), 5 (b-c); a and b touch with radii 2 + 2.
    Planets.Add(MakePlanet("a", 1, 2, CVector3()));
    // The radii 2 + 2 exceed the distance of 3, so a and b touch. "On c" sits exactly on c at
    // distance 0.
    Planets.Add(MakePlanet("b", 2, 2, CVector3(3, 0, 0)));
    Planets.Add(MakePlanet("c", 3, 0, CVector3(0, 4, 0)));
    Planets.Add(MakePlanet("on c", 7, 0, CVector3(0, 4, 0)));
    const double apart = -(3.0 / 4 + 7.0 / 4 + 6.0 / 5 + 14.0 / 5); // every pair but a-b and c-"on c"
    EXPECT_NEAR(ComputeDiagnostics(Simulation).Potential, apart, 1e-12);

    // The touch test is the engine's: halving the drawn radii parts a and b,
    // unless the touch test looks at the true radii.
    Drawing.RadiiScalingFactor = 0.5;
    // The new drawing scale reaches the engine only through this call. Settings changes, as on the
    // next lines, take effect without one.
    PassDrawingToEngine();
    EXPECT_NEAR(ComputeDiagnostics(Simulation).Potential, apart - 2.0 / 3, 1e-12);
    Settings.CollisionsUseTrueRadii = true;
    EXPECT_NEAR(ComputeDiagnostics(Simulation).Potential, apart, 1e-12);
}

// The potential must be the one whose gradient the engine's forces are:
// -dU/dx_i = m_i a_i, for every law, with touching pairs left out of both.
TEST_F(SimulationTest, ForcesAreMinusTheGradientOfThePotential)
{
    Planets.Add(MakePlanet("a", 1.5, 0.5, CVector3(0.1, 0.2, -0.3)));
    Planets.Add(MakePlanet("b", 0.7, 0.5, CVector3(0.9, 0.1, 0.2)));
    Planets.Add(MakePlanet("c", 2.2, 0, CVector3(-1.1, 1.7, 0.4)));
    Planets.Add(MakePlanet("d", 0.3, 0, CVector3(2.5, -0.8, 1.9)));
    Settings.G = 1.3;
    for (double exponent : {0.5, 1.0, 2.0, 3.5}) {
        Settings.DistanceExponent = exponent;
        const std::vector<CVector3> acc = ComputeAccelerations(Simulation);
        for (std::size_t i = 0; i < Planets.GetSize(); ++i) {
            CVector3 gradient;
            // A pointer to member picks each axis in turn. The position is shifted by ±1e-6 and
            // restored before the next axis, so every difference starts from the same system.
            for (double CVector3::*axis : {&CVector3::x, &CVector3::y, &CVector3::z}) {
                const double h = 1e-6;
                CVector3 p = Planets[i].GetPosition();
                CVector3 shifted = p;
                shifted.*axis = p.*axis + h;
                Planets[i].SetPosition(shifted);
                const double up = ComputeDiagnostics(Simulation).Potential;
                shifted.*axis = p.*axis - h;
                Planets[i].SetPosition(shifted);
                const double down = ComputeDiagnostics(Simulation).Potential;
                Planets[i].SetPosition(p);
                gradient.*axis = (up - down) / (2 * h);
            }
            SCOPED_TRACE(testing::Message() << "exponent " << exponent << ", planet " << i);
            EXPECT_VECTOR_NEAR(-1.0 * gradient, Planets[i].Mass * acc[i], 1e-6);
        }
    }
}

// Semi-implicit Euler keeps momentum and angular momentum (central pair
// forces) up to rounding, and the energy close to its start.
TEST_F(SimulationTest, ARunKeepsMomentumAngularMomentumAndEnergy)
{
    Planets.Add(MakePlanet("sun", 1, 0, CVector3(), CVector3(0, -0.01, 0)));
    Planets.Add(MakePlanet("p1", 0.01, 0, CVector3(1, 0, 0), CVector3(0, 0.8, 0.1)));
    Planets.Add(MakePlanet("p2", 0.003, 0, CVector3(-2, 0.5, 0), CVector3(0.1, -0.5, 0)));
    for (double exponent : {1.0, 2.0, 2.5}) {
        Settings.DistanceExponent = exponent;
        // Saved so that each exponent starts from the same planets; the copy is restored at the
        // end of the loop.
        CPlanetArray start = Planets;
        const CDiagnostics before = ComputeDiagnostics(Simulation);
        // 5000 steps of 0.001 make 5 time units, long enough for the potential to change by more
        // than 1e-3.
        for (int i = 0; i < 5000; ++i)
            Simulation.Step(0.001);
        const CDiagnostics after = ComputeDiagnostics(Simulation);
        SCOPED_TRACE(testing::Message() << "exponent " << exponent);
        EXPECT_VECTOR_NEAR(after.Momentum, before.Momentum, 1e-15);
        EXPECT_VECTOR_NEAR(after.AngularMomentum, before.AngularMomentum, 1e-14);
        // Kinetic and potential energy trade places while the total stays:
        // a potential that did not belong to the force law would not.
        EXPECT_GT(std::abs(after.Potential - before.Potential), 1e-3);
        EXPECT_LT(std::abs(after.Total - before.Total), 1e-2 * std::abs(after.Potential - before.Potential));
        Planets = start;
    }
}

// The change is divided by the size of the second argument: (−1.9 + 2.0)/2 = 0.05, (2.2 − 2.0)/2 =
// 0.1, and a zero start gives NaN.
TEST(RelativeDrift, IsTheChangeOverTheSizeOfTheStartEnergy)
{
    EXPECT_NEAR(RelativeDrift(-1.9, -2.0), 0.05, 1e-15);
    EXPECT_NEAR(RelativeDrift(2.2, 2.0), 0.1, 1e-15);
    EXPECT_TRUE(std::isnan(RelativeDrift(1.0, 0.0)));
}

// With capacity 8, the record never holds 8 or more after any offer. After 20 steps it keeps every
// fourth step, starting at 0. Clear empties it so the next sample offered is kept.
TEST(DiagnosticsHistory, KeepsAnEvenlySpacedBoundedRecordOfTheWholeRun)
{
    CDiagnosticsHistory history(8);
    for (int step = 0; step < 20; ++step) {
        CDiagnosticsSample sample;
        sample.Step = step;
        history.Offer(sample);
        EXPECT_LT(history.Samples().size(), 8u);
    }
    std::vector<int> steps;
    for (const CDiagnosticsSample& sample : history.Samples())
        steps.push_back(sample.Step);
    EXPECT_EQ(steps, (std::vector<int>{0, 4, 8, 12, 16}));

    history.Clear();
    CDiagnosticsSample fresh;
    fresh.Step = 99;
    history.Offer(fresh);
    ASSERT_EQ(history.Samples().size(), 1u);
    EXPECT_EQ(history.Samples()[0].Step, 99);
}

} // namespace
