/*
 * Builds the Simulation tab and moves values between its controls and the shared settings record.
 * The constructor creates the widgets, their tooltips and layout, then connects the handlers;
 * LoadControls refills the four lists, shows the record and disables Apply. The four text fields
 * reach the record only through ReadTexts, which writes none of them when any fails to read, while
 * the lists, the opening angle and the unit choice write the record as soon as the user changes
 * them. UpdateEnables asks the owner whether the animation runs and locks the editable fields
 * while it does; each animation button calls it after the owner has acted.
 */
#include "pages/SimulationSettingsPage.h"

#include "pages/NamedControls.h"
#include "pages/NumberEdit.h"
#include "pages/PageSliders.h"

#include "doc/NumberReader.h"
#include "pages/ControlsOwner.h"
#include "sim/CircularOrbit.h"
#include "sim/SimulationSettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The Speed slider's range in whole steps: the slider shows its position unchanged as the speed,
// and SpeedSliderPosition clamps a stored speed into this range.
constexpr int MinimumSpeed = 1;
constexpr int MaximumSpeed = 50;

// The whole steps of a speed, at the nearer end of the slider's range when
// outside it (NaN at the low end, as a truncated NaN would be).
int SpeedSliderPosition(double speed)
{
    // std::clamp passes NaN through, and converting NaN to int is undefined, so NaN is caught
    // first. Examples: 2.5 gives 2, 70 gives 50, -3 gives 1.
    if (std::isnan(speed))
        return MinimumSpeed;
    return static_cast<int>(std::clamp(speed, double{MinimumSpeed}, double{MaximumSpeed}));
}

// A tick runs the speed's whole steps, rounded up.
QString StepsPerTickText(double speed)
{
    // Examples: 2.5 gives "3 steps per tick", 1 gives "1 step per tick", and zero, negative speeds
    // and NaN all give "0 steps per tick".
    const double steps = speed > 0.0 ? std::ceil(speed) : 0.0;
    return steps == 1.0 ? QString("1 step per tick") : QString("%1 steps per tick").arg(steps);
}

// The integrators in the order of EIntegrator, with what each is good for.
struct CIntegratorEntry {
    const char* Name;
    const char* Explanation;
};
// The order matters: FillIntegratorList selects the entry at the integer value of
// Settings.Integrator, and OnIntegratorChosen casts the chosen index back to EIntegrator.
constexpr CIntegratorEntry IntegratorEntries[] = {
    {"Semi-implicit Euler", "The classic fixed step: fast and simple, first order. Orbits drift unless the "
                            "time step is small."},
    {"Leapfrog", "Kick-drift-kick, second order and time-reversible at the same cost: keeps the energy of "
                 "steady orbits over long runs."},
    {"Adaptive (15th order)", "Splits each step into as many sub-steps as the tolerance needs: eccentric orbits "
                              "and close encounters stay right at any time step, at more cost."},
};

} // namespace

CSimulationSettingsPage::CSimulationSettingsPage(CSimulationSettings& settings, const CPlanetArray& planets,
                                                 QWidget* parent)
    : COrbivistaPage(parent), Settings(settings), Planets(planets)
{
    // The widgets must exist before ConnectHandlers connects them; the record's values appear only
    // when LoadControls runs.
    CreateControls();
    ConnectHandlers();
}

