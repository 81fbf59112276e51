#include "view/DiagnosticsPanel.h"

#include "doc/Units.h"
#include "view/DiagnosticsPlot.h"
#include "view/OrbivistaView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Number(double value)
{
    return std::isnan(value) ? QString("n/a") : QString::number(value, 'g', 8);
}

QString Value(double value, EQuantity quantity, EUnitSystem units)
{
    return QString::fromStdString(FormatWithUnit(value, quantity, units, 8));
}

// "x, y, z unit": the unit once, after the three; six digits keep the row
// within the dock.
QString Vector(const CVector3& v, EQuantity quantity, EUnitSystem units)
{
    const auto component = [](double value) {
        return std::isnan(value) ? QString("n/a") : QString::number(value, 'g', 6);
    };
    const QString numbers = QString("%1, %2, %3").arg(component(v.x), component(v.y), component(v.z));
    const std::string unit = UnitName(units, quantity);
    return unit.empty() ? numbers : numbers + " " + QString::fromStdString(unit);
}

// In the scene's unit of time, and in days or years too where those read
// better: "31558150 s (1.0000174 yr)".
QString Period(double period, EUnitSystem units)
{
    const QString plain = Value(period, EQuantity::Time, units);
    const QString readable = QString::fromStdString(FormatDuration(period, units, 8));
    return readable == plain ? plain : QString("%1 (%2)").arg(plain, readable);
}

// Planetary distances in metres also in astronomical units.
QString SemiMajorAxis(double axis, EUnitSystem units)
{
    const QString plain = Value(axis, EQuantity::Length, units);
    if (KnownUnitSystem(units) != EUnitSystem::SI || !(std::fabs(axis) >= 0.01 * MetresPerAu))
        return plain;
    return QString("%1 (%2 au)").arg(plain, QString::number(axis / MetresPerAu, 'g', 6));
}

QString WhyNoOrbit(OrbitStatus status)
{
    switch (status) {
    case OrbitStatus::NotInverseSquare:
        return "not applicable: the distance exponent is not 2";
    case OrbitStatus::NoPlanet:
        return "no planet highlighted or chosen";
    case OrbitStatus::SamePlanet:
        return "the planet is its own centre";
    case OrbitStatus::NoAttraction:
        return "no pull towards the centre";
    case OrbitStatus::Coincident:
        return "the planets are at the same place";
    case OrbitStatus::Valid:
        break;
    }
    return QString();
}

// Values beside their captions, or below them where the dock is too narrow.
QFormLayout* MakeForm(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

// The planet index an entry stands for; -1 for the automatic first entry.
int ChosenIndex(const QComboBox& box)
{
    return box.currentIndex() <= 0 ? -1 : box.currentIndex() - 1;
}

} // namespace

