/*
 * Binds the Environment tab's controls to a CEnvironmentSettings record: LoadControls and
 * ShowPlane copy the record into the controls, and each user action copies the controls back,
 * reports one named scene change and asks the owner to redraw. Only the solar plane selected in
 * the plane list is shown and edited, and switching rows reloads the plane controls without
 * writing anything. Slider positions become stored values through the helpers below and are turned
 * back into positions by their inverses in ShowPlane, so the two directions must change together.
 * Changes to the star count or the star distribution also invalidate the star field, so it is
 * generated anew.
 */
#include "pages/EnvironmentSettingsPage.h"

#include "doc/EnvironmentSettings.h"
#include "doc/NumberReader.h"
#include "pages/ControlsOwner.h"
#include "pages/NamedControls.h"
#include "pages/NumberEdit.h"
#include "pages/PageSliders.h"
#include "pages/SliderMappings.h"
#include "pages/SliderValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <initializer_list>

namespace {

// Upper clamp for the stored star count: a typed count above it is stored as this value.
constexpr double MaxStarCount = 50000.0;

// The warp factor is 1.0 at position 25.
constexpr double WarpFactorScale = 25.0;
// Localization falls as its slider moves right: 1.0 at position 80.
constexpr std::int32_t LocalizationReversal = 120;
// Position 0 passes 120 to SliderToPower and position 100 passes 20, so the stored localization
// shrinks as the slider moves right.
constexpr double LocalizationScale = 40.0;

// What each plane slider's position stores.
double WholeValueAt(int position)
{
    // Size and resolution store the slider position unchanged: position 40 stores 40.0.
    return position;
}

double WarpFactorAt(int position)
{
    // ShowPlane inverts this with PowerToSlider on the same scale.
    return SliderToPower(position, WarpFactorScale);
}

double LocalizationAt(int position)
{
    // The reversal makes the power's argument count down as the slider moves right: position 30
    // passes 90 to SliderToPower.
    return SliderToPower(LocalizationReversal - position, LocalizationScale);
}

} // namespace

// WarpOutCheck and SplineCheck get this page as their parent here because BuildLayout hides them
// and never puts them in a layout. The other widgets gain their parent when the layouts are
// installed.
CEnvironmentSettingsPage::CEnvironmentSettingsPage(CEnvironmentSettings& environment, QWidget* parent)
    : COrbivistaPage(parent)
    , Environment(environment)
    , ReverseCheck(new QCheckBox("Reverse Background Colors"))
    , AxesCheck(new QCheckBox("Display Axes"))
    , LabelsCheck(new QCheckBox("Display Axes Labels"))
    , StarsCheck(new QCheckBox("Display Stars"))
    , StarCountEdit(new CNumberEdit("StarCountEdit", "Number of Stars", CNumberEdit::EKind::Number))
    , DistributionBox(new QComboBox)
    , FieldBox(new QComboBox)
    , PlaneList(new QListWidget)
    , DisplayCheck(new QCheckBox("Display Solar Plane"))
    , WarpCheck(new QCheckBox("Warp Solar Plane"))
    , WarpOutCheck(new QCheckBox("Warp Out Of Plane", this))
    , SplineCheck(new QCheckBox("Spline Solar Plane", this))
    , DiskRadio(new QRadioButton("Disk"))
    , SquareRadio(new QRadioButton("Square"))
    , SizeSlider(MakePageSlider("Size", 0, 100, WholeValueAt, UnitsText))
    , ResolutionSlider(MakePageSlider("Resolution", 0, 100, WholeValueAt,
                                      [](double divisions) { return QString("%1 divisions").arg(divisions); }))
    , WarpBlendSlider(MakePageSlider("Warp Scaling True to Uniform", 0, 100, SliderToBlend, BlendText))
    , WarpFactorSlider(MakePageSlider("Warp Scaling Factor", 0, 100, WarpFactorAt, FactorText))
    , LocalizationSlider(MakePageSlider("Localization", 0, 100, LocalizationAt, UnitsText))
    , HintLabel(MakeHintLabel(this))
{
    // BuildLayout fills the combo boxes and the plane list, and the range checks in LoadControls
    // compare against those entry counts.
    BuildLayout();

    // The clicked signal fires only on user action and not on setChecked, so LoadControls and
    // ShowPlane can set these buttons without storing anything.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ReverseCheck, AxesCheck, LabelsCheck, StarsCheck, DisplayCheck, WarpCheck, WarpOutCheck, SplineCheck, DiskRadio,
             SquareRadio})
        connect(button, &QAbstractButton::clicked, this, &CEnvironmentSettingsPage::ApplyEnvironment);
    // All five sliders share ApplyEnvironment, which rewrites every field of the selected plane,
    // not only the field of the slider that moved.
    ApplyOnMovementOrTouch({SizeSlider, ResolutionSlider, WarpBlendSlider, WarpFactorSlider, LocalizationSlider}, this,
                    &CEnvironmentSettingsPage::ApplyEnvironment);
    // User edits only: showing the record's count must not count as typing.
    connect(StarCountEdit, &QLineEdit::textEdited, this, &CEnvironmentSettingsPage::ApplyStarCount);
    // The activated signal is emitted only when the user chooses an entry, so setCurrentIndex in
    // LoadControls reports no change.
    connect(DistributionBox, &QComboBox::activated, this, &CEnvironmentSettingsPage::ApplyDistribution);
    connect(FieldBox, &QComboBox::activated, this, &CEnvironmentSettingsPage::ApplyFieldVisualization);
    // Changing the row only shows the newly selected plane and records no change.
    connect(PlaneList, &QListWidget::currentRowChanged, this, &CEnvironmentSettingsPage::ShowPlane);
}