void CSimulationSettingsPage::CreateControls()
{
    // Only the two fields given a quantity have captions that ShowUnits relabels with the scene's
    // unit; the exponent and the tolerance are plain numbers.
    GEdit = new CNumberEdit("GEdit", "Gravitational Constant", CNumberEdit::EKind::Number, this,
                            EQuantity::GravitationalConstant);
    DistanceExponentEdit =
        new CNumberEdit("DistanceExponentEdit", "Distance Exponent", CNumberEdit::EKind::Number, this);
    TimestepEdit = new CNumberEdit("TimestepEdit", "Time Step", CNumberEdit::EKind::Number, this, EQuantity::Time);
    CalculateButton = MakeNamedButton(this, "Calculate", "CalculateButton");
    CollisionList = new QComboBox(this);
    CollisionList->setObjectName("CollisionList");
    IntegratorList = new QComboBox(this);
    IntegratorList->setObjectName("IntegratorList");
    ToleranceEdit = new CNumberEdit("ToleranceEdit", "Tolerance", CNumberEdit::EKind::Number, this);
    ForceMethodList = new QComboBox(this);
    ForceMethodList->setObjectName("ForceMethodList");
    OpeningAngleSpin = new QDoubleSpinBox(this);
    OpeningAngleSpin->setObjectName("OpeningAngleSpin");
    // Keyboard tracking is off below, so a committed value in this range, in steps of 0.05 shown
    // to two decimals, is what reaches OnOpeningAngleChanged.
    OpeningAngleSpin->setRange(0.05, HighestTreeOpeningAngle);
    OpeningAngleSpin->setSingleStep(0.05);
    OpeningAngleSpin->setDecimals(2);
    // Typing changes nothing until the field is left or Enter is pressed.
    OpeningAngleSpin->setKeyboardTracking(false);
    UnitList = new QComboBox(this);
    UnitList->setObjectName("UnitList");
    UnitList->setAccessibleName("Units");
    GCaption = new QLabel("Gravitational Constant:", this);
    TimestepCaption = new QLabel("Time Step:", this);
    ApplyButton = MakeNamedButton(this, "Apply", "ApplyButton");
    StartButton = MakeNamedButton(this, "Start", "StartButton");
    StopButton = MakeNamedButton(this, "Stop", "StopButton");
    ResetButton = MakeNamedButton(this, "Reset", "ResetButton");
    CentreOfMassButton = MakeNamedButton(this, "Centre of Mass Frame", "CentreOfMassButton");
    // The value function is the identity, so the label shows StepsPerTickText of the raw position.
    // The slider has no parent yet; it gets one when the animation box's layout takes it.
    SpeedSlider = new CValueSlider("Speed", MinimumSpeed, MaximumSpeed, [](int position) { return position; },
                                   StepsPerTickText);
    SpeedSlider->setObjectName("SpeedSlider");
    HintLabel = MakeHintLabel(this);
    // Every control it sets a tooltip on must already exist.
    ExplainControls();

    auto* settingsBox = new QGroupBox("Simulation Settings", this);
    auto* settingsGrid = new QGridLayout(settingsBox);
    settingsGrid->addWidget(GCaption, 0, 0);
    settingsGrid->addWidget(GEdit, 0, 1);
    settingsGrid->addWidget(new QLabel("Distance Exponent:"), 1, 0);
    settingsGrid->addWidget(DistanceExponentEdit, 1, 1);
    settingsGrid->addWidget(TimestepCaption, 2, 0);
    settingsGrid->addWidget(TimestepEdit, 2, 1);
    settingsGrid->addWidget(CalculateButton, 2, 2);
    settingsGrid->addWidget(new QLabel("Collision Type:"), 3, 0);
    settingsGrid->addWidget(CollisionList, 3, 1);
    settingsGrid->addWidget(new QLabel("Integrator:"), 4, 0);
    settingsGrid->addWidget(IntegratorList, 4, 1);
    settingsGrid->addWidget(new QLabel("Tolerance:"), 5, 0);
    settingsGrid->addWidget(ToleranceEdit, 5, 1);
    settingsGrid->addWidget(new QLabel("Force Method:"), 6, 0);
    settingsGrid->addWidget(ForceMethodList, 6, 1);
    settingsGrid->addWidget(new QLabel("Opening Angle:"), 7, 0);
    settingsGrid->addWidget(OpeningAngleSpin, 7, 1);
    settingsGrid->addWidget(new QLabel("Units:"), 8, 0);
    settingsGrid->addWidget(UnitList, 8, 1, 1, 2); // room for "Astronomical (au, M☉, d)"
    // Apply spans all three columns of the last row.
    settingsGrid->addWidget(ApplyButton, 9, 0, 1, 3);

    auto* animationBox = new QGroupBox("Animation Controls", this);
    auto* animationLayout = new QVBoxLayout(animationBox);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(StartButton);
    buttonRow->addWidget(StopButton);
    buttonRow->addWidget(ResetButton);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel("Speed:"));
    speedRow->addWidget(SpeedSlider, 1);
    // The value label sits to the right of the slider, which takes the row's spare width.
    speedRow->addWidget(SpeedSlider->ValueLabel());
    animationLayout->addLayout(buttonRow);
    animationLayout->addWidget(CentreOfMassButton);
    animationLayout->addLayout(speedRow);

    auto* pageLayout = new QVBoxLayout(this);
    pageLayout->addWidget(settingsBox);
    pageLayout->addWidget(animationBox);
    // The stretch keeps the hint label at the bottom of the page, below both boxes.
    pageLayout->addStretch(1);
    pageLayout->addWidget(HintLabel);
}

