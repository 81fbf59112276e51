/*
 * Builds the "Drawing" tab and keeps it in step with a CDrawingSettings. Four file-local functions
 * turn a slider position into the value stored: ambient light, trail length, trail size and points
 * to skip. LoadControls copies the settings into the controls through the inverse mappings. Any
 * click on a check box or radio runs ApplySettings and any slider movement runs ApplySliders; each
 * writes all of its fields back from the controls, reports "Drawing Settings" and asks the owner
 * to redraw the view.
 */
#include "pages/RenderingSettingsPage.h"

#include "doc/DrawingSettings.h"
#include "pages/ControlsOwner.h"
#include "pages/PageSliders.h"
#include "pages/SliderMappings.h"
#include "pages/SliderValueText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

// Trail Accuracy runs from 250 points skipped (left) to none (right).
constexpr double MaxPointsToSkip = 250.0;
// 100 positions times 2.5 cover the 250 points: position 0 skips 250, position 100 skips none.
constexpr double PointsToSkipPerPosition = 2.5;
// The reciprocal of PointsToSkipPerPosition, used by LoadControls to turn a skip count back into a
// position.
constexpr double PositionsPerPointToSkip = 0.4;

// What each slider's position stores.
double AmbientAt(int position)
{
    // Positions 0 to 100 give 0.0 to 1.0; position 35 gives 0.35.
    return position * 0.01;
}

std::int32_t TrailLengthAt(int position)
{
    // At most 100000 points, well inside the integer range.
    return static_cast<std::int32_t>(SliderToPower(position, 1.0));
}

double TrailSizeAt(int position)
{
    // Integer division comes first, so the slider's 10 to 110 give whole sizes 1 to 11; position
    // 57 gives 5.
    return static_cast<double>(position / 10);
}

std::int32_t PointsToSkipAt(int position)
{
    // Position 40 gives 250 - 100 = 150 points skipped; the cast truncates, so position 41 gives
    // 147.5, stored as 147.
    return static_cast<std::int32_t>(MaxPointsToSkip - position * PointsToSkipPerPosition);
}

} // namespace

// The check boxes, radios and sliders are created without a parent and become the page's children
// when their layouts are installed; the button group is not a widget, so it takes the page as its
// parent directly.
CRenderingSettingsPage::CRenderingSettingsPage(CDrawingSettings& drawing, QWidget* parent)
    : COrbivistaPage(parent)
    , Drawing(drawing)
    , VelocityCheck(new QCheckBox("Show Velocity Vectors"))
    , AccelerationCheck(new QCheckBox("Show Acceleration Vectors"))
    , WireframeCheck(new QCheckBox("Wireframe Mode"))
    , ShowNamesCheck(new QCheckBox("Show Names"))
    , AmbientSlider(MakePageSlider("Ambient Lighting", 0, 100, AmbientAt, PercentText))
    , TrailTypeGroup(new QButtonGroup(this))
    , StationaryRadio(new QRadioButton("Stationary"))
    , SimulateMotionRadio(new QRadioButton("To Simulate Motion"))
    , FadeCheck(new QCheckBox("Fade Trails"))
    , TrailLengthSlider(MakePageSlider("Trail Length", 0, 100, TrailLengthAt,
                                       [](double points) { return QString("%1 points").arg(points); }))
    , TrailSizeSlider(MakePageSlider("Trail Size", 10, 110, TrailSizeAt,
                                     [](double size) { return QString("%1 px").arg(size); }))
    , TrailAccuracySlider(MakePageSlider("Trail Accuracy", 0, 100, PointsToSkipAt, [](double skipped) {
        // Skipping n points draws one point in n + 1, so 150 skipped reads "1 in 151 points".
        return skipped == 0.0 ? QString("every point") : QString("1 in %1 points").arg(skipped + 1.0);
    }))
{
    AmbientSlider->SetExplanation("How bright the sides of the planets are that no light-source planet lights.");
    TrailLengthSlider->SetExplanation("How far back along its path a trail reaches, in steps.");
    TrailSizeSlider->SetExplanation("Width of trail lines, or size of trail dots.");
    TrailAccuracySlider->SetExplanation("Draws only every n-th point of a trail: fewer points draw faster but "
                                        "make corners.");
    WireframeCheck->setToolTip("Draws planets and arrows as wire frames.");
    ShowNamesCheck->setToolTip("Writes each planet's name beside it in the view.");
    StationaryRadio->setToolTip("The drawn points of a trail stay where they are on the path.");
    SimulateMotionRadio->setToolTip("The drawn points of a trail move along the path with the planet.");
    FadeCheck->setToolTip("Trails fade out toward their old end.");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeGeneralGroup());
    layout->addWidget(MakeTrailGroup());
    layout->addStretch();

    // clicked fires only for the user's clicks, so the setChecked calls in LoadControls do not
    // write the settings back. The trail-type radios are not listed here: they reach ApplySettings
    // through the group's buttonClicked below.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             VelocityCheck, AccelerationCheck, WireframeCheck, ShowNamesCheck, StationaryRadio, SimulateMotionRadio,
             FadeCheck})
        connect(button, &QAbstractButton::clicked, this, &CRenderingSettingsPage::ApplySettings);
    connect(TrailTypeGroup, &QButtonGroup::buttonClicked, this, &CRenderingSettingsPage::ApplySettings);
    // All four sliders share one handler, which rewrites every slider's field, not only the one
    // that moved.
    ApplyOnMovementOrTouch({AmbientSlider, TrailLengthSlider, TrailSizeSlider, TrailAccuracySlider}, this,
                    &CRenderingSettingsPage::ApplySliders);
}