void CEnvironmentSettingsPage::InitializePage()
{
    // When this changes the row, currentRowChanged fires and ShowPlane fills the plane controls.
    PlaneList->setCurrentRow(InitialPlane);
}

void CEnvironmentSettingsPage::LoadControls()
{
    // A stored distribution outside the box's entries shows no entry (-1) rather than a wrong one:
    // a value of 5 with two entries shows blank.
    const bool distributionShown = Environment.StarDistribution >= 0 && Environment.StarDistribution < DistributionBox->count();
    DistributionBox->setCurrentIndex(distributionShown ? Environment.StarDistribution : -1);
    StarCountEdit->ShowNumber(Numbers(), Environment.StarsNumber);
    // Clears any hint left from an earlier unreadable entry, because the field now shows the
    // stored count.
    ShowHintText(HintLabel, QString());
    StarsCheck->setChecked(Environment.StarsDisplay);
    AxesCheck->setChecked(Environment.AxesDisplay);
    LabelsCheck->setChecked(Environment.AxesLabelsDisplay);
    ReverseCheck->setChecked(Environment.ReverseBackground);
    // A value of a scene file that names no style shows no entry and stays
    // until the user chooses one.
    const std::int32_t field = Environment.FieldVisualizationType;
    FieldBox->setCurrentIndex(field >= 0 && field < FieldBox->count() ? field : -1);
    // Fills the plane controls from the selected row; with no row selected they keep what they
    // showed.
    ShowPlane();
}

CSolarPlane* CEnvironmentSettingsPage::SelectedPlane()
{
    const int row = PlaneList->currentRow();
    // Guards both an empty selection (-1) and a row beyond the record's planes, so callers get
    // nullptr instead of an out-of-range index.
    if (row < 0 || static_cast<std::size_t>(row) >= Environment.SolarPlanes.size())
        return nullptr;
    return &Environment.SolarPlanes[static_cast<std::size_t>(row)];
}

void CEnvironmentSettingsPage::ShowPlane()
{
    const CSolarPlane* plane = SelectedPlane();
    if (!plane)
        return;
    DisplayCheck->setChecked(plane->Display);
    WarpCheck->setChecked(plane->Warp);
    WarpOutCheck->setChecked(plane->WarpOutOfPlane);
    SplineCheck->setChecked(plane->Spline);
    (plane->Disk ? DiskRadio : SquareRadio)->setChecked(true);
    // Each position inverts the mapping that ApplyEnvironment uses when it stores a value from
    // that slider.
    SetSliderPosition(SizeSlider, TruncatedPosition(plane->Size));
    SetSliderPosition(ResolutionSlider, TruncatedPosition(plane->Resolution));
    SetSliderPosition(WarpBlendSlider, BlendToSlider(plane->WarpScaling));
    SetSliderPosition(WarpFactorSlider, PowerToSlider(plane->WarpScalingFactor, WarpFactorScale));
    // Subtracting from LocalizationReversal undoes the reversal in LocalizationAt.
    SetSliderPosition(LocalizationSlider, LocalizationReversal - PowerToSlider(plane->WarpLocalization, LocalizationScale));
    // The enables follow the checks that were just set.
    UpdatePlaneEnables();
}

