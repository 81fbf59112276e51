/*
 * Draws the relative energy drift, and one chosen quantity on a second axis, against time in a
 * chart. ShowSamples keeps a copy of the samples and redraws. SetQuantity picks a row of the
 * static Quantities table, whose function reads that quantity out of each sample. SetUnits only
 * retitles the axes. Redraw chooses a power of a thousand to scale the time axis by, titles the
 * axes, plots both series with their own value ranges and then fits the count of time ticks to the
 * plot width, which resizeEvent refits as well.
 */
#include "view/DiagnosticsPlot.h"

#include <QFontMetrics>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

// One entry of the quantity chooser; a null Value plots nothing.
struct CQuantity {
    const char* Name;
    std::function<double(const CDiagnosticsSample&)> Value;
    // The kind of its unit; none for pure numbers and for degrees.
    std::optional<EQuantity> Kind = std::nullopt;
    bool Degrees = false;
};

// A sample taken while no orbit was chosen, or none could be computed, has
// no point on an orbit's curve (its elements would read as zeros).
std::function<double(const CDiagnosticsSample&)> OrbitQuantity(double COrbitalElements::*element)
{
    return [element](const CDiagnosticsSample& s) {
        // NaN is skipped by Plot's finiteness test, so such samples leave no point.
        return s.Orbit.Status == OrbitStatus::Valid ? s.Orbit.*element : NAN;
    };
}

const std::vector<CQuantity>& Quantities()
{
    // Row order is the chooser's index order; row 0 must stay "None", since SetQuantity hides the
    // second series for index 0.
    static const std::vector<CQuantity> quantities = {
        {"None", nullptr},
        {"Kinetic energy", [](const CDiagnosticsSample& s) { return s.Values.Kinetic; }, EQuantity::Energy},
        {"Potential energy", [](const CDiagnosticsSample& s) { return s.Values.Potential; }, EQuantity::Energy},
        {"Total energy", [](const CDiagnosticsSample& s) { return s.Values.Total; }, EQuantity::Energy},
        {"Momentum |p|", [](const CDiagnosticsSample& s) { return s.Values.Momentum.Length(); },
         EQuantity::Momentum},
        {"Angular momentum |L|", [](const CDiagnosticsSample& s) { return s.Values.AngularMomentum.Length(); },
         EQuantity::AngularMomentum},
        {"Angular momentum Lz", [](const CDiagnosticsSample& s) { return s.Values.AngularMomentum.z; },
         EQuantity::AngularMomentum},
        {"Centre of mass speed", [](const CDiagnosticsSample& s) { return s.Values.CentreOfMassVelocity.Length(); },
         EQuantity::Velocity},
        {"Semi-major axis", OrbitQuantity(&COrbitalElements::SemiMajorAxis), EQuantity::Length},
        {"Eccentricity", OrbitQuantity(&COrbitalElements::Eccentricity)},
        {"Inclination", OrbitQuantity(&COrbitalElements::Inclination), std::nullopt, true},
        {"Period", OrbitQuantity(&COrbitalElements::Period), EQuantity::Time},
    };
    return quantities;
}

// The finite values as points at their time in units of timeScale; the
// axis spans them with a little room, or a unit interval when there are none.
void Plot(QLineSeries* series, QValueAxis* axis, const std::vector<CDiagnosticsSample>& samples,
          const std::function<double(const CDiagnosticsSample&)>& value, double timeScale)
{
    QList<QPointF> points;
    double low = INFINITY;
    double high = -INFINITY;
    for (const CDiagnosticsSample& sample : samples) {
        const double y = value(sample);
        const double x = sample.Time / timeScale;
        // A skipped sample is simply left out, so the line runs straight between its neighbours.
        if (!std::isfinite(y) || !std::isfinite(x))
            continue;
        points.append(QPointF(x, y));
        low = std::min(low, y);
        high = std::max(high, y);
    }
    series->replace(points);
    if (points.isEmpty()) {
        axis->setRange(0.0, 1.0);
        return;
    }
    // Values 10 .. 20 give a margin of 0.5 and a range of 9.5 .. 20.5. Values that are all 3 give
    // 2.85 .. 3.15. Values that are all 0 get 1e-12, so the range never has zero width.
    const double margin = high > low ? 0.05 * (high - low) : std::max(std::abs(high) * 0.05, 1e-12);
    axis->setRange(low - margin, high + margin);
}

// "Total energy (J)", "Inclination (degrees)", "Eccentricity".
QString TitleWithUnit(const QString& name, const std::string& unit)
{
    return unit.empty() ? name : QString("%1 (%2)").arg(name, QString::fromStdString(unit));
}

} // namespace

// Gives 0 when the largest absolute time lies in [0.01, 10000), and otherwise a multiple of 3
// rounded down. For example, 3.2e7 s has log10 7.5, divided by 3 that is 2.5, floored to 2, so the
// exponent is 6 and the time reads 32. For 5e-4, the steps give -1.1, then -2, so the exponent is
// -6 and the time reads 500.
int TimeAxisExponent(double first, double last)
{
    const double largest = std::max(std::abs(first), std::abs(last));
    // Zero and non-finite times would break log10, so they get no scaling.
    if (!std::isfinite(largest) || largest == 0.0 || (largest >= 1e-2 && largest < 1e4))
        return 0;
    return 3 * static_cast<int>(std::floor(std::log10(largest) / 3.0));
}

