/*
 * Checks two kinds of reset on the settings records. The first is CreateDefaultSolarPlanes, which
 * replaces whatever planes an environment holds with three fixed ones. The second is Reset on the
 * environment, view and fun settings, each of which is expected to return every field the test
 * first changed to its default.
 */
#include "doc/EnvironmentSettings.h"
#include "doc/ViewSettings.h"

#include <gtest/gtest.h>

namespace {

// Checks the values the three default planes share. Normal and Display differ from plane to plane,
// so the caller checks those.
void ExpectDefaultPlaneApartFromNormalAndDisplay(const CSolarPlane& plane)
{
    EXPECT_EQ(plane.Size, 10.0);
    EXPECT_EQ(plane.Resolution, 48.0);
    EXPECT_FALSE(plane.Warp);
    EXPECT_TRUE(plane.WarpOutOfPlane);
    EXPECT_FALSE(plane.Spline);
    EXPECT_TRUE(plane.Disk);
    EXPECT_EQ(plane.WarpScaling, 0.0);
    EXPECT_EQ(plane.WarpScalingFactor, 1.0);
    EXPECT_EQ(plane.WarpLocalization, 2.0);
}

TEST(CreateDefaultSolarPlanes, ReplacesAnyPlanesWithTheThreeDefaults)
{
    CEnvironmentSettings environment;
    CSolarPlane odd;
    odd.Size = 99.0;
    odd.Display = true;
    // Five planes with a non-default size and Display on, so any leftover plane would show in
    // either the count or the values.
    environment.SolarPlanes.assign(5, odd);

    environment.CreateDefaultSolarPlanes();

    // ASSERT rather than EXPECT, because the loop below indexes planes 0 to 2.
    ASSERT_EQ(environment.SolarPlanes.size(), 3u);
    // The normals go z, then y, then x.
    const CVector3 normals[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(environment.SolarPlanes[i].Normal, normals[i]);
        // Only the first plane, the one with normal (0,0,1), is displayed.
        EXPECT_EQ(environment.SolarPlanes[i].Display, i == 0);
        ExpectDefaultPlaneApartFromNormalAndDisplay(environment.SolarPlanes[i]);
    }
}

TEST(SettingsRecordReset, RestoresEveryDefault)
{
    CEnvironmentSettings environment;
    environment.StarsDisplay = false;
    environment.StarsNumber = 1;
    environment.StarDistribution = StarsRandom;
    environment.AxesDisplay = false;
    environment.AxesLabelsDisplay = false;
    environment.ReverseBackground = true;
    environment.FieldVisualizationType = 3;
    // The planes are created first, so the check after Reset shows that Reset removes them.
    environment.CreateDefaultSolarPlanes();
    environment.Reset();
    EXPECT_TRUE(environment.StarsDisplay);
    EXPECT_EQ(environment.StarsNumber, 6000);
    EXPECT_EQ(environment.StarDistribution, StarsGalaxy);
    EXPECT_TRUE(environment.AxesDisplay);
    EXPECT_TRUE(environment.AxesLabelsDisplay);
    EXPECT_FALSE(environment.ReverseBackground);
    EXPECT_EQ(environment.FieldVisualizationType, 0);
    // Reset empties SolarPlanes instead of recreating the three defaults. Code that wants planes
    // after a Reset has to call CreateDefaultSolarPlanes again.
    EXPECT_TRUE(environment.SolarPlanes.empty());

    CViewSettings view;
    view.LookAtOption = LookAtDirectionOfMotion;
    view.LookFromOption = LookFromPlanetOption;
    view.LookAtPlanet = 3;
    view.LookFromPlanet = 4;
    view.ViewPosition = CVector3(1, 2, 3);
    view.Reset();
    EXPECT_EQ(view.LookAtOption, LookAtOrigin);
    EXPECT_EQ(view.LookFromOption, LookFromMouseControlled);
    // Both planet indices go back to -1.
    EXPECT_EQ(view.LookAtPlanet, -1);
    EXPECT_EQ(view.LookFromPlanet, -1);
    EXPECT_EQ(view.ViewPosition, CVector3(15, 15, 15));

    CFunSettings fun;
    fun.FieldOfView = 10.0f;
    fun.Reset();
    EXPECT_EQ(fun.FieldOfView, 60.0f);
}

} // namespace