void CSimulationSettingsPage::ExplainControls()
{
    GEdit->setToolTip("The strength of gravity: 6.674e-11 for metres, kilograms and seconds; "
                      "1 for scenes in their own units.");
    DistanceExponentEdit->setToolTip("Gravity falls off with the distance to this power; 2 is Newton's law.");
    TimestepEdit->setToolTip("Simulated time per step: smaller steps are more accurate, larger ones faster.");
    CalculateButton->setToolTip("Suggests a time step for the planets as they are now.");
    CentreOfMassButton->setToolTip("Sets the whole system at rest: the planets' start velocities change alike so "
                                   "that their total momentum is zero, and their places so that their centre of "
                                   "mass is at the origin. Locked planets keep their velocities.");
    CollisionList->setToolTip("What happens when planets touch:\n"
                              "Inelastic: they merge into one;\n"
                              "Elastic: they bounce off each other;\n"
                              "Ghost: they pass through each other.");
    // Built from the same table as the list entries, so the tooltip and the list name the
    // integrators alike.
    QString integrators = "How each step moves the planets:";
    for (const CIntegratorEntry& entry : IntegratorEntries)
        integrators += QString("\n%1: %2").arg(entry.Name, entry.Explanation);
    IntegratorList->setToolTip(integrators);
    ToleranceEdit->setToolTip("The adaptive integrator's accuracy, from 1e-10 to 0.1: smaller is more accurate "
                              "and slower. 1e-9 keeps orbits to about a double's precision.");
    ForceMethodList->setToolTip("How the pulls are summed:\n"
                                "Exact: every pair of planets, the force law to the last digit;\n"
                                "Tree: a Barnes-Hut octree takes distant groups of planets whole, expanding the "
                                "scene's own law\n(any distance exponent) to quadrupole order, and sums near "
                                "planets pair by pair. Touching pairs\nand collisions stay exact. Pays off from "
                                "about 10 000 planets; planets with negative masses\nor numbers out of range "
                                "fall back to the exact sums.");
    OpeningAngleSpin->setToolTip("The tree takes a group of planets whole when it looks smaller than this angle "
                                 "(radians) from the planets it pulls:\nsmaller is more accurate, larger faster. "
                                 "At 0.5 the pulls are typically within 1e-4 of the exact sums.");
    UnitList->setToolTip("What the scene's numbers mean: the pages and the Diagnostics panel name their units, "
                         "and fields also take a value with a unit (\"1 au\", \"30 km/s\"). The numbers "
                         "themselves stay as they are.");
    SpeedSlider->SetExplanation("Steps computed for each frame of the animation (about 66 frames a second): "
                                "more steps, faster motion.");
}