QWidget* CRenderingSettingsPage::MakeGeneralGroup()
{
    auto* group = new QGroupBox("General");
    auto* grid = new QGridLayout(group);
    grid->addWidget(VelocityCheck, 0, 0);
    grid->addWidget(AccelerationCheck, 1, 0);
    grid->addWidget(WireframeCheck, 2, 0);
    grid->addWidget(ShowNamesCheck, 3, 0);
    auto* ambientLabel = new QLabel("Ambient Lighting");
    ambientLabel->setBuddy(AmbientSlider);
    grid->addWidget(ambientLabel, 0, 1, Qt::AlignHCenter);
    grid->addWidget(AmbientSlider, 1, 1);
    grid->addWidget(AmbientSlider->ValueLabel(), 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QWidget* CRenderingSettingsPage::MakeTrailGroup()
{
    auto* typeBox = new QGroupBox("Trail Type");
    auto* typeLayout = new QVBoxLayout(typeBox);
    // These radios are held only by the group, so LoadControls and ApplySettings reach them
    // through button(id) and checkedId().
    const std::pair<const char*, TrailTypes> trailTypes[] = {{"Line", TrailLine}, {"Dots", TrailDots}, {"None", TrailNone}};
    for (const auto& [caption, type] : trailTypes) {
        auto* radio = new QRadioButton(caption);
        TrailTypeGroup->addButton(radio, type);
        typeLayout->addWidget(radio);
    }

    auto* pointsBox = new QGroupBox("Draw trail definition points");
    auto* pointsLayout = new QVBoxLayout(pointsBox);
    pointsLayout->addWidget(StationaryRadio);
    pointsLayout->addWidget(SimulateMotionRadio);
    auto* pointsColumn = new QVBoxLayout;
    pointsColumn->addWidget(pointsBox);
    pointsColumn->addWidget(FadeCheck);
    pointsColumn->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addWidget(typeBox);
    choices->addLayout(pointsColumn);
    choices->addStretch();

    auto* sliders = new QGridLayout;
    AddSliderRow(sliders, 0, "Trail Length", TrailLengthSlider);
    AddSliderRow(sliders, 1, "Trail Size", TrailSizeSlider);
    AddSliderRow(sliders, 2, "Trail Accuracy", TrailAccuracySlider);

    auto* group = new QGroupBox("Trail Controls");
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(choices);
    layout->addLayout(sliders);
    return group;
}

// Runs the slider mappings backwards. A position that does not match the stored value exactly is
// only written back when a slider is touched.
void CRenderingSettingsPage::LoadControls()
{
    VelocityCheck->setChecked(Drawing.VectorsDisplayVelocity);
    AccelerationCheck->setChecked(Drawing.VectorsDisplayAcceleration);
    WireframeCheck->setChecked(Drawing.WireframeMode);
    ShowNamesCheck->setChecked(Drawing.ShowNames);
    if (QAbstractButton* trailType = TrailTypeGroup->button(Drawing.TrailType))
        trailType->setChecked(true);
    (Drawing.TrailStationary ? StationaryRadio : SimulateMotionRadio)->setChecked(true);
    FadeCheck->setChecked(Drawing.TrailFade);

    // Ambient 0.35 gives position 35.
    SetSliderPosition(AmbientSlider, TruncatedPosition(Drawing.LightingAmbient * 100.0));
    SetSliderPosition(TrailLengthSlider, PowerToSlider(Drawing.TrailLength, 1.0));
    // Whole pixels only: the slider moves in tenths but stores whole sizes.
    SetSliderPosition(TrailSizeSlider, TruncatedPosition(std::trunc(Drawing.TrailSize) * 10.0));
    // Inverse of PointsToSkipAt: 150 points skipped gives (250 - 150) * 0.4 = 40.
    SetSliderPosition(TrailAccuracySlider, TruncatedPosition((MaxPointsToSkip - Drawing.TrailNumPointsToSkip) * PositionsPerPointToSkip));
}

// Every check and radio field is written from the controls, whichever one was clicked.
void CRenderingSettingsPage::ApplySettings()
{
    Drawing.VectorsDisplayVelocity = VelocityCheck->isChecked();
    Drawing.VectorsDisplayAcceleration = AccelerationCheck->isChecked();
    Drawing.WireframeMode = WireframeCheck->isChecked();
    Drawing.ShowNames = ShowNamesCheck->isChecked();
    // checkedId() is -1 while no trail-type radio is checked, for example after loading a value no
    // button stands for; the stored value is then kept.
    if (const int trailType = TrailTypeGroup->checkedId(); trailType != -1)
        Drawing.TrailType = trailType;
    // False means Simulate Motion is checked; the two radios share one group box, so only one of
    // them can be checked.
    Drawing.TrailStationary = StationaryRadio->isChecked();
    Drawing.TrailFade = FadeCheck->isChecked();
    ReportChange("Drawing Settings");
    Owner->RedrawView();
}

// Touching one slider also stores the others' current positions, so a trail size of 5.5 loaded as
// 5 is written back as 5.
void CRenderingSettingsPage::ApplySliders()
{
    Drawing.LightingAmbient = AmbientAt(AmbientSlider->value());
    Drawing.TrailLength = TrailLengthAt(TrailLengthSlider->value());
    Drawing.TrailSize = TrailSizeAt(TrailSizeSlider->value());
    Drawing.TrailNumPointsToSkip = PointsToSkipAt(TrailAccuracySlider->value());
    ReportChange("Drawing Settings");
    Owner->RedrawView();
}
