/*
 * Tests ComputeCameraPose, which turns the view's look-at and look-from options, the planets and
 * the mouse offset into an eye and a target in drawing coordinates. It also tests FollowedPlanet,
 * which names the planet the camera moves with, if any. The fixture's distance scale is 2, so P0
 * and P1 are the planets' drawn positions. ComputeCameraPose writes corrected planet indices back
 * into the view, so the index tests read View after each call.
 */
#include "GeometryTestSupport.h"
#include "render/geometry/CameraPose.h"

#include <cstdint>
#include <string>

namespace {

// Two planets, drawn at twice their simulation positions; planet 1 moves
// along (0, 3, 4).
class CameraPoseTest : public ::testing::Test
{
protected:
    CPlanetArray Planets;
    CDrawingSettings Drawing;
    CViewSettings View;
    // The mouse-controlled offset; depending on look-from it is the eye itself or is added to a
    // planet.
    const CVector3 Offset{0.0, 1.0, 2.0};

    const CVector3 P0{2.0, 4.0, 6.0};
    const CVector3 P1{8.0, 10.0, 12.0};
    // Ten units beyond P1 along planet 1's direction of motion, where the look-ahead target is
    // expected.
    const CVector3 AheadOfP1 = P1 + 10.0 * CVector3(0.0, 0.6, 0.8);

    CameraPoseTest()
    {
        Drawing.SolarSystemScale = 2.0;
        Planets.Add(PlanetAt({1.0, 2.0, 3.0}));
        CPlanet moving = PlanetAt({4.0, 5.0, 6.0});
        moving.Velocity = CVector3(0.0, 3.0, 4.0);
        Planets.Add(moving);
    }

