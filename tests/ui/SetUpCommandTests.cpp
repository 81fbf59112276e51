// Setting up a system in the running program: the centre-of-mass frame from
// the Edit menu, and a new solar system on a date from the File menu.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "sim/CentreOfMassFrame.h"
#include "view/OrbivistaView.h"

#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace {

class SetUpCommandTest : public CFrameTest
{
protected:
    CShownScene& Scene() { return View().Scene; }

    // Shows the Edit menu, which decides then whether the command is possible.
    bool CentreOfMassOffered()
    {
        for (QAction* menu : Frame().menuBar()->actions())
            if (menu->text() == "&Edit")
                emit menu->menu()->aboutToShow();
        return Frame().CentreOfMassCommand()->isEnabled();
    }
};

TEST_F(SetUpCommandTest, CentreOfMassFrameIsOneUndoableChangeOfTheStartState)
{
    StartFrame(WriteSceneFile(ScenePath("drift.ovs"), [](COrbivistaDoc& doc) {
        doc.Planets.Add(MakePlanet(CVector3(4.0, 0.0, 0.0), 0.1, {1, 1, 1, 1}, CVector3(0.0, 1.0, 0.0)));
        doc.Planets.Add(MakePlanet(CVector3(6.0, 2.0, 0.0), 0.3, {1, 1, 0, 1}, CVector3(1.0, 0.0, 0.0)));
    }));
    const CPlanetArray before = Scene().StartPlanets;
    ASSERT_TRUE(CentreOfMassOffered());
    Frame().CentreOfMassCommand()->trigger();

    CPlanetArray expected = before;
    ASSERT_TRUE(MoveToCentreOfMassFrame(expected));
    for (const CPlanetArray* planets : {&Scene().StartPlanets, &Scene().Planets})
        for (std::size_t i = 0; i < expected.GetSize(); ++i) {
            EXPECT_EQ((*planets)[i].GetPosition(), expected[i].GetPosition());
            EXPECT_EQ((*planets)[i].Velocity, expected[i].Velocity);
        }
    EXPECT_TRUE(View().IsModified());
    EXPECT_EQ(View().UndoStack().undoText(), "Centre of Mass Frame");
    View().UndoStack().undo();
    EXPECT_EQ(Scene().StartPlanets[1].GetPosition(), before[1].GetPosition());
    EXPECT_EQ(Scene().StartPlanets[1].Velocity, before[1].Velocity);

    // Once the scene has run on from its start, only a reset makes it possible again.
    View().AnimationTick();
    EXPECT_FALSE(CentreOfMassOffered());
    const CVector3 running = Scene().Planets[0].GetPosition();
    Frame().CentreOfMassCommand()->trigger();
    EXPECT_EQ(Scene().Planets[0].GetPosition(), running);
    View().ResetSimulation();
    EXPECT_TRUE(CentreOfMassOffered());
}

TEST_F(SetUpCommandTest, CentreOfMassFrameNeedsMasses)
{
    StartFrame(WriteSceneFile(ScenePath("massless.ovs"), [](COrbivistaDoc& doc) {
        CPlanet planet = MakePlanet(CVector3(4.0, 0.0, 0.0), 0.1, {1, 1, 1, 1});
        planet.Mass = 0.0;
        doc.Planets.Add(planet);
    }));
    EXPECT_FALSE(CentreOfMassOffered());
}

// A new scene without a file, unsaved, with the planets of the date.
TEST_F(SetUpCommandTest, NewSolarSystemOnDateMakesAnUnsavedSceneOfTheSunAndPlanets)
{
    StartFrame();
    ASSERT_TRUE(Frame().NewSolarSystemOnDate(CCalendarDate{2000, 1, 1, 12, 0}));
    ASSERT_EQ(Scene().StartPlanets.GetSize(), 9u);
    EXPECT_EQ(Scene().StartPlanets[0].Name, "Sun");
    EXPECT_EQ(Scene().StartPlanets[3].Name, "Earth");
    const CVector3 earth = (1.0 / 149597870700.0) * (Scene().StartPlanets[3].GetPosition() -
                                                     Scene().StartPlanets[0].GetPosition());
    EXPECT_VECTOR_NEAR(earth, CVector3(-0.17717, 0.96721, 0.0), 1e-4);
    EXPECT_TRUE(Frame().PathName().isEmpty());
    EXPECT_TRUE(View().IsModified());
    EXPECT_FALSE(View().UndoStack().canUndo());
    EXPECT_FALSE(Frame().NewSolarSystemOnDate(CCalendarDate{2051, 1, 1, 0, 0}));
    EXPECT_EQ(Scene().StartPlanets.GetSize(), 9u);
}

} // namespace
