/*
 * Tests the tracker of unsaved scene edits. CSceneChanges is given the saved state through
 * MarkSaved. Record then receives each new state, tells whether it makes a new step, and hands
 * back the state it replaced. Restore goes back to an earlier state, and IsModified tells whether
 * the recorded state differs from the saved one. A parameterised suite applies one small edit per
 * case. Further tests check that moving the camera is no edit and that ForgetSaved keeps the scene
 * modified until the next MarkSaved. The last test checks that CShownScene's RestoreState and
 * CaptureState round-trip everything but the camera.
 */
#include "doc/ShownScene.h"
#include "doc/SceneChanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Builds the baseline that every edit starts from: one planet of mass 1 at (1,2,3), which the
// edits reach as Planets[0], plus the default solar planes. The SolarPlaneShown case writes
// SolarPlanes[2], so it relies on the defaults giving at least three planes.
CSceneState SceneWithOnePlanet()
{
    CSceneState scene;
    scene.EnvironmentSettings.CreateDefaultSolarPlanes();
    CPlanet planet;
    planet.Mass = 1.0;
    planet.SetPosition(CVector3(1.0, 2.0, 3.0));
    scene.Planets.Add(planet);
    return scene;
}

// One named edit: Name becomes the test instance's name, and Apply changes a copy of the saved
// scene in place.
struct CEdit {
    const char* Name;
    std::function<void(CSceneState&)> Apply;
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const CEdit& edit, std::ostream* out)
{
    *out << edit.Name;
}

class SceneChangesEdit : public ::testing::TestWithParam<CEdit>
{
};

// Every edit a save would keep counts, down to the last bit of a double;
// undoing it (restoring the state before) makes the scene clean again.
TEST_P(SceneChangesEdit, CountsAndRestoresToClean)
{
    const CSceneState saved = SceneWithOnePlanet();
    CSceneChanges changes;
    changes.MarkSaved(saved);

    CSceneState edited = saved;
    GetParam().Apply(edited);
    CSceneState before;
    // The edit is the first step, so the state Record hands back must equal the saved scene.
    ASSERT_TRUE(changes.Record(edited, before));
    EXPECT_EQ(FormatScene(before), FormatScene(saved));
    EXPECT_TRUE(changes.IsModified());
    // Reported again without a further edit: no second step.
    EXPECT_FALSE(changes.Record(edited, before));

    // Restoring the pre-edit state must make the recorded state format exactly like the saved one
    // again.
    changes.Restore(before);
    EXPECT_FALSE(changes.IsModified());
    EXPECT_EQ(FormatScene(changes.Recorded()), FormatScene(saved));
}

// Each case changes one value that a save keeps. nextafter moves a value by one unit in the last
// place, -0.0 differs from 0.0 only in its sign bit, and NaN never equals itself. With a plain ==
// check, the -0.0 edit would go unseen and a NaN would count as a new step on every report. The
// name lambda turns each Name into a test name, so a Name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Edits, SceneChangesEdit,
    ::testing::Values(
        CEdit{"LastBitOfAMass", [](CSceneState& s) { s.Planets[0].Mass = std::nextafter(1.0, 2.0); }},
        CEdit{"NegativeZero", [](CSceneState& s) { s.Planets[0].Velocity = CVector3(0.0, 0.0, -0.0); }},
        CEdit{"AddedPlanet", [](CSceneState& s) { s.Planets.Add(CPlanet()); }},
        CEdit{"HighlightedPlanet", [](CSceneState& s) { s.DrawingSettings.SelectedPlanet = 0; }},
        CEdit{"SolarPlaneShown", [](CSceneState& s) { s.EnvironmentSettings.SolarPlanes[2].Display = true; }},
        CEdit{"LookAtChoice", [](CSceneState& s) { s.ViewSettings.LookAtOption = LookAtDirectionOfMotion; }},
        CEdit{"FieldOfViewFloat", [](CSceneState& s) { s.FunSettings.FieldOfView = std::nextafter(60.0f, 61.0f); }},
        CEdit{"NotANumber", [](CSceneState& s) { s.SimulationSettings.G = std::numeric_limits<double>::quiet_NaN(); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only ViewPosition changes here, so Record must report no step and the scene must stay
// unmodified.
TEST(SceneChanges, TheCameraPositionIsNoEdit)
{
    const CSceneState saved = SceneWithOnePlanet();
    CSceneChanges changes;
    changes.MarkSaved(saved);
    CSceneState turned = saved;
    turned.ViewSettings.ViewPosition = CVector3(-4.0, 2.0, 9.0);
    CSceneState before;
    EXPECT_FALSE(changes.Record(turned, before));
    EXPECT_FALSE(changes.IsModified());
}

// ForgetSaved drops the saved baseline. No state, not even the one that was saved, counts as clean
// until MarkSaved sets a new baseline.
TEST(SceneChanges, UnsavedSceneStaysModifiedUntilSaved)
{
    const CSceneState scene = SceneWithOnePlanet();
    CSceneChanges changes;
    changes.MarkSaved(scene);
    changes.ForgetSaved();
    EXPECT_TRUE(changes.IsModified());
    changes.Restore(scene);
    EXPECT_TRUE(changes.IsModified());
    changes.MarkSaved(scene);
    EXPECT_FALSE(changes.IsModified());
}

TEST(LiveSceneState, RestoreBringsRecordsAndStartPlanetsBackButNotTheCamera)
{
    CShownScene live;
    const CSceneState state = SceneWithOnePlanet();
    live.ViewSettings.ViewPosition = CVector3(7.0, 8.0, 9.0);
    // The live camera is set to (7,8,9) before RestoreState, so the check below can show that the
    // restore leaves it alone.
    live.RestoreState(state);
    CSceneState captured = live.CaptureState();
    EXPECT_EQ(captured.ViewSettings.ViewPosition, CVector3(7.0, 8.0, 9.0));
    // Copies the camera back so the rest of the captured state can be compared whole.
    captured.ViewSettings.ViewPosition = state.ViewSettings.ViewPosition;
    EXPECT_EQ(FormatScene(captured), FormatScene(state));
    EXPECT_TRUE(live.Planets.IsEmpty()); // the working planets are the caller's
}

} // namespace
