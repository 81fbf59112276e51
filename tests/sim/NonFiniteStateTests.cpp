// Overflowing numbers stop the run at the step that produced them, and the
// engine says which planet and which of its numbers.
#include "SimTestSupport.h"
#include "sim/NonFiniteState.h"

#include <limits>
#include <optional>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Huge = std::numeric_limits<double>::max();

struct CStateCase {
    const char* Name;
    void (*Spoil)(CPlanetArray& planets);
    std::optional<CNonFiniteState> Expected;
};

const CStateCase StateCases[] = {
    // Finite numbers of any size are no fault, even where their sum overflows.
    {"huge but finite",
     [](CPlanetArray& p) {
         for (CPlanet& planet : p) {
             planet.SetPosition(CVector3(Huge, Huge, -Huge));
             planet.Velocity = CVector3(Huge, 0, Huge);
             planet.Acceleration = CVector3(-Huge, Huge, Huge);
         }
     },
     std::nullopt},
    {"NaN position", [](CPlanetArray& p) { p[1].SetPosition(CVector3(0, NaN, 0)); },
     CNonFiniteState{1, "Secondary", ENonFiniteQuantity::Position, 63}},
    {"infinite velocity", [](CPlanetArray& p) { p[2].Velocity = CVector3(0, 0, -Inf); },
     CNonFiniteState{2, "Tatooine", ENonFiniteQuantity::Velocity, 63}},
    {"infinite acceleration", [](CPlanetArray& p) { p[0].Acceleration = CVector3(Inf, 0, 0); },
     CNonFiniteState{0, "Primary", ENonFiniteQuantity::Acceleration, 63}},
    // The first planet in the list; within it, the position first.
    {"several",
     [](CPlanetArray& p) {
         p[2].SetPosition(CVector3(NaN, 0, 0));
         p[1].Acceleration = CVector3(NaN, 0, 0);
         p[1].Velocity = CVector3(0, Inf, 0);
     },
     CNonFiniteState{1, "Secondary", ENonFiniteQuantity::Velocity, 63}},
};

TEST(NonFiniteState, FindsTheFirstPlanetAndQuantity)
{
    for (const CStateCase& c : StateCases) {
        CPlanetArray planets;
        for (const char* name : {"Primary", "Secondary", "Tatooine"})
            planets.Add(MakePlanet(name, 1, 0.1, CVector3(1, 2, 3), CVector3(-1, 0, 1)));
        c.Spoil(planets);
        EXPECT_EQ(FindNonFiniteState(planets, 63), c.Expected) << c.Name;
    }
}

TEST(NonFiniteState, MessageNamesStepPlanetAndQuantity)
{
    EXPECT_EQ(NonFiniteMessage({1, "Secondary", ENonFiniteQuantity::Position, 63}),
              "The simulation stopped at step 63: Secondary's position is no longer a finite number.");
    EXPECT_EQ(NonFiniteMessage({0, "Sun", ENonFiniteQuantity::Acceleration, 1}),
              "The simulation stopped at step 1: Sun's acceleration is no longer a finite number.");
}

// A planet drifting off towards the largest double: without forces its
// position grows by 1e306 a step and overflows in the tenth.
TEST_F(SimulationTest, StopsAtTheStepThatOverflowsAndStepsNoFurther)
{
    Settings.G = 0.0;
    Planets.Add(MakePlanet("Anchor", 1, 0.1, CVector3()));
    Planets.Add(MakePlanet("Runaway", 1, 0.1, CVector3(1.7e308, 0, 0), CVector3(1e306, 0, 0)));
    Simulation.UpdateAccelerations();
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(Simulation.Step(1.0));
    EXPECT_FALSE(Simulation.NonFinite);
    EXPECT_TRUE(Simulation.Step(1.0));
    ASSERT_TRUE(Simulation.NonFinite);
    EXPECT_EQ(*Simulation.NonFinite, (CNonFiniteState{1, "Runaway", ENonFiniteQuantity::Position, 10}));

    const CVector3 stoppedAt = Planets[0].GetPosition();
    EXPECT_FALSE(Simulation.Step(1.0));
    EXPECT_EQ(Simulation.StepCount, 10);
    EXPECT_EQ(Planets[0].GetPosition(), stoppedAt);
}

// The scene: a G and two masses at the top of the double range.
TEST_F(SimulationTest, HugeGravityStopsInsteadOfSpreadingNaN)
{
    Settings.G = 1e308;
    Planets.Add(MakePlanet("Primary", 1e308, 0.005, CVector3(-0.44, 0, 0), CVector3(0, -3.7, 0)));
    Planets.Add(MakePlanet("Secondary", 1e308, 0.004, CVector3(0.56, 0, 0), CVector3(0, 4.7, 0)));
    Simulation.UpdateAccelerations();
    for (int i = 0; i < 100 && !Simulation.NonFinite; ++i)
        Simulation.Step(0.002);
    ASSERT_TRUE(Simulation.NonFinite);
    EXPECT_EQ(Simulation.NonFinite->StepCount, Simulation.StepCount);
    EXPECT_LT(Simulation.StepCount, 100);
}

} // namespace
