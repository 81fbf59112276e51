// The Diagnostics dock: the scene's numbers while it is shown, nothing
// computed while it is hidden, and a fresh plot after every reset.
#include "UiTestSupport.h"

#include "app/MainFrame.h"
#include "sim/Diagnostics.h"
#include "view/DiagnosticsPanel.h"
#include "view/DiagnosticsPlot.h"
#include "view/OrbivistaView.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// A sun and a light planet on a circular orbit of radius 1, G = 1 and no units.
void CircularOrbit(COrbivistaDoc& doc)
{
    MakeBareScene(doc);
    doc.SimulationSettings.UnitSystem = EUnitSystem::Dimensionless;
    CPlanet sun = MakePlanet(CVector3(), 0.05, {1.0f, 1.0f, 0.0f, 1.0f});
    CPlanet planet = MakePlanet(CVector3(1.0, 0.0, 0.0), 0.01, {0.0f, 0.0f, 1.0f, 1.0f}, CVector3(0.0, 1.0, 0.0));
    planet.Mass = 1e-6;
    doc.Planets.Add(planet);
    doc.Planets.Add(sun);
}

class DiagnosticsPanelTest : public CFrameTest
{
protected:
    void SetUp() override
    {
        CFrameTest::SetUp();
        StartFrame(WriteSceneFile(ScenePath("orbit.ovs"), CircularOrbit));
    }

    CDiagnosticsPanel& Panel() { return Frame().DiagnosticsPanel(); }
    std::string Shown(const char* caption) { return Panel().ValueText(caption).toStdString(); }
    std::size_t SampleCount() { return Panel().History().Samples().size(); }

    QAction* MenuItem()
    {
        for (QAction* menu : Frame().menuBar()->actions())
            if (menu->text() == "&View")
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == "&Diagnostics")
                        return item;
        return nullptr;
    }

    // Runs the animation for a while; returns how long it ran.
    qint64 Animate(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        View().ToggleAnimation();
        QTest::qWait(milliseconds);
        View().ToggleAnimation();
        return clock.elapsed();
    }
};

TEST_F(DiagnosticsPanelTest, ViewMenuShowsTheSceneNumbersAndTheOrbitOfTheHighlightedPlanet)
{
    View().Scene.DrawingSettings.SelectedPlanet = 0; // as "Highlight selected planet" sets it
    QAction* item = MenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(Panel().isVisible());
    item->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().isVisible(); }, 2000));
    EXPECT_TRUE(item->isChecked());

    const CDiagnostics d = ComputeDiagnostics(View().Scene.Simulation);
    EXPECT_EQ(Shown("Total energy"), QString::number(d.Total, 'g', 8).toStdString());
    EXPECT_EQ(Shown("Relative drift"), "0");
    EXPECT_NEAR(Panel().ValueText("Semi-major axis").toDouble(), 1.0, 1e-5);
    EXPECT_NEAR(Panel().ValueText("Eccentricity").toDouble(), 0.0, 1e-5);
    EXPECT_NEAR(Panel().ValueText("Period").toDouble(), 2 * 3.14159265, 1e-4);

    // Around the planet itself instead of the heaviest one: no orbit.
    Panel().CentreChooser().setCurrentIndex(1);
    Panel().Sample();
    EXPECT_EQ(Shown("Semi-major axis"), "the planet is its own centre");
    Panel().CentreChooser().setCurrentIndex(0);
    View().Scene.SimulationSettings.DistanceExponent = 3.0;
    Panel().Sample();
    EXPECT_EQ(Shown("Semi-major axis"), "not applicable: the distance exponent is not 2");
    EXPECT_EQ(Shown("Period"), "n/a");

    item->trigger();
    EXPECT_FALSE(Panel().isVisible());
}

