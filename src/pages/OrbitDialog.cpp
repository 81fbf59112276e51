/*
 * Builds the orbit dialog's form, fills it from the planet's present orbit about the chosen
 * centre, and on OK validates the fields. It then converts the distance to a periapsis distance
 * and checks the elements before storing them in Chosen and accepting. Centres maps list entries
 * to planet indices, leaving out the orbiting planet, and Central translates the list's current
 * entry back through it. Picking another centre refills every field from the orbit about that
 * centre.
 */
#include "pages/OrbitDialog.h"

#include "doc/NumberReader.h"
#include "pages/NamedControls.h"
#include "pages/NumberEdit.h"
#include "sim/OrbitPlacement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// Wide enough for the seventeen digits of an exact number.
constexpr int FieldCharacters = 24;

CNumberEdit* MakeField(QWidget* parent, const char* objectName, const char* fieldName,
                       std::optional<EQuantity> quantity = std::nullopt)
{
    // Only the distance field is given a quantity, so only it accepts a value with a unit;
    // eccentricity and the angles are plain numbers.
    auto* field = new CNumberEdit(objectName, fieldName, CNumberEdit::EKind::Number, parent, quantity);
    // The minimum width is the width of the digit '0' times FieldCharacters.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * FieldCharacters);
    return field;
}

} // namespace

COrbitDialog::COrbitDialog(const CPlanetArray& planets, std::size_t orbiting, double g, double exponent,
                           const CNumberReader& reader, QWidget* parent)
    : QDialog(parent), Planets(planets), Orbiting(orbiting), G(g), Reader(reader)
{
    setWindowTitle(QString("Orbit of %1").arg(QString::fromStdString(planets[orbiting].Name)));
    CreateControls(exponent);
    // The heaviest of the others is the likeliest centre.
    std::size_t heaviest = 0;
    // Only a strictly greater mass replaces the current best, so among equal masses the earlier
    // entry wins.
    for (std::size_t entry = 1; entry < Centres.size(); ++entry)
        if (Planets[Centres[entry]].Mass > Planets[Centres[heaviest]].Mass)
            heaviest = entry;
    CentreList->setCurrentIndex(static_cast<int>(heaviest));
    ShowCurrentOrbit();
    // The signal is connected after the initial selection and fill, so setting the index above
    // does not refill the fields a second time.
    connect(CentreList, &QComboBox::currentIndexChanged, this, &COrbitDialog::ShowCurrentOrbit);
}

