// Whatever a scene file holds, the view ticks, draws and drags without
// crashing.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "view/OrbivistaView.h"

#include <QTest>

#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Huge = 1e300;

// Each test writes a scene file holding broken values, starts the frame on it and runs Exercise
// against the view.
class AbsurdSceneTest : public CFrameTest
{
protected:
    // Ticks, frames and drags of both buttons.
    void Exercise()
    {
        // Each tick must still leave a non-null framebuffer grab, so a tick that breaks drawing
        // fails here.
        for (int tick = 0; tick < 3; ++tick) {
            View().AnimationTick();
            EXPECT_FALSE(View().grabFramebuffer().isNull());
        }
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            // Press, move far and release with each button, so both drag paths run on the loaded
            // scene.
            QTest::mousePress(&View(), button, Qt::NoModifier, QPoint(100, 100));
            QTest::mouseMove(&View(), QPoint(10, 400));
            QTest::mouseRelease(&View(), button, Qt::NoModifier, QPoint(10, 400));
        }
        // A last grab draws the state the drags left behind.
        View().grabFramebuffer();
    }
};

TEST_F(AbsurdSceneTest, IndicesPastThePlanetsAndDegenerateCamera)
{
    StartFrame(WriteSceneFile(ScenePath("indices.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet(CVector3(1.0, 0.0, 0.0), 0.1, {1.0f, 1.0f, 1.0f, 1.0f}));
        doc.ViewSettings.LookAtOption = LookAtPlanetOption;
        doc.ViewSettings.LookAtPlanet = 999;
        doc.ViewSettings.LookFromOption = LookFromPlanetOption;
        doc.ViewSettings.LookFromPlanet = -7;
        doc.ViewSettings.ViewPosition = CVector3();
        doc.DrawingSettings.SelectedPlanet = 42;
        doc.FunSettings.FieldOfView = 0.0f;
    }));
    Exercise();
    // The scene has a single planet at index 0, so the out-of-range LookAtPlanet of 999 must have
    // been brought back to 0.
    EXPECT_EQ(View().Scene.ViewSettings.LookAtPlanet, 0);
}

TEST_F(AbsurdSceneTest, NotANumberAndHugeValues)
{
    StartFrame(WriteSceneFile(ScenePath("numbers.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet(CVector3(NaN, 0.0, Huge), NaN, {1.0f, 1.0f, 1.0f, 1.0f}, CVector3(Huge, 0, 0)));
        doc.Planets.Add(MakePlanet(CVector3(), Huge, {1.0f, 0.0f, 0.0f, 1.0f}));
        doc.SimulationSettings.AnimationSpeed = Huge;
        doc.SimulationSettings.Timestep = NaN;
        doc.SimulationSettings.MaxSimulationSteps = -1;
        doc.DrawingSettings.SolarSystemScale = NaN;
        doc.DrawingSettings.TrailLength = std::numeric_limits<std::int32_t>::max();
        doc.ViewSettings.ViewPosition = CVector3(NaN, Huge, -Huge);
        doc.FunSettings.FieldOfView = 500.0f;
    }));
    Exercise();
    // A negative step limit restarts after every tick.
    EXPECT_EQ(View().Scene.StepCount, 0);
}

TEST_F(AbsurdSceneTest, EmptySceneWithPlanetCamera)
{
    StartFrame(WriteSceneFile(ScenePath("empty.ovs"), [](COrbivistaDoc& doc) {
        // Camera options that need a planet, in a scene that has none.
        doc.ViewSettings.LookAtOption = LookAtDirectionOfMotion;
        doc.ViewSettings.LookFromOption = LookFromPlanetOption;
        doc.FunSettings.FieldOfView = -30.0f;
    }));
    Exercise();
}

} // namespace
