/*
 * Checks the shown scene's start state and its scale fitting. CommitPlanets copies the working
 * Planets into StartPlanets. RestoreStartState copies them back and zeroes the step count and
 * elapsed time. FitSystemScale sets SolarSystemScale from the planet farthest from the origin, and
 * the parameterized cases give positions together with the scale expected afterwards.
 */
#include "SimTestSupport.h"

#include "doc/ShownScene.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// A commit copies the planets whole: later changes of the working planets
// leave the start state as it was.
TEST(ShownScene, CommitTakesADeepCopyAndRestoreReturnsToIt)
{
    CShownScene scene;
    scene.Planets.Add(MakePlanet("sun", 1, 0, CVector3()));
    scene.Planets.Add(MakePlanet("earth", -8, 0, CVector3(1, 0, 0), CVector3(0, 1, 0)));
    // Non-zero counters, so the test can see that the commit keeps them and the restore clears
    // them.
    scene.StepCount = 4;
    scene.ElapsedTime = 0.04;
    scene.CommitPlanets();
    EXPECT_EQ(scene.StepCount, 4); // untouched
    // MaxAbsMass is the largest magnitude among the masses, 8 from the planet given -8, and the
    // committed copy carries the same value.
    EXPECT_EQ(scene.Planets.MaxAbsMass, 8.0);
    EXPECT_EQ(scene.StartPlanets.MaxAbsMass, 8.0);

    scene.Planets[1].PositionHistory.Add(CVector3(9, 9, 9));
    scene.Planets[1].Name = "renamed";
    // Changes to the working planet's history and name do not reach the start state, which still
    // has one history point and the old name.
    EXPECT_EQ(scene.StartPlanets[1].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(scene.StartPlanets[1].Name, "earth");

    scene.RestoreStartState();
    // Restoring zeroes StepCount and ElapsedTime even though committing left them alone.
    EXPECT_EQ(scene.StepCount, 0);
    EXPECT_EQ(scene.ElapsedTime, 0.0);
    EXPECT_EQ(scene.Planets[1].Name, "earth");
    // The position is back at (1,0,0) despite the (9,9,9) added to the working copy.
    EXPECT_EQ(scene.Planets[1].GetPosition(), CVector3(1, 0, 0));
}

// One fitting case: a name that becomes the test's name, the planets' positions, and the scale
// expected afterwards.
struct FitCase {
    const char* name;
    std::vector<CVector3> positions;
    double expectedScale; // the scale starts at 3
};

class FitSystemScaleTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitSystemScaleTest, PutsTheFarthestPlanetFiveUnitsOut)
{
    CShownScene scene;
    scene.DrawingSettings.SolarSystemScale = 3.0;
    // The user factor of 7 must come through the fit unchanged.
    scene.DrawingSettings.SolarSystemUserFactor = 7.0;
    for (const CVector3& position : GetParam().positions)
        scene.Planets.Add(MakePlanet("p", 1, 0, position));
    scene.FitSystemScale();
    // The fit sets the scale to 5 divided by the farthest distance, regardless of the old value.
    // (3,4,0) is 5 out and gives 1.0. In FarthestWins, (0,-10,0) at 10 beats (2,2,2) at about 3.46
    // and gives 0.5.
    EXPECT_DOUBLE_EQ(scene.DrawingSettings.SolarSystemScale, GetParam().expectedScale);
    EXPECT_EQ(scene.DrawingSettings.SolarSystemUserFactor, 7.0);
}

// Infinite and NaN coordinates, for the cases with unusable positions.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// No planets, planets all at the origin, or a planet within 1e-14 of it all leave the scale at 3.
// In NonFiniteIgnored only (0,0,2) counts, giving 5/2 = 2.5. A scene whose only position is
// infinite also leaves 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitSystemScaleTest,
    testing::Values(FitCase{"OnePlanet", {CVector3(3, 4, 0)}, 1.0}, FitCase{"NoPlanets", {}, 3.0},
                    FitCase{"AllAtTheOrigin", {CVector3(), CVector3()}, 3.0},
                    FitCase{"FarthestWins", {CVector3(1, 0, 0), CVector3(0, -10, 0), CVector3(2, 2, 2)}, 0.5},
                    FitCase{"WithinTolerance", {CVector3(1e-14, 0, 0)}, 3.0},
                    // Unusable positions are left out rather than shrinking the scene to nothing.
                    FitCase{"NonFiniteIgnored", {CVector3(Inf, 0, 0), CVector3(NaN, 0, 0), CVector3(0, 0, 2)}, 2.5},
                    FitCase{"OnlyNonFinite", {CVector3(0, Inf, 0)}, 3.0}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace
