// A snapshot brings the user interface's planets on as the steps moved the
// engine's: positions in planet order, merges between them, and steps no
// trail keeps skipped.
#include "SimTestSupport.h"

#include "run/SceneSnapshot.h"

namespace {

CPlanet Planet(const char* name, double x, bool locked = false)
{
    CPlanet planet = MakePlanet(name, 1, 0.1, CVector3(x, 0, 0));
    planet.Locked = locked;
    return planet;
}

// Planets a, b, c and the locked d. Step 0 is skipped; at step 1 a and b
// merge into m before the positions; step 2 moves c and m.
class SnapshotApplyTest : public testing::Test
{
protected:
    CPlanetArray Planets;
    CSceneSnapshot Snapshot;

    void SetUp() override
    {
        for (const CPlanet& planet : {Planet("a", 1), Planet("b", 2), Planet("c", 3), Planet("d", 4, true)})
            Planets.Add(planet);
        Snapshot.Steps = 3;
        Snapshot.SkippedSteps = 1;
        Snapshot.Merges.push_back({1, 0, 1, Planet("m", 1.5)});
        // Step 1: c, then the merged planet at the end (d is locked).
        Snapshot.NewPositions = {CVector3(3.1, 0, 0), CVector3(1.6, 0, 0),
                                 // Step 2.
                                 CVector3(3.2, 0, 0), CVector3(1.7, 0, 0)};
        Snapshot.Motions = {{CVector3(0, 1, 0), CVector3(0, 0, 1)},
                            {CVector3(), CVector3()},
                            {CVector3(0, 2, 0), CVector3(0, 0, 2)}};
    }
};

TEST_F(SnapshotApplyTest, MergesAndPositionsInTheOrderOfTheSteps)
{
    Snapshot.ApplyTo(Planets, 10);
    ASSERT_EQ(Planets.GetSize(), 3u);
    EXPECT_EQ(Planets[0].Name, "c");
    EXPECT_EQ(Planets[1].Name, "d");
    EXPECT_EQ(Planets[2].Name, "m");

    // c: its start position and step 0 skipped, then steps 1 and 2.
    const CVector3Array& c = Planets[0].PositionHistory;
    ASSERT_EQ(c.GetSize(), 2u);
    EXPECT_EQ(c.GetFirstIndex(), 2u);
    EXPECT_EQ(c[0], CVector3(3.1, 0, 0));
    EXPECT_EQ(c.Last(), CVector3(3.2, 0, 0));
    // The locked planet stays where it was.
    EXPECT_EQ(Planets[1].PositionHistory.GetSize(), 1u);
    EXPECT_EQ(Planets[1].GetPosition(), CVector3(4, 0, 0));
    // m: where the merge put it, then its steps.
    const CVector3Array& m = Planets[2].PositionHistory;
    ASSERT_EQ(m.GetSize(), 3u);
    EXPECT_EQ(m[0], CVector3(1.5, 0, 0));
    EXPECT_EQ(m.Last(), CVector3(1.7, 0, 0));

    EXPECT_EQ(Planets[0].Velocity, CVector3(0, 1, 0));
    EXPECT_EQ(Planets[2].Acceleration, CVector3(0, 0, 2));
}

// A merge inside the skipped steps, and points kept that drop the oldest.
TEST_F(SnapshotApplyTest, SkippedStepsStillCountTheirMergesAndPoints)
{
    Snapshot.SkippedSteps = 2;
    Snapshot.NewPositions = {CVector3(3.2, 0, 0), CVector3(1.7, 0, 0)};
    Snapshot.ApplyTo(Planets, 1);
    ASSERT_EQ(Planets.GetSize(), 3u);
    const CVector3Array& c = Planets[0].PositionHistory;
    EXPECT_EQ(c.GetFirstIndex() + c.GetSize(), 4u);
    EXPECT_EQ(c.Last(), CVector3(3.2, 0, 0));
    const CVector3Array& m = Planets[2].PositionHistory;
    EXPECT_EQ(m.GetFirstIndex() + m.GetSize(), 3u);
    EXPECT_EQ(m.Last(), CVector3(1.7, 0, 0));
}

} // namespace