CDiagnosticsPanel::CDiagnosticsPanel(COrbivistaView& view, QWidget* parent)
    : QDockWidget("Diagnostics", parent), View(view), Chart(new CDiagnosticsPlot), PlanetBox(new QComboBox),
      CentreBox(new QComboBox), QuantityBox(new QComboBox)
{
    setObjectName("DiagnosticsPanel");
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);

    auto* system = new QGroupBox("System");
    auto* systemForm = MakeForm(system);
    for (const char* caption : {"Kinetic energy", "Potential energy", "Total energy", "Relative drift", "Momentum",
                                "Angular momentum", "Centre of mass", "Centre of mass velocity"})
        AddValue(systemForm, caption);
    layout->addWidget(system);

    auto* orbit = new QGroupBox("Orbit");
    auto* orbitForm = MakeForm(orbit);
    // Long planet names are cut short rather than widen the dock.
    for (QComboBox* box : {PlanetBox, CentreBox, QuantityBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
    }
    orbitForm->addRow("Planet", PlanetBox);
    orbitForm->addRow("Around", CentreBox);
    for (const char* caption : {"Semi-major axis", "Eccentricity", "Inclination", "Period"})
        AddValue(orbitForm, caption);
    layout->addWidget(orbit);

    QuantityBox->addItems(CDiagnosticsPlot::QuantityNames());
    auto* plotChoice = new QFormLayout;
    plotChoice->addRow("Plot with the drift", QuantityBox);
    layout->addLayout(plotChoice);
    layout->addWidget(Chart, 1);
    // However narrow the dock is made, everything stays within reach.
    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(body);
    setWidget(scroller);
    RefreshPlanetChoices();

    // Edits while the animation stands still still show, a few times a second.
    IdleTimer.setInterval(SampleIntervalMs);
    connect(&IdleTimer, &QTimer::timeout, this, &CDiagnosticsPanel::SampleIfDue);
    connect(&View, &COrbivistaView::Ticked, this, &CDiagnosticsPanel::SampleIfDue);
    connect(&View, &COrbivistaView::StartStateChanged, this, &CDiagnosticsPanel::StartNewRun);
    connect(&View, &COrbivistaView::DiagnosticsArrived, this, &CDiagnosticsPanel::ShowDiagnostics);
    connect(this, &QDockWidget::visibilityChanged, this, &CDiagnosticsPanel::OnVisibilityChanged);
    connect(QuantityBox, &QComboBox::currentIndexChanged, Chart, &CDiagnosticsPlot::SetQuantity);
    // A planet picked in the view is the one whose orbit is shown.
    connect(&View, &COrbivistaView::PlanetPicked, this, [this] {
        PlanetBox->setCurrentIndex(0);
        if (isVisible())
            Sample();
    });
    for (QComboBox* box : {PlanetBox, CentreBox})
        connect(box, &QComboBox::activated, this, &CDiagnosticsPanel::Sample);
}

void CDiagnosticsPanel::AddValue(QFormLayout* form, const QString& caption)
{
    auto* label = new QLabel("n/a");
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three long numbers break after a comma rather than widen the dock.
    label->setWordWrap(true);
    form->addRow(caption, label);
    Values[caption] = label;
}

QString CDiagnosticsPanel::ValueText(const QString& caption) const
{
    const auto found = Values.find(caption);
    return found == Values.end() ? QString() : found->second->text();
}

void CDiagnosticsPanel::OnVisibilityChanged(bool visible)
{
    if (!visible) {
        IdleTimer.stop();
        return;
    }
    IdleTimer.start();
    Sample();
}

void CDiagnosticsPanel::StartNewRun()
{
    // The drift is measured from the new start state; the plot starts empty.
    // An answer still due was of the run before, and is not shown.
    StartTotalKnown = false;
    AnswerDue = false;
    Samples.Clear();
    Chart->ShowSamples(Samples.Samples());
}

void CDiagnosticsPanel::SampleIfDue()
{
    if (isVisible() && !AnswerDue && (!SinceSample.isValid() || SinceSample.elapsed() >= SampleIntervalMs))
        Sample();
}

void CDiagnosticsPanel::Sample()
{
    SinceSample.start();
    AnswerDue = true;
    View.RequestDiagnostics(!StartTotalKnown);
}

// The answer comes with the snapshot of the planets it was computed for,
// which the view shows now.
void CDiagnosticsPanel::ShowDiagnostics(const CRunDiagnostics& diagnostics)
{
    if (!AnswerDue)
        return;
    AnswerDue = false;
    if (diagnostics.StartTotal) {
        StartTotal = *diagnostics.StartTotal;
        StartTotalKnown = true;
    }
    const CShownScene& scene = View.Scene;
    RefreshPlanetChoices();

    CDiagnosticsSample sample;
    sample.Step = scene.StepCount;
    sample.Time = scene.ElapsedTime;
    sample.Values = diagnostics.Values;
    sample.RelativeDrift = RelativeDrift(sample.Values.Total, StartTotal);
    sample.Orbit = OrbitOfChosenPlanet();
    // A scene that stands still adds no points, only fresh numbers.
    const auto& kept = Samples.Samples();
    if (kept.empty() || kept.back().Step != sample.Step || kept.back().Time != sample.Time) {
        Samples.Offer(sample);
        Chart->ShowSamples(kept);
    }
    ShowSample(sample);
}

