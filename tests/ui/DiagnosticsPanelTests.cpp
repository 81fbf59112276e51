// The Diagnostics dock: the scene's numbers while it is shown, nothing
// computed while it is hidden, and a fresh plot after every reset.
#include "UiTestSupport.h"

#include "PatientWait.h"
#include "app/MainFrame.h"
#include "sim/Diagnostics.h"
#include "sim/Simulation.h"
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
#include <QValueAxis>
#include <QTest>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().isVisible(); }, PatientWaitMs));
    EXPECT_TRUE(item->isChecked());
    View().WaitForRunner();

    // The same law and touch test as the simulation thread's.
    CSimulation engine(View().Scene.SimulationSettings, View().Scene.Planets);
    engine.TouchScale = View().Scene.DrawingSettings.GetTouchScale();
    const CDiagnostics d = ComputeDiagnostics(engine);
    EXPECT_EQ(Shown("Total energy"), QString::number(d.Total, 'g', 8).toStdString());
    EXPECT_EQ(Shown("Relative drift"), "0");
    EXPECT_NEAR(Panel().ValueText("Semi-major axis").toDouble(), 1.0, 1e-5);
    EXPECT_NEAR(Panel().ValueText("Eccentricity").toDouble(), 0.0, 1e-5);
    EXPECT_NEAR(Panel().ValueText("Period").toDouble(), 2 * 3.14159265, 1e-4);

    // Around the planet itself instead of the heaviest one: no orbit.
    Panel().CentreChooser().setCurrentIndex(1);
    Panel().Sample();
    View().WaitForRunner();
    EXPECT_EQ(Shown("Semi-major axis"), "the planet is its own centre");
    Panel().CentreChooser().setCurrentIndex(0);
    View().Scene.SimulationSettings.DistanceExponent = 3.0;
    Panel().Sample();
    View().WaitForRunner();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().isVisible(); }, PatientWaitMs));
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
    View().CommitPlanets();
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
        View().WaitForRunner();
        const QString energy = Panel().ValueText("Total energy");
        EXPECT_TRUE(energy.endsWith(QString::fromUtf8(c.Energy))) << energy.toStdString();
        EXPECT_EQ(energy.split(' ').size(), *c.Energy ? 2 : 1) << energy.toStdString();
        EXPECT_TRUE(Panel().ValueText("Semi-major axis").endsWith(QString::fromUtf8(c.Length)));
        EXPECT_TRUE(Panel().ValueText("Momentum").endsWith(QString::fromUtf8(c.Momentum)));
        const QString period = Panel().ValueText("Period");
        EXPECT_TRUE(period.contains(QRegularExpression(c.Period))) << period.toStdString();
        EXPECT_EQ(Panel().Plot().HorizontalAxis().titleText(), QString::fromUtf8(c.TimeAxis));
    }
}

// Samples of a run at times first .. last, the orbit chosen from sample
// `chosenFrom` on (eccentricity 0.5); none before.
std::vector<CDiagnosticsSample> SampledRun(double first, double last, int chosenFrom = 0)
{
    std::vector<CDiagnosticsSample> samples;
    for (int i = 0; i < 10; ++i) {
        CDiagnosticsSample sample;
        sample.Step = i;
        sample.Time = first + (last - first) * i / 9.0;
        sample.RelativeDrift = 1e-9 * i;
        if (i >= chosenFrom) {
            sample.Orbit.Status = OrbitStatus::Valid;
            sample.Orbit.Eccentricity = 0.5;
        }
        samples.push_back(sample);
    }
    return samples;
}

// The time axis of a narrow panel has room for its tick labels, however long
// or short the run: short labels, all different, side by side within the plot.
TEST(DiagnosticsPlot, TimeLabelsFitSideBySideForAnyLengthOfRun)
{
    CDiagnosticsPlot plot;
    plot.resize(320, 240);
    plot.show();
    for (const auto& [first, last] : {std::pair{0.0, 1.28e6}, std::pair{1.07e6, 1.28e6}, std::pair{0.0, 3.2e-7},
                                      std::pair{0.0, 75.0}, std::pair{0.0, 6.3e10}}) {
        SCOPED_TRACE(std::to_string(first) + " .. " + std::to_string(last));
        plot.ShowSamples(SampledRun(first, last));
        const QValueAxis& axis = plot.HorizontalAxis();
        const QFontMetrics metrics(axis.labelsFont());
        QStringList labels;
        int width = 0;
        for (int i = 0; i < axis.tickCount(); ++i) {
            const double value = axis.min() + (axis.max() - axis.min()) * i / (axis.tickCount() - 1);
            labels.append(QString::asprintf(axis.labelFormat().toLatin1().constData(), value));
            width += metrics.horizontalAdvance(labels.back() + "  ");
        }
        EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(" ").toStdString();
        EXPECT_LT(width, plot.chart()->plotArea().width()) << labels.join(" ").toStdString();
        // The curve's points lie on the axis as it is labelled.
        EXPECT_NEAR(plot.DriftCurve().at(9).x(), axis.max(), 1e-9 * axis.max());
        const double scale = std::pow(10.0, TimeAxisExponent(first, last));
        EXPECT_NEAR(plot.DriftCurve().at(9).x() * scale, last, 1e-9 * last);
        EXPECT_EQ(axis.titleText().contains("1e"), scale != 1.0) << axis.titleText().toStdString();
    }
}

// Before an orbit was chosen its elements are no zeros to plot: the curve
// starts where the choice was made, without a jump from 0.
TEST(DiagnosticsPlot, OrbitCurveStartsWhereTheOrbitWasChosen)
{
    CDiagnosticsPlot plot;
    plot.ShowSamples(SampledRun(0.0, 9.0, 4));
    plot.SetQuantity(CDiagnosticsPlot::QuantityNames().indexOf("Eccentricity"));
    const QLineSeries& curve = plot.QuantityCurve();
    ASSERT_EQ(curve.count(), 6);
    EXPECT_EQ(curve.at(0).x(), 4.0);
    for (int i = 0; i < curve.count(); ++i)
        EXPECT_EQ(curve.at(i).y(), 0.5);
}

// What the frame-rate comparison runs: the program with the panel open.
TEST_F(DiagnosticsPanelTest, ProgramBenchmarksWithThePanelOpen)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", Files.filePath("config"));
    program.setProcessEnvironment(environment);
    program.start(ORBIVISTA_EXECUTABLE, {"--diagnostics", "--benchmark-frames", "3", ScenePath("orbit.ovs")});
    ASSERT_TRUE(program.waitForFinished(PatientWaitMs));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().contains("3 frames"));
}

} // namespace