void CSimulationSettingsPage::ConnectHandlers()
{
    for (CNumberEdit* edit : {GEdit, DistanceExponentEdit, TimestepEdit}) {
        // textChanged also fires when ShowNumber sets a text, so showing the record enables Apply;
        // LoadControls disables it again afterwards. textEdited fires only on typing, so the hint
        // line is checked only then.
        connect(edit, &QLineEdit::textChanged, this, [this] { ApplyButton->setEnabled(true); });
        connect(edit, &QLineEdit::textEdited, this, &CSimulationSettingsPage::OnNumberEdited);
    }
    // A tolerance out of its range does not enable Apply by itself.
    connect(ToleranceEdit, &QLineEdit::textChanged, this, &CSimulationSettingsPage::OnToleranceEdited);
    connect(ToleranceEdit, &QLineEdit::textEdited, this, &CSimulationSettingsPage::OnNumberEdited);
    // activated fires only for a user's choice, so the clear and refill in the Fill methods write
    // nothing to the record.
    connect(IntegratorList, &QComboBox::activated, this, &CSimulationSettingsPage::OnIntegratorChosen);
    connect(UnitList, &QComboBox::activated, this, &CSimulationSettingsPage::OnUnitSystemChosen);
    connect(CalculateButton, &QPushButton::clicked, this, &CSimulationSettingsPage::OnCalculate);
    // Only the user's choices: refilling the list must not write the record.
    connect(CollisionList, &QComboBox::activated, this, &CSimulationSettingsPage::OnCollisionChosen);
    connect(ForceMethodList, &QComboBox::activated, this, &CSimulationSettingsPage::OnForceMethodChosen);
    // valueChanged also fires on setValue from code, which is why ShowSettings blocks this spin
    // box's signals while showing the record.
    connect(OpeningAngleSpin, &QDoubleSpinBox::valueChanged, this, &CSimulationSettingsPage::OnOpeningAngleChanged);
    connect(ApplyButton, &QPushButton::clicked, this, &CSimulationSettingsPage::OnApply);
    // Both buttons toggle; the enabling keeps only the fitting one usable.
    connect(StartButton, &QPushButton::clicked, this, &CSimulationSettingsPage::OnToggleAnimation);
    connect(StopButton, &QPushButton::clicked, this, &CSimulationSettingsPage::OnToggleAnimation);
    connect(ResetButton, &QPushButton::clicked, this, &CSimulationSettingsPage::OnReset);
    connect(CentreOfMassButton, &QPushButton::clicked, this, &CSimulationSettingsPage::OnCentreOfMassFrame);
    // Every use of the slider applies the whole page, the texts included.
    ApplyOnMovementOrTouch({SpeedSlider}, this, &CSimulationSettingsPage::ApplySettings);
}

void CSimulationSettingsPage::InitializePage()
{
    // setRange can move the value into the new range and emit valueChanged; the blocker keeps that
    // from applying the whole page.
    QSignalBlocker blocker(SpeedSlider);
    SpeedSlider->setRange(MinimumSpeed, MaximumSpeed);
}

void CSimulationSettingsPage::LoadControls()
{
    // The lists are refilled before ShowSettings, whose UpdateEnables reads the record the lists
    // were set from.
    FillCollisionList();
    FillIntegratorList();
    FillForceMethodList();
    FillUnitList();
    ShowSettings();
    // Last, because the ShowNumber calls in ShowSettings fired textChanged and enabled it.
    ApplyButton->setEnabled(false);
}

void CSimulationSettingsPage::FillCollisionList()
{
    CollisionList->clear();
    CollisionList->addItems({"Inelastic", "Elastic", "Ghost"});
    // A type outside the list (from a scene file) shows no entry.
    CollisionList->setCurrentIndex(static_cast<int>(Settings.CollisionType));
}

void CSimulationSettingsPage::FillIntegratorList()
{
    IntegratorList->clear();
    for (const CIntegratorEntry& entry : IntegratorEntries) {
        IntegratorList->addItem(entry.Name);
        // Each entry also carries its own explanation as the tooltip shown in the drop-down.
        IntegratorList->setItemData(IntegratorList->count() - 1, entry.Explanation, Qt::ToolTipRole);
    }
    IntegratorList->setCurrentIndex(static_cast<int>(Settings.Integrator));
}

void CSimulationSettingsPage::FillForceMethodList()
{
    ForceMethodList->clear();
    ForceMethodList->addItems({"Exact", "Tree"});
    // Only Tree selects the second entry; any other method shows as Exact.
    ForceMethodList->setCurrentIndex(Settings.ForceMethod == EForceMethod::Tree ? 1 : 0);
}