void CDiagnosticsPanel::ShowSample(const CDiagnosticsSample& sample)
{
    const CDiagnostics& d = sample.Values;
    const EUnitSystem units = View.Scene.SimulationSettings.UnitSystem;
    Chart->SetUnits(units);
    Values["Kinetic energy"]->setText(Value(d.Kinetic, EQuantity::Energy, units));
    Values["Potential energy"]->setText(Value(d.Potential, EQuantity::Energy, units));
    Values["Total energy"]->setText(Value(d.Total, EQuantity::Energy, units));
    Values["Relative drift"]->setText(Number(sample.RelativeDrift));
    Values["Momentum"]->setText(Vector(d.Momentum, EQuantity::Momentum, units));
    Values["Angular momentum"]->setText(Vector(d.AngularMomentum, EQuantity::AngularMomentum, units));
    Values["Centre of mass"]->setText(Vector(d.CentreOfMass, EQuantity::Length, units));
    Values["Centre of mass velocity"]->setText(Vector(d.CentreOfMassVelocity, EQuantity::Velocity, units));
    ShowOrbit(sample.Orbit, units);
}

void CDiagnosticsPanel::ShowOrbit(const COrbitalElements& orbit, EUnitSystem units)
{
    if (orbit.Status != OrbitStatus::Valid) {
        Values["Semi-major axis"]->setText(WhyNoOrbit(orbit.Status));
        for (const char* caption : {"Eccentricity", "Inclination", "Period"})
            Values[caption]->setText("n/a");
        return;
    }
    Values["Semi-major axis"]->setText(orbit.Bound ? SemiMajorAxis(orbit.SemiMajorAxis, units)
                                                   : QString("none (unbound)"));
    Values["Eccentricity"]->setText(Number(orbit.Eccentricity));
    Values["Inclination"]->setText(std::isnan(orbit.Inclination) ? QString("n/a (radial motion)")
                                                                 : Number(orbit.Inclination) + QString(" degrees"));
    Values["Period"]->setText(orbit.Bound ? Period(orbit.Period, units) : QString("none (unbound)"));
}

COrbitalElements CDiagnosticsPanel::OrbitOfChosenPlanet() const
{
    const CShownScene& scene = View.Scene;
    const int chosen = ChosenIndex(*PlanetBox);
    const int planet = chosen >= 0 ? chosen : scene.DrawingSettings.SelectedPlanet;
    const int centreChoice = ChosenIndex(*CentreBox);
    const std::optional<std::size_t> heaviest = HeaviestPlanet(scene.Planets);
    if (planet < 0 || (centreChoice < 0 && !heaviest))
        return COrbitalElements();
    const std::size_t centre = centreChoice >= 0 ? static_cast<std::size_t>(centreChoice) : *heaviest;
    return ComputeOrbitalElements(scene.Planets, scene.SimulationSettings, static_cast<std::size_t>(planet), centre);
}

// The choosers list the planets as they are now (merges change them); a
// choice survives while its index still exists.
void CDiagnosticsPanel::RefreshPlanetChoices()
{
    QStringList names;
    std::size_t index = 0;
    for (const CPlanet& planet : View.Scene.Planets)
        names.append(QString("%1: %2").arg(index++).arg(QString::fromStdString(planet.Name)));
    if (names == PlanetNames && PlanetBox->count() > 0)
        return;
    PlanetNames = names;
    const std::pair<QComboBox*, const char*> boxes[] = {{PlanetBox, "Highlighted planet"}, {CentreBox, "Heaviest planet"}};
    for (const auto& [box, automatic] : boxes) {
        const int previous = box->currentIndex();
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItem(automatic);
        box->addItems(names);
        box->setCurrentIndex(previous < box->count() ? std::max(previous, 0) : 0);
    }
}