TEST_F(DiagnosticsPanelTest, SamplesAFewTimesASecondOnlyWhileShownAndStartsAfreshOnReset)
{
    Animate(600);
    EXPECT_EQ(SampleCount(), 0u); // hidden: nothing computed

    Panel().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().isVisible(); }, 2000));
    const std::size_t before = SampleCount();
    const qint64 ran = Animate(1000);
    const std::size_t taken = SampleCount() - before;
    EXPECT_GE(taken, 1u);
    EXPECT_LE(taken, static_cast<std::size_t>(ran / CDiagnosticsPanel::SampleIntervalMs + 1));
    EXPECT_EQ(Panel().Plot().DriftCurve().count(), static_cast<int>(SampleCount()));

    // The second curve follows the whole record at once when it is chosen.
    Panel().Plot().SetQuantity(CDiagnosticsPlot::QuantityNames().indexOf("Total energy"));
    EXPECT_EQ(Panel().Plot().QuantityCurve().count(), static_cast<int>(SampleCount()));

    View().ResetSimulation();
    EXPECT_EQ(SampleCount(), 0u);
    EXPECT_EQ(Panel().Plot().DriftCurve().count(), 0);
    EXPECT_EQ(Panel().Plot().QuantityCurve().count(), 0);
}

// The same numbers name the scene's units; a period reads in days or years
// too where the scene counts seconds.
TEST_F(DiagnosticsPanelTest, ValuesAndAxesNameTheScenesUnits)
{
    View().Scene.DrawingSettings.SelectedPlanet = 0;
    // A circular orbit of radius 1000: a period of 2 pi 1000^1.5, about 2.3
    // days in seconds, about 544 years in days.
    View().Scene.Planets[0].SetPosition(CVector3(1000.0, 0.0, 0.0));
    View().Scene.Planets[0].Velocity = CVector3(0.0, std::sqrt(1.0 / 1000.0), 0.0);
    Panel().show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().isVisible(); }, 2000));
    const struct {
        EUnitSystem Units;
        const char* Energy;
        const char* Length;
        const char* Momentum;
        const char* Period;
        const char* TimeAxis;
    } cases[] = {
        {EUnitSystem::SI, " J", " m", " kg·m/s", "^1986\\d\\d\\.\\d* s \\(2\\.299\\d* d\\)$", "Time (s)"},
        {EUnitSystem::Astronomical, " M☉·au²/d²", " au", " M☉·au/d", "^1986\\d\\d\\.\\d* d \\(543\\.9\\d* yr\\)$",
         "Time (d)"},
        {EUnitSystem::Dimensionless, "", "", "", "^1986\\d\\d\\.\\d*$", "Time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Units));
        View().Scene.SimulationSettings.UnitSystem = c.Units;
        Panel().Sample();
        const QString energy = Panel().ValueText("Total energy");
        EXPECT_TRUE(energy.endsWith(QString::fromUtf8(c.Energy))) << energy.toStdString();
        EXPECT_EQ(energy.split(' ').size(), *c.Energy ? 2 : 1) << energy.toStdString();
        EXPECT_TRUE(Panel().ValueText("Semi-major axis").endsWith(QString::fromUtf8(c.Length)));
        EXPECT_TRUE(Panel().ValueText("Momentum").endsWith(QString::fromUtf8(c.Momentum)));
        const QString period = Panel().ValueText("Period");
        EXPECT_TRUE(period.contains(QRegularExpression(c.Period))) << period.toStdString();
        EXPECT_EQ(Panel().Plot().TimeAxisTitle(), QString::fromUtf8(c.TimeAxis));
    }
}

// What the frame-rate comparison runs: the program with the panel open.
TEST_F(DiagnosticsPanelTest, ProgramBenchmarksWithThePanelOpen)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", Files.filePath("config"));
    program.setProcessEnvironment(environment);
    program.start(ORBIVISTA_EXECUTABLE, {"--diagnostics", "--benchmark-frames", "3", ScenePath("orbit.ovs")});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().contains("3 frames"));
}

} // namespace