void CSimulationSettingsPage::FillUnitList()
{
    UnitList->clear();
    // The order must match EUnitSystem: the current index is the integer value of
    // KnownUnitSystem's result, and OnUnitSystemChosen casts the index back.
    for (const EUnitSystem system : {EUnitSystem::SI, EUnitSystem::Astronomical, EUnitSystem::Dimensionless})
        UnitList->addItem(QString::fromUtf8(UnitSystemName(system)));
    UnitList->setCurrentIndex(static_cast<int>(KnownUnitSystem(Settings.UnitSystem)));
}

void CSimulationSettingsPage::ShowUnits()
{
    // Only these two captions carry a unit; ShowUnits runs again whenever the unit system changes.
    GCaption->setText(CaptionWithUnit("Gravitational Constant", Settings.UnitSystem, EQuantity::GravitationalConstant));
    TimestepCaption->setText(CaptionWithUnit("Time Step", Settings.UnitSystem, EQuantity::Time));
}

void CSimulationSettingsPage::ShowSettings()
{
    ShowUnits();
    // The fields show the record through Numbers(), the same reader that ReadTexts and the checks
    // use.
    GEdit->ShowNumber(Numbers(), Settings.G);
    DistanceExponentEdit->ShowNumber(Numbers(), Settings.DistanceExponent);
    TimestepEdit->ShowNumber(Numbers(), Settings.Timestep);
    ToleranceEdit->ShowNumber(Numbers(), Settings.IntegratorTolerance);
    // An empty text clears any earlier "Not applied" or field problem.
    ShowHintText(HintLabel, QString());
    {
        // Showing the speed must not apply it: a scene's 2.5 stays 2.5 until
        // the user moves the slider or presses Apply.
        QSignalBlocker blocker(SpeedSlider);
        SpeedSlider->setValue(SpeedSliderPosition(Settings.AnimationSpeed));
    }
    {
        // Without the blocker, showing the angle would write it back and report a change the user
        // never made.
        QSignalBlocker blocker(OpeningAngleSpin);
        OpeningAngleSpin->setValue(Settings.TreeOpeningAngle);
    }
    UpdateEnables();
}

void CSimulationSettingsPage::UpdateEnables()
{
    const bool animating = Owner->IsAnimating();
    // While the animation runs, the force law, the time step and Start are locked; only Stop is
    // usable then.
    for (QWidget* control : std::initializer_list<QWidget*>{GEdit, DistanceExponentEdit, TimestepEdit,
                                                             CalculateButton, ApplyButton, StartButton})
        control->setEnabled(!animating);
    StopButton->setEnabled(animating);
    // The owner also decides whether the start state can move to the centre-of-mass frame.
    CentreOfMassButton->setEnabled(!animating && Owner->CanMoveToCentreOfMassFrame());
    // The opening angle is used only by the tree method, so it follows the force method rather
    // than the animation state.
    OpeningAngleSpin->setEnabled(Settings.ForceMethod == EForceMethod::Tree);
    EnableTolerance();
}

// Only the adaptive integrator has a tolerance; like the other fields, it
// is edited while the animation is stopped.
void CSimulationSettingsPage::EnableTolerance()
{
    ToleranceEdit->setEnabled(!Owner->IsAnimating() && Settings.Integrator == EIntegrator::Adaptive);
}

bool CSimulationSettingsPage::ReadTexts()
{
    // All or none: a text that does not read keeps the record as it is and
    // says so, rather than storing something the user never typed.
    const QString problems = CheckNumberFields(Numbers(), NumberFields());
    // Example: a time step that does not read leaves G and the distance exponent unwritten as
    // well, even if their texts are fine.
    if (!problems.isEmpty()) {
        ShowHintText(HintLabel, "Not applied: " + problems);
        return false;
    }
    GEdit->Read(Numbers(), Settings.G);
    DistanceExponentEdit->Read(Numbers(), Settings.DistanceExponent);
    TimestepEdit->Read(Numbers(), Settings.Timestep);
    // A tolerance outside its range leaves the record's as it was.
    double tolerance = 0.0;
    if (ToleranceEdit->Read(Numbers(), tolerance) && IsIntegratorTolerance(tolerance))
        Settings.IntegratorTolerance = tolerance;
    ShowHintText(HintLabel, QString());
    return true;
}