    // View belongs to the fixture, so any indices corrected by ComputeCameraPose stay in it for
    // the test to read.
    CCameraPose Pose(std::int32_t lookAt, std::int32_t lookFrom, std::int32_t atPlanet, std::int32_t fromPlanet)
    {
        View.LookAtOption = lookAt;
        View.LookFromOption = lookFrom;
        View.LookAtPlanet = atPlanet;
        View.LookFromPlanet = fromPlanet;
        return ComputeCameraPose(View, Planets, Drawing, Offset);
    }
};

TEST_F(CameraPoseTest, EveryLookAtAndLookFromCombination)
{
    const CVector3 origin;
    const CVector3 mirroredOffset(0.0, 1.0, -2.0);
    struct Case {
        std::string Name;
        std::int32_t LookAt, LookFrom, AtPlanet, FromPlanet;
        CVector3 Eye, Target;
    };
    // Look-from 1 puts the eye at Offset, or at a planet plus Offset when orbiting that planet.
    // Look-from 2 puts the eye on the planet. Look-from 0 and unknown options put the eye at the
    // origin. A mouse-controlled target seen from a planet is the eye plus the offset with z
    // negated.
    const Case cases[] = {
        {"origin from mouse", 0, 1, -1, -1, Offset, origin},
        {"origin from planet", 0, 2, -1, 1, P1, origin},
        {"mouse from mouse", 1, 1, -1, -1, Offset, origin},
        {"mouse from planet: z mirrored", 1, 2, -1, 1, P1, P1 + mirroredOffset},
        {"planet from mouse orbits it", 2, 1, 0, -1, P0 + Offset, P0},
        {"planet from another planet", 2, 2, 0, 1, P1, P0},
        {"planet from itself looks ahead", 2, 2, 1, 1, P1, AheadOfP1},
        {"direction of motion from mouse", 3, 1, -1, -1, Offset, origin},
        {"direction of motion from planet", 3, 2, -1, 1, P1, AheadOfP1},
        {"origin from option 0", 0, 0, -1, -1, origin, origin},
        {"mouse from option 0", 1, 0, -1, -1, origin, mirroredOffset},
        {"planet from option 0", 2, 0, 0, -1, origin, P0},
        {"direction of motion from option 0", 3, 0, -1, -1, origin, origin},
        {"unknown look-at acts as origin", 7, 1, -1, -1, Offset, origin},
        {"unknown look-from puts the eye at the origin", 2, 5, 1, -1, origin, P1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CCameraPose pose = Pose(c.LookAt, c.LookFrom, c.AtPlanet, c.FromPlanet);
        ExpectNearVector(c.Eye, pose.Eye);
        ExpectNearVector(c.Target, pose.Target);
    }
}

// The default view puts the eye at its stored ViewPosition and looks at the origin.
TEST_F(CameraPoseTest, DefaultsLookFromTheStoredViewPositionAtTheOrigin)
{
    CViewSettings defaults;
    const CCameraPose pose = ComputeCameraPose(defaults, Planets, Drawing, defaults.ViewPosition);
    ExpectNearVector({15.0, 15.0, 15.0}, pose.Eye);
    ExpectNearVector({}, pose.Target);
}

// Zero velocity gives no direction of motion, so the target falls on the planet itself.
TEST_F(CameraPoseTest, PlanetAtRestLooksAtItsOwnPosition)
{
    Planets[1].Velocity = CVector3();
    const CCameraPose pose = Pose(3, 2, -1, 1);
    ExpectNearVector(P1, pose.Target);
}

// Every index outside 0 to size - 1, the smallest int included, is replaced by 0. When the options
// use planets, the 0 is written back to View.
TEST_F(CameraPoseTest, InvalidPlanetIndicesAreCorrectedToZeroAndStored)
{
    Planets.Add(PlanetAt({0.0, 0.0, 9.0}));
    struct Case {
        std::string Name;
        std::int32_t AtPlanet, FromPlanet;
    };
    const Case cases[] = {
        {"none", -1, -1},
        {"one past the last", 3, 3},
        {"far past the last", 1000, 1000},
        {"other negative", -7, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CCameraPose pose = Pose(2, 2, c.AtPlanet, c.FromPlanet);
        EXPECT_EQ(0, View.LookAtPlanet);
        EXPECT_EQ(0, View.LookFromPlanet);
        ExpectNearVector(P0, pose.Eye);
    }
}

TEST_F(CameraPoseTest, ValidIndicesAndIndicesOfUnusedOptionsAreKept)
{
    Pose(2, 2, 1, 0);
    EXPECT_EQ(1, View.LookAtPlanet);
    EXPECT_EQ(0, View.LookFromPlanet);

    // Options 0 and 1 use no planet, so even -1 and 99 are left as they are.
    Pose(0, 1, -1, 99);
    EXPECT_EQ(-1, View.LookAtPlanet);
    EXPECT_EQ(99, View.LookFromPlanet);
}

TEST_F(CameraPoseTest, OnePlanetServesEveryPlanetOption)
{
    Planets.RemoveAt(1);
    // With one planet, index 5 is corrected to 0, so the eye and the target both use planet 0.
    const CCameraPose pose = Pose(2, 2, 5, -1);
    ExpectNearVector(P0, pose.Eye);
    ExpectNearVector(P0, pose.Target); // planet 0 at rest: looks ahead by nothing
}

// With no planets, every planet position counts as the origin, so orbiting one from the mouse puts
// the eye at Offset.
TEST_F(CameraPoseTest, MissingPlanetsStandAtTheOrigin)
{
    Planets.RemoveAll();
    const CVector3 origin;
    struct Case {
        std::string Name;
        std::int32_t LookAt, LookFrom;
        CVector3 Eye, Target;
    };
    const Case cases[] = {
        {"planet from mouse", 2, 1, Offset, origin},
        {"planet from planet", 2, 2, origin, origin},
        {"origin from planet", 0, 2, origin, origin},
        {"mouse from planet", 1, 2, origin, CVector3(0.0, 1.0, -2.0)},
        {"direction of motion from planet", 3, 2, origin, origin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CCameraPose pose = Pose(c.LookAt, c.LookFrom, 4, -1);
        ExpectNearVector(c.Eye, pose.Eye);
        ExpectNearVector(c.Target, pose.Target);
    }
}

} // namespace

namespace {

// The planet whose motion the picture leaves out: the one looked at, or the
// eye's planet when the target goes with the eye.
TEST(FollowedPlanet, ThePlanetTheCameraMovesWith)
{
    struct Case {
        const char* Name;
        std::int32_t LookAt, LookFrom, AtPlanet, FromPlanet;
        std::optional<std::size_t> Followed;
    };
    // All cases use two planets; an index past the last is corrected to 0, as ComputeCameraPose
    // does.
    const Case cases[] = {
        {"looking at the origin", LookAtOrigin, LookFromMouseControlled, 1, 1, std::nullopt},
        {"looking at a planet", LookAtPlanetOption, LookFromMouseControlled, 1, 0, 1},
        {"looking at a planet from another", LookAtPlanetOption, LookFromPlanetOption, 1, 0, 1},
        {"looking on from a planet", LookAtMouseControlled, LookFromPlanetOption, 0, 1, 1},
        {"looking ahead from a planet", LookAtDirectionOfMotion, LookFromPlanetOption, 0, 1, 1},
        {"looking at the origin from a planet", LookAtOrigin, LookFromPlanetOption, 0, 1, std::nullopt},
        {"a planet index past the last", LookAtPlanetOption, LookFromMouseControlled, 7, 0, 0},
    };
    for (const Case& c : cases) {
        CViewSettings view;
        view.LookAtOption = c.LookAt;
        view.LookFromOption = c.LookFrom;
        view.LookAtPlanet = c.AtPlanet;
        view.LookFromPlanet = c.FromPlanet;
        EXPECT_EQ(c.Followed, FollowedPlanet(view, 2)) << c.Name;
        // With no planets, no planet is followed, whatever the options.
        EXPECT_EQ(std::nullopt, FollowedPlanet(view, 0)) << c.Name;
    }
}

} // namespace
