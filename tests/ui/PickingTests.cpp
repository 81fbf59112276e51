// A click on a planet in the view selects it; a drag turns the camera as
// before; a double click looks at the planet; resting on it shows its tooltip.
#include "PageDriving.h"

#include "view/DiagnosticsPanel.h"
#include "pages/ViewControlsPage.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QUndoStack>

namespace {

// A large planet at the origin, a one-pixel dot above it and a third one
// aside, on a bare background.
void ThreePlanets(COrbivistaDoc& doc)
{
    MakeBareScene(doc);
    doc.Planets.Add(MakePlanet(CVector3(), 1.0, {1.0f, 0.0f, 0.0f, 1.0f}));
    doc.Planets.Add(MakePlanet(CVector3(0.0, 0.0, 4.0), 0.01, {0.0f, 0.0f, 1.0f, 1.0f}, CVector3(0.0, 0.3, 0.0)));
    doc.Planets.Add(MakePlanet(CVector3(-3.0, 3.0, 0.0), 0.5, {0.0f, 1.0f, 0.0f, 1.0f}));
    doc.Planets[0].Name = "Big";
    doc.Planets[0].Mass = 100.0;
    doc.Planets[1].Name = "Dot";
    doc.Planets[2].Name = "Aside";
}

class PickingTest : public CPagesTest
{
protected:
    void SetUp() override
    {
        CPagesTest::SetUp();
        OpenControls(WriteSceneFile(ScenePath("three.ovs"), ThreePlanets));
    }

    QPoint Pixel(const CVector3& point) { return ProjectDefaultCamera(point, View().size()); }
    int ListRow() { return PlanetsPage().findChild<QListWidget*>("PlanetList")->currentRow(); }
    bool Highlighted() { return ByCaption<QCheckBox>(PlanetsPage(), "Highlight selected planet").isChecked(); }
    std::int32_t Selected() { return Scene().DrawingSettings.SelectedPlanet; }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&View(), Qt::LeftButton, {}, from);
        QTest::mouseMove(&View(), to);
        QTest::mouseRelease(&View(), Qt::LeftButton, {}, to);
    }
};

TEST_F(PickingTest, AClickSelectsAndHighlightsThePlanetAsTheListWould)
{
    // Two pixels beside the dot still hit it.
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Pixel(CVector3(0.0, 0.0, 4.0)) + QPoint(2, 0));
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(ListRow(), 1);
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(PlanetsPage().findChild<QLineEdit*>("NameEdit")->text(), "Dot");
    EXPECT_EQ(View().UndoStack().undoText(), "Select Planet");

    QTest::mouseClick(&View(), Qt::LeftButton, {}, Pixel(CVector3()) + QPoint(5, 5));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(ListRow(), 0);

    // Empty space keeps the selection; so does a drag that starts on a
    // planet, which turns the camera instead.
    const CVector3 offset = View().Camera.CameraOffset;
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Selected(), 0);
    Drag(Pixel(CVector3(-3.0, 3.0, 0.0)), Pixel(CVector3(-3.0, 3.0, 0.0)) + QPoint(40, 0));
    EXPECT_EQ(Selected(), 0);
    EXPECT_NE(View().Camera.CameraOffset, offset);

    View().UndoStack().undo();
    EXPECT_EQ(Selected(), 1);
}

TEST_F(PickingTest, TheDiagnosticsOrbitFollowsThePickedPlanet)
{
    CDiagnosticsPanel& panel = Frame().DiagnosticsPanel();
    panel.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
    panel.PlanetChooser().setCurrentIndex(3); // "Aside", chosen by hand
    QTest::mouseClick(&View(), Qt::LeftButton, {}, Pixel(CVector3(0.0, 0.0, 4.0)));
    EXPECT_EQ(panel.PlanetChooser().currentIndex(), 0);
    // The numbers come from the simulation thread.
    View().WaitForRunner();
    // The dot around the big planet: 4 units out at 0.3, well below the
    // circular speed of 5, so a bound ellipse reaching out to 4.
    bool read = false;
    const double axis = panel.ValueText("Semi-major axis").section(' ', 0, 0).toDouble(&read); // "2.0 m"
    ASSERT_TRUE(read) << panel.ValueText("Semi-major axis").toStdString();
    EXPECT_GT(axis, 2.0);
    EXPECT_LT(axis, 4.0);
}

TEST_F(PickingTest, ADoubleClickLooksAtThePlanetAndTheViewsPageFollows)
{
    const QPoint aside = Pixel(CVector3(-3.0, 3.0, 0.0));
    QTest::mouseDClick(&View(), Qt::LeftButton, {}, aside);
    EXPECT_EQ(Scene().ViewSettings.LookAtOption, LookAtPlanetOption);
    EXPECT_EQ(Scene().ViewSettings.LookAtPlanet, 2);
    EXPECT_EQ(Selected(), 2);
    ShowPage(*Pages().ViewPage);
    EXPECT_EQ(ByCaption<QComboBox>(*Pages().ViewPage, "Look At Point").currentText(), "Planet: Aside");
    // The planet is now in the middle of the view.
    View().RenderFrame();
    EXPECT_EQ(View().PlanetAt(QPointF(View().width() / 2.0, View().height() / 2.0)), std::optional<std::size_t>(2));

    View().UndoStack().undo();
    EXPECT_EQ(Scene().ViewSettings.LookAtOption, LookAtOrigin);
}

TEST_F(PickingTest, RestingOnAPlanetShowsItsNameMassSpeedAndDistance)
{
    const QPoint dot = Pixel(CVector3(0.0, 0.0, 4.0));
    QHelpEvent help(QEvent::ToolTip, dot, View().mapToGlobal(dot));
    QApplication::sendEvent(&View(), &help);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Dot\nMass: 1 kg\nSpeed: 0.3 m/s\nDistance to Big: 4 m");

    QHelpEvent nothing(QEvent::ToolTip, QPoint(5, 5), View().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&View(), &nothing);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

} // namespace
