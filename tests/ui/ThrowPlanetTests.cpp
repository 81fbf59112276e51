// The Throw Planet tool: a press places the planet, the drag aims it while
// its path is predicted, the release adds it as one undoable step; Esc and
// the right button cancel; only at the start state.
#include "PageDriving.h"

#include "view/ThrowTool.h"
#include "doc/Units.h"
#include "view/ThrowToolPanel.h"

#include <QLabel>

#include <QUndoStack>

#include <cmath>

namespace {

// A sun of mass 1 at the origin, G = 1.
void Sun(COrbivistaDoc& doc)
{
    MakeBareScene(doc);
    doc.Planets.Add(MakePlanet(CVector3(), 0.2, {1.0f, 1.0f, 0.0f, 1.0f}));
    doc.Planets[0].Name = "Sun";
}

// (1, 1, -2) lies in the plane through the origin facing the default eye at
// (15, 15, 15), straight below the origin on the screen: a drag to the right
// there runs across the line to the sun.
const CVector3 StartPoint(1.0, 1.0, -2.0);
const double StartRadius = std::sqrt(6.0);

class ThrowPlanetTest : public CPagesTest
{
protected:
    void SetUp() override
    {
        CPagesTest::SetUp();
        OpenControls(WriteSceneFile(ScenePath("sun.ovs"), Sun));
        View().activateWindow();
        View().setFocus();
        Frame().ThrowCommand()->trigger();
        ASSERT_TRUE(Tool().IsActive());
        ASSERT_TRUE(Frame().ThrowToolPanel().isVisible());
        // A light planet, so that the sun stays put.
        Type(Frame().ThrowToolPanel().MassEdit(), "1e-9");
        View().setFocus();
    }

    CThrowTool& Tool() { return View().ThrowPlanetTool(); }
    QPoint Start() { return ProjectDefaultCamera(StartPoint, View().size()); }
    std::size_t PlanetCount() { return Scene().StartPlanets.GetSize(); }
};

TEST_F(ThrowPlanetTest, AReferenceDragThrowsIntoACircularOrbitAsOneUndoableStep)
{
    const QPoint start = Start();
    const QPoint end = start + QPoint(static_cast<int>(CThrowTool::ReferenceDragPixels), 0);
    QTest::mousePress(&View(), Qt::LeftButton, {}, start);
    QTest::mouseMove(&View(), end);
    ASSERT_TRUE(Tool().IsThrowing());

    // The path is predicted off the user interface's thread and comes as it
    // grows; it goes round the sun at the distance it starts from.
    const CThrowPreview* preview = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        preview = Tool().Preview();
        return preview && preview->Path.size() > 1000;
    }, 20000));
    for (const CVector3& point : preview->Path)
        ASSERT_NEAR(point.Length() / StartRadius, 1.0, 0.03);
    EXPECT_GT(preview->Path.back().y - preview->Path.front().y, -0.5);

    QTest::mouseRelease(&View(), Qt::LeftButton, {}, end);
    EXPECT_FALSE(Tool().IsThrowing());
    ASSERT_EQ(PlanetCount(), 2u);
    const CPlanet& thrown = Scene().StartPlanets[1];
    EXPECT_EQ(thrown.Name, "Thrown 1");
    EXPECT_EQ(thrown.Mass, 1e-9);
    EXPECT_NEAR((thrown.GetPosition() - StartPoint).Length(), 0.0, 0.1);
    const double circular = 1.0 / std::sqrt(thrown.GetPosition().Length());
    EXPECT_NEAR(thrown.Velocity.Length() / circular, 1.0, 0.02);
    EXPECT_NEAR(Dot(thrown.Velocity, thrown.GetPosition()), 0.0, 0.05) << "across the line to the sun";
    // Its colour is none the sun has.
    EXPECT_NE(thrown.Color.ToColorRef(), Scene().StartPlanets[0].Color.ToColorRef());
    EXPECT_EQ(PlanetsPage().findChild<QListWidget*>("PlanetList")->count(), 2);

    EXPECT_EQ(View().UndoStack().undoText(), "Throw Planet");
    View().UndoStack().undo();
    EXPECT_EQ(PlanetCount(), 1u);
    EXPECT_EQ(Scene().Planets.GetSize(), 1u);
    View().UndoStack().redo();
    EXPECT_EQ(PlanetCount(), 2u);
}

TEST_F(ThrowPlanetTest, EscOrTheRightButtonCancels)
{
    QTest::mousePress(&View(), Qt::LeftButton, {}, Start());
    QTest::mouseMove(&View(), Start() + QPoint(30, 0));
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(Tool().IsThrowing());
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, Start() + QPoint(30, 0));
    EXPECT_EQ(PlanetCount(), 1u);
    EXPECT_TRUE(Tool().IsActive());

    QTest::mousePress(&View(), Qt::LeftButton, {}, Start());
    QTest::mouseMove(&View(), Start() + QPoint(30, 0));
    QTest::mousePress(&View(), Qt::RightButton, {}, Start() + QPoint(30, 0));
    EXPECT_FALSE(Tool().IsThrowing());
    QTest::mouseRelease(&View(), Qt::RightButton, {}, Start() + QPoint(30, 0));
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, Start() + QPoint(30, 0));
    EXPECT_EQ(PlanetCount(), 1u);
    EXPECT_EQ(View().UndoStack().count(), 0);

    // Esc once more puts the tool down; P takes it up again.
    QTest::keyClick(&View(), Qt::Key_Escape);
    EXPECT_FALSE(Tool().IsActive());
    EXPECT_FALSE(Frame().ThrowCommand()->isChecked());
    QTest::keyClick(&View(), Qt::Key_P);
    EXPECT_TRUE(Tool().IsActive());
}

TEST_F(ThrowPlanetTest, OnlyAtTheStartStateAndTheToolSaysSo)
{
    View().ToggleAnimation();
    EXPECT_TRUE(Frame().ThrowToolPanel().HintText().contains("running"));
    View().ToggleAnimation();
    View().AnimationTick();
    EXPECT_TRUE(Frame().ThrowToolPanel().HintText().contains("Reset"));
    QTest::mousePress(&View(), Qt::LeftButton, {}, Start());
    QTest::mouseMove(&View(), Start() + QPoint(30, 0));
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, Start() + QPoint(30, 0));
    EXPECT_EQ(Scene().Planets.GetSize(), 1u);

    View().ResetSimulation();
    EXPECT_TRUE(Frame().ThrowToolPanel().HintText().startsWith("Press"));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Start());
    EXPECT_EQ(Scene().Planets.GetSize(), 2u);
}

// The panel names the scene's units and reads a value with its own; a value
// of the wrong kind keeps the last text that read and says why.
TEST_F(ThrowPlanetTest, ThePanelSpeaksTheScenesUnits)
{
    CThrowToolPanel& panel = Frame().ThrowToolPanel();
    QStringList captions;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(" Mass (kg): ")) << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains(" Radius (m): ")) << captions.join('|').toStdString();

    Type(panel.MassEdit(), "1 Mearth");
    EXPECT_DOUBLE_EQ(Tool().NextPlanet.Mass, EarthMassKg);
    Type(panel.RadiusEdit(), "6371 km");
    EXPECT_DOUBLE_EQ(Tool().NextPlanet.Radius, 6.371e6);
    // Read as it is typed: "3" read on the way, "3 kg" does not.
    Type(panel.RadiusEdit(), "3 kg");
    EXPECT_DOUBLE_EQ(Tool().NextPlanet.Radius, 3.0);
    EXPECT_EQ(panel.HintText(), "\"kg\" is not a length. The last radius that read is used.");
}

} // namespace