void CEnvironmentSettingsPage::UpdatePlaneEnables()
{
    // A hidden plane can still keep its warp settings: the display check does
    // not gate the warp controls.
    const bool display = DisplayCheck->isChecked();
    // Size, resolution and the warp check are usable only while the plane is displayed.
    for (QWidget* control : std::initializer_list<QWidget*>{SizeSlider, ResolutionSlider, WarpCheck})
        control->setEnabled(display);
    // The warp controls follow only the warp check, so they stay enabled while warp is checked
    // even if the plane is hidden and the warp check itself is disabled.
    const bool warp = WarpCheck->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{WarpOutCheck, SplineCheck, WarpBlendSlider, WarpFactorSlider, LocalizationSlider})
        control->setEnabled(warp);
}

void CEnvironmentSettingsPage::ApplyEnvironment()
{
    // The enables are updated first, so a click on Display or Warp at once greys out or frees the
    // dependent controls.
    UpdatePlaneEnables();
    Environment.StarsDisplay = StarsCheck->isChecked();
    Environment.AxesDisplay = AxesCheck->isChecked();
    Environment.AxesLabelsDisplay = LabelsCheck->isChecked();
    Environment.ReverseBackground = ReverseCheck->isChecked();

    // With no plane selected the general settings above are still stored, but this early return
    // skips ReportChange and the redraw.
    CSolarPlane* plane = SelectedPlane();
    if (!plane)
        return;
    plane->Display = DisplayCheck->isChecked();
    plane->Warp = WarpCheck->isChecked();
    plane->WarpOutOfPlane = WarpOutCheck->isChecked();
    plane->Spline = SplineCheck->isChecked();
    // Disk is stored as "not Square", so with neither radio button checked the plane counts as a
    // disk.
    plane->Disk = !SquareRadio->isChecked();
    // Every plane field is rewritten from its control, whichever control fired.
    plane->Size = WholeValueAt(SizeSlider->value());
    plane->Resolution = WholeValueAt(ResolutionSlider->value());
    plane->WarpScaling = SliderToBlend(WarpBlendSlider->value());
    plane->WarpScalingFactor = WarpFactorAt(WarpFactorSlider->value());
    plane->WarpLocalization = LocalizationAt(LocalizationSlider->value());
    ReportChange("Environment Settings");
    Owner->RedrawView();
}

void CEnvironmentSettingsPage::ApplyStarCount()
{
    // A text that does not read changes nothing and is named; one that does
    // is stored as a whole count within the range, which the field then shows.
    double count = 0.0;
    // Read fails on text that does not read as a number, and then the record and the typed text
    // stay as they are.
    if (!StarCountEdit->Read(Numbers(), count)) {
        ShowHintText(HintLabel, StarCountEdit->Problem());
        return;
    }
    ShowHintText(HintLabel, QString());
    // The count is clamped to 0..50000 and then truncated toward zero: 123.9 stores 123, -5 stores
    // 0 and 80000 stores 50000.
    Environment.StarsNumber = static_cast<std::int32_t>(std::clamp(count, 0.0, MaxStarCount));
    ReportChange("Star Count");
    // The star field depends on the count, so it is generated anew at the next frame, before the
    // redraw shows it.
    Owner->InvalidateStars();
    Owner->RedrawView();
    // Leaving a text that already shows the stored count alone keeps the caret
    // where the user is typing.
    const QString stored = QString::fromStdString(Numbers().Show(Environment.StarsNumber));
    // Typing 80000 rewrites the field to show the stored 50000, while text that already equals
    // Show's form stays untouched. setText does not emit textEdited, so this does not call
    // ApplyStarCount again.
    if (StarCountEdit->text() != stored)
        StarCountEdit->setText(stored);
}

void CEnvironmentSettingsPage::ApplyDistribution()
{
    // Any index other than StarsRandom stores StarsGalaxy.
    Environment.StarDistribution = DistributionBox->currentIndex() == StarsRandom ? StarsRandom : StarsGalaxy;
    ReportChange("Star Distribution");
    Owner->InvalidateStars();
    Owner->RedrawView();
}

void CEnvironmentSettingsPage::ApplyFieldVisualization()
{
    // The index is stored as it is; it equals the FieldVisualizationType value because BuildLayout
    // adds the seven entries in that order.
    Environment.FieldVisualizationType = FieldBox->currentIndex();
    ReportChange("Field Visualization");
    Owner->RedrawView();
}
