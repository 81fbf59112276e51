#pragma once

#include "run/SceneSnapshot.h"
#include "sim/DiagnosticsHistory.h"
#include "sim/SimulationSettings.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <map>

class CDiagnosticsPlot;
class COrbivistaView;
class QComboBox;
class QFormLayout;
class QLabel;

// The "Diagnostics" dock: the energies, momenta and centre of mass of the
// running scene, the orbit of one planet, and a plot over time. It asks for
// them only while it is shown, at most once per SampleIntervalMs and never
// while an answer is due, so that even scenes of many planets animate at
// full speed; the simulation thread sums the pairs.
class CDiagnosticsPanel : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int SampleIntervalMs = 250;

    explicit CDiagnosticsPanel(COrbivistaView& view, QWidget* parent = nullptr);

    // Asks for a sample of the scene now, whatever the interval; it shows
    // when the simulation thread's answer arrives.
    void Sample();
    const CDiagnosticsHistory& History() const { return Samples; }
    CDiagnosticsPlot& Plot() const { return *Chart; }
    // The text shown for a quantity, by its caption ("Total energy", ...).
    QString ValueText(const QString& caption) const;
    QComboBox& PlanetChooser() const { return *PlanetBox; }
    QComboBox& CentreChooser() const { return *CentreBox; }

private:
    void SampleIfDue();
    void ShowDiagnostics(const CRunDiagnostics& diagnostics);
    void StartNewRun();
    void OnVisibilityChanged(bool visible);
    void RefreshPlanetChoices();
    COrbitalElements OrbitOfChosenPlanet() const;
    void ShowSample(const CDiagnosticsSample& sample);
    void ShowOrbit(const COrbitalElements& orbit, EUnitSystem units);
    void AddValue(QFormLayout* form, const QString& caption);

    COrbivistaView& View;
    CDiagnosticsPlot* Chart;
    QComboBox* PlanetBox;
    QComboBox* CentreBox;
    QComboBox* QuantityBox;
    std::map<QString, QLabel*> Values;
    QStringList PlanetNames;
    QTimer IdleTimer;
    QElapsedTimer SinceSample;
    CDiagnosticsHistory Samples;
    bool StartTotalKnown = false;
    bool AnswerDue = false;
    double StartTotal = 0.0;
};