void CSimulationSettingsPage::ApplySettings()
{
    // The slider's speed counts even when the texts are refused.
    ReadTexts();
    ApplySpeed();
}

void CSimulationSettingsPage::ApplySpeed()
{
    // The position is an integer, so a scene's 2.5 becomes 2 once any apply runs.
    Settings.AnimationSpeed = SpeedSlider->value();
    ReportChange("Simulation Settings");
    // The redraw shows the new speed's effect right away, whatever the texts did.
    Owner->RedrawView();
}

void CSimulationSettingsPage::OnNumberEdited()
{
    // An empty result, when all four fields read, clears the hint line.
    ShowHintText(HintLabel, CheckNumberFields(Numbers(), NumberFields()));
}

QList<CNumberEdit*> CSimulationSettingsPage::NumberFields() const
{
    // The tolerance is checked with the others, so a tolerance text that does not read refuses the
    // whole apply, while one that reads but is out of range does not.
    return {GEdit, DistanceExponentEdit, TimestepEdit, ToleranceEdit};
}

void CSimulationSettingsPage::OnCalculate()
{
    // Only a suggestion: the record changes when the user applies it.
    TimestepEdit->ShowNumber(Numbers(), EstimateTimestep(Settings, Planets));
    // The field was set from code, so Apply is enabled here explicitly; the time step reaches the
    // record only through ReadTexts.
    ApplyButton->setEnabled(true);
}

void CSimulationSettingsPage::OnCollisionChosen(int index)
{
    // The index is cast straight to ECollisionType, so the list's order must match the
    // enumeration.
    Settings.CollisionType = static_cast<ECollisionType>(index);
    ReportChange("Collision Type");
}

void CSimulationSettingsPage::OnForceMethodChosen(int index)
{
    Settings.ForceMethod = index == 1 ? EForceMethod::Tree : EForceMethod::Exact;
    // Called first so the opening angle's spin box follows the new method at once.
    UpdateEnables();
    ReportChange("Force Method");
}

void CSimulationSettingsPage::OnOpeningAngleChanged(double angle)
{
    // Reached from user commits only, since ShowSettings blocks this spin box's signals.
    Settings.TreeOpeningAngle = angle;
    ReportChange("Opening Angle");
}

void CSimulationSettingsPage::OnIntegratorChosen(int index)
{
    Settings.Integrator = static_cast<EIntegrator>(index);
    ReportChange("Integrator");
    // The tolerance field becomes usable or locked as soon as the integrator changes.
    EnableTolerance();
}

// Only the names change: the numbers keep their values in the new units.
void CSimulationSettingsPage::OnUnitSystemChosen(int index)
{
    Settings.UnitSystem = static_cast<EUnitSystem>(index);
    ReportChange("Unit System");
    ShowUnits();
    OnNumberEdited(); // a unit typed before may no longer fit
}

void CSimulationSettingsPage::OnToleranceEdited(const QString& text)
{
    double tolerance = 0.0;
    // A tolerance text also disables Apply when it fails to read or is out of range, even if
    // another field has changed.
    ApplyButton->setEnabled(Numbers().Read(text.toStdString(), tolerance) && IsIntegratorTolerance(tolerance));
}

void CSimulationSettingsPage::OnApply()
{
    // A refused Apply stays available once the texts are mended.
    if (!ReadTexts())
        return;
    ApplySpeed();
    // Disabled only after a successful apply; a refused one leaves Apply enabled.
    ApplyButton->setEnabled(false);
}

void CSimulationSettingsPage::OnToggleAnimation()
{
    // The owner acts first, so UpdateEnables sees the new animation state.
    Owner->ToggleAnimation();
    UpdateEnables();
}

void CSimulationSettingsPage::OnReset()
{
    // A reset can change what the owner reports, so the enables are recomputed afterwards.
    Owner->ResetSimulation();
    UpdateEnables();
}

void CSimulationSettingsPage::OnCentreOfMassFrame()
{
    // After the move the owner may no longer allow it, so the button's state is recomputed.
    Owner->MoveToCentreOfMassFrame();
    UpdateEnables();
}