CDiagnosticsPlot::CDiagnosticsPlot(QWidget* parent)
    : QChartView(parent), Drift(new QLineSeries), Chosen(new QLineSeries), TimeAxis(new QValueAxis),
      DriftAxis(new QValueAxis), ChosenAxis(new QValueAxis)
{
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    Drift->setName("Relative energy drift");
    DriftAxis->setTitleText("Relative drift");
    // Drifts are tiny and energies may be huge: short labels in any case,
    // and never cut to an ellipsis.
    for (QValueAxis* axis : {TimeAxis, DriftAxis, ChosenAxis}) {
        axis->setLabelFormat("%.3g");
        axis->setTruncateLabels(false);
    }
    chart->addSeries(Drift);
    chart->addSeries(Chosen);
    chart->addAxis(TimeAxis, Qt::AlignBottom);
    chart->addAxis(DriftAxis, Qt::AlignLeft);
    chart->addAxis(ChosenAxis, Qt::AlignRight);
    Drift->attachAxis(TimeAxis);
    Drift->attachAxis(DriftAxis);
    Chosen->attachAxis(TimeAxis);
    Chosen->attachAxis(ChosenAxis);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
    // Starts with the second series and its axis hidden, and draws the empty plot once.
    SetQuantity(0);
}

void CDiagnosticsPlot::SetUnits(EUnitSystem units)
{
    if (units == Units)
        return;
    Units = units;
    ShowUnitNames();
}

void CDiagnosticsPlot::ShowUnitNames()
{
    // "Time (s)", "Time (× 1e6 s)"; "Time (× 1e6)" without units.
    QString second = QString::fromStdString(UnitName(Units, EQuantity::Time));
    if (TimeExponent != 0)
        second = QString("\u00d7 1e%1 %2").arg(TimeExponent).arg(second).trimmed();
    TimeAxis->setTitleText(second.isEmpty() ? QString("Time") : QString("Time (%1)").arg(second));
    const CQuantity& quantity = Quantities()[QuantityIndex];
    // Degrees is tested first, because inclination has no unit kind.
    const std::string unit = quantity.Degrees ? "degrees" : quantity.Kind ? UnitName(Units, *quantity.Kind) : "";
    ChosenAxis->setTitleText(TitleWithUnit(quantity.Name, unit));
}

QStringList CDiagnosticsPlot::QuantityNames()
{
    QStringList names;
    for (const CQuantity& quantity : Quantities())
        names.append(quantity.Name);
    return names;
}

void CDiagnosticsPlot::SetQuantity(int index)
{
    // Any index out of range, such as the -1 a cleared QComboBox reports, falls back to "None".
    QuantityIndex = index >= 0 && index < static_cast<int>(Quantities().size()) ? index : 0;
    const bool shown = QuantityIndex != 0;
    Chosen->setName(Quantities()[QuantityIndex].Name);
    Chosen->setVisible(shown);
    ChosenAxis->setVisible(shown);
    Redraw();
}

void CDiagnosticsPlot::ShowSamples(const std::vector<CDiagnosticsSample>& samples)
{
    // The copy lets a change of quantity replot without new samples.
    Shown = samples;
    Redraw();
}

void CDiagnosticsPlot::Redraw()
{
    const double first = Shown.empty() ? 0.0 : Shown.front().Time;
    const double last = Shown.empty() ? 0.0 : Shown.back().Time;
    // Only the first and last sample times decide the exponent.
    TimeExponent = TimeAxisExponent(first, last);
    const double scale = std::pow(10.0, TimeExponent);
    ShowUnitNames();

    Plot(Drift, DriftAxis, Shown, [](const CDiagnosticsSample& s) { return s.RelativeDrift; }, scale);
    const auto& value = Quantities()[QuantityIndex].Value;
    if (value)
        Plot(Chosen, ChosenAxis, Shown, value, scale);
    else
        Chosen->clear();

    const double low = std::min(first, last) / scale;
    const double high = std::max(first, last) / scale;
    // With no sample, or a single one, low equals high, and the unit-wide span keeps the range
    // non-empty.
    TimeAxis->setRange(low, low == high ? low + 1.0 : high);
    FitTimeTicks();
}

void CDiagnosticsPlot::FitTimeTicks()
{
    const QFontMetrics metrics(TimeAxis->labelsFont());
    const QByteArray format = TimeAxis->labelFormat().toLatin1();
    const double room = chart()->plotArea().width();
    int ticks = 5;
    // Tries 5, then 4, then 3 ticks, and keeps the first count whose labels, each padded by two
    // spaces, fit the plot width. If none fits, the loop ends at 2 without measuring.
    for (; ticks > 2; --ticks) {
        int width = 0;
        for (int i = 0; i < ticks; ++i) {
            // Evenly spaced from min to max, as the axis places its ticks, and formatted with the
            // axis's own label format.
            const double value = TimeAxis->min() + (TimeAxis->max() - TimeAxis->min()) * i / (ticks - 1);
            width += metrics.horizontalAdvance(QString::asprintf(format.constData(), value) + "  ");
        }
        if (width < room)
            break;
    }
    TimeAxis->setTickCount(ticks);
}

void CDiagnosticsPlot::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // The plot area width changes with the view, so the ticks are refitted after the base class
    // has laid the chart out.
    FitTimeTicks();
}