void COrbitDialog::CreateControls(double exponent)
{
    CentreList = new QComboBox(this);
    CentreList->setObjectName("CentreList");
    CentreList->setAccessibleName("Orbit around");
    // Every planet except the orbiting one is listed, in array order. Once the orbiting index has
    // been passed, entry k is no longer planet k: with four planets and planet 1 orbiting, the
    // entries are planets 0, 2 and 3.
    for (std::size_t i = 0; i < Planets.GetSize(); ++i)
        if (i != Orbiting) {
            Centres.push_back(i);
            CentreList->addItem(QString::fromStdString(Planets[i].Name));
        }
    SemiMajorAxisRadio = new QRadioButton("Semi-major axis", this);
    SemiMajorAxisRadio->setObjectName("SemiMajorAxisRadio");
    PeriapsisRadio = new QRadioButton("Periapsis distance", this);
    PeriapsisRadio->setObjectName("PeriapsisRadio");
    DistanceEdit = MakeField(this, "DistanceEdit", "Distance", EQuantity::Length);
    EccentricityEdit = MakeField(this, "EccentricityEdit", "Eccentricity");
    InclinationEdit = MakeField(this, "InclinationEdit", "Inclination");
    NodeEdit = MakeField(this, "NodeEdit", "Longitude of ascending node");
    PeriapsisArgumentEdit = MakeField(this, "PeriapsisArgumentEdit", "Argument of periapsis");
    AnomalyEdit = MakeField(this, "AnomalyEdit", "True anomaly");
    RecoilCheck = MakeNamedCheck(this, "Give the central planet its recoil", "RecoilCheck");
    RecoilCheck->setChecked(true);
    RecoilCheck->setToolTip("The central planet's velocity changes so that the pair's momentum is what it was: "
                            "a system built this way does not drift away.");
    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName("MessageLabel");
    MessageLabel->setWordWrap(true);

    auto* distanceKind = new QHBoxLayout;
    distanceKind->addWidget(SemiMajorAxisRadio);
    distanceKind->addWidget(PeriapsisRadio);
    auto* form = new QFormLayout;
    form->addRow("Orbit around:", CentreList);
    form->addRow(distanceKind);
    form->addRow("Distance:", DistanceEdit);
    form->addRow("Eccentricity:", EccentricityEdit);
    form->addRow("Inclination (°):", InclinationEdit);
    form->addRow("Longitude of ascending node (°):", NodeEdit);
    form->addRow("Argument of periapsis (°):", PeriapsisArgumentEdit);
    form->addRow("True anomaly (°):", AnomalyEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &COrbitDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(RecoilCheck);
    layout->addWidget(MessageLabel);
    layout->addWidget(buttons);
    // The comparison is exact, so any exponent other than exactly 2.0 brings the warning, shown
    // before OK is ever pressed.
    if (exponent != 2.0)
        ShowMessage("The distance exponent is not 2: the planet will not keep to an orbit of these elements.");
}

std::size_t COrbitDialog::Central() const
{
    return Centres[static_cast<std::size_t>(CentreList->currentIndex())];
}

bool COrbitDialog::Recoil() const
{
    return RecoilCheck->isChecked();
}

void COrbitDialog::ShowCurrentOrbit()
{
    // With no other planet there is no centre to compute against, so the fields stay empty.
    if (Centres.empty())
        return;
    const CPlanet& planet = Planets[Orbiting];
    const CPlanet& centre = Planets[Central()];
    CKeplerElements elements;
    // CurrentOrbit gives nothing where the pair has no orbit. Default elements are then used, with
    // the periapsis set to the present separation, or 1.0 when the two positions coincide, so the
    // distance never shows zero.
    if (const std::optional<CKeplerElements> current = CurrentOrbit(planet, centre, G)) {
        elements = *current;
    } else {
        const double distance = (planet.GetPosition() - centre.GetPosition()).Length();
        elements.PeriapsisDistance = distance > 0.0 ? distance : 1.0;
    }
    // A closed orbit is shown by its semi-major axis a = q / (1 - e), so periapsis 0.5 at e = 0.5
    // shows 1.0. An open orbit is shown by its periapsis distance.
    const bool closed = elements.Eccentricity < 1.0;
    (closed ? SemiMajorAxisRadio : PeriapsisRadio)->setChecked(true);
    DistanceEdit->ShowNumber(Reader, closed ? elements.PeriapsisDistance / (1.0 - elements.Eccentricity)
                                            : elements.PeriapsisDistance);
    EccentricityEdit->ShowNumber(Reader, elements.Eccentricity);
    InclinationEdit->ShowNumber(Reader, elements.Inclination);
    NodeEdit->ShowNumber(Reader, elements.AscendingNode);
    PeriapsisArgumentEdit->ShowNumber(Reader, elements.ArgumentOfPeriapsis);
    AnomalyEdit->ShowNumber(Reader, elements.TrueAnomaly);
}

void COrbitDialog::ShowMessage(const QString& text)
{
    MessageLabel->setText(text);
}

QString COrbitDialog::ProblemOf(const CKeplerElements& elements) const
{
    // The orbit parameter comes from the two planets and G, so the same elements can pass for one
    // centre and fail for another of different mass.
    switch (KeplerProblem(elements, OrbitParameter(Planets[Orbiting], Planets[Central()], G))) {
    case EKeplerProblem::None:
        return QString();
    case EKeplerProblem::NoAttraction:
        return "There is no orbit: G times the masses of the two planets is not positive.";
    case EKeplerProblem::NoPeriapsis:
        return "The distance must be greater than zero.";
    case EKeplerProblem::NegativeEccentricity:
        return "The eccentricity cannot be negative.";
    case EKeplerProblem::BeyondAsymptote:
        // An open orbit's true anomaly stays within ±arccos(-1/e): for e = 2 that is arccos(-0.5)
        // = 120°, shown with two decimals.
        return QString("An open orbit of eccentricity %1 reaches true anomalies up to ±%2° only.")
            .arg(QString::fromStdString(Reader.Show(elements.Eccentricity)))
            .arg(std::acos(-1.0 / elements.Eccentricity) * 180.0 / std::numbers::pi, 0, 'f', 2);
    case EKeplerProblem::NotFinite:
        return "These numbers are too large for an orbit.";
    }
    // This is reached only for an enumerator the switch does not list.
    return QString();
}

void COrbitDialog::TryAccept()
{
    // All six fields are checked and framed before any is read, so one bad field stops the whole
    // set.
    const QString problems = CheckNumberFields(
        Reader, {DistanceEdit, EccentricityEdit, InclinationEdit, NodeEdit, PeriapsisArgumentEdit, AnomalyEdit});
    if (!problems.isEmpty()) {
        ShowMessage("Not applied: " + problems);
        return;
    }
    // This comes after the field check so that field problems still show; with no centre, OK then
    // does nothing.
    if (Centres.empty())
        return;
    double distance = 0.0;
    CKeplerElements elements;
    // These reads cannot fail after the check above, so their results are ignored.
    DistanceEdit->Read(Reader, distance);
    EccentricityEdit->Read(Reader, elements.Eccentricity);
    InclinationEdit->Read(Reader, elements.Inclination);
    NodeEdit->Read(Reader, elements.AscendingNode);
    PeriapsisArgumentEdit->Read(Reader, elements.ArgumentOfPeriapsis);
    AnomalyEdit->Read(Reader, elements.TrueAnomaly);
    // A semi-major axis with e of 1 or more would become a periapsis of zero or less. It is
    // refused here with its own message rather than left to ProblemOf.
    if (SemiMajorAxisRadio->isChecked() && elements.Eccentricity >= 1.0) {
        ShowMessage("An orbit of eccentricity 1 or more is open and has no semi-major axis: give the periapsis "
                    "distance.");
        return;
    }
    // The distance is converted back: a = 2 with e = 0.25 gives periapsis 1.5. With the periapsis
    // radio chosen, the typed distance is used as it stands.
    elements.PeriapsisDistance = SemiMajorAxisRadio->isChecked() ? distance * (1.0 - elements.Eccentricity) : distance;
    const QString problem = ProblemOf(elements);
    if (!problem.isEmpty()) {
        ShowMessage(problem);
        return;
    }
    // Chosen is written only here, so Elements() returns the typed orbit only after the dialog has
    // been accepted.
    Chosen = elements;
    accept();
}
