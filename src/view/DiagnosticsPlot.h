#pragma once

#include "doc/Units.h"
#include "sim/DiagnosticsHistory.h"

#include <QChartView>
#include <QStringList>

#include <vector>

class QLineSeries;
class QValueAxis;

// Times of a long (or very short) run would make long tick labels
// ("1.07e+06") that run into each other; the time axis counts in units of
// 10^exponent instead, a power of a thousand, named in its title. 0 for times
// from 0.01 to 10000.
int TimeAxisExponent(double first, double last);

// The relative energy drift over simulated time, with one more quantity of
// the user's choice on an axis of its own.
class CDiagnosticsPlot : public QChartView
{
    Q_OBJECT

public:
    explicit CDiagnosticsPlot(QWidget* parent = nullptr);

    // The quantities that can go with the drift, in the order of their
    // indices; the first is none.
    static QStringList QuantityNames();
    void SetQuantity(int index);
    int Quantity() const { return QuantityIndex; }

    void ShowSamples(const std::vector<CDiagnosticsSample>& samples);
    // The axes' titles name the units of the scene.
    void SetUnits(EUnitSystem units);
    const QLineSeries& DriftCurve() const { return *Drift; }
    const QLineSeries& QuantityCurve() const { return *Chosen; }
    const QValueAxis& HorizontalAxis() const { return *TimeAxis; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();
    void ShowUnitNames();
    // As many time ticks as have room for their labels side by side, up to five.
    void FitTimeTicks();

    QLineSeries* Drift;
    QLineSeries* Chosen;
    QValueAxis* TimeAxis;
    QValueAxis* DriftAxis;
    QValueAxis* ChosenAxis;
    int QuantityIndex = 0;
    EUnitSystem Units = EUnitSystem::SI;
    // The time axis counts in 10 to this power of the scene's unit of time.
    int TimeExponent = 0;
    std::vector<CDiagnosticsSample> Shown;
};
