/*
 * The field of view tab: one slider maps positions 0 to 100 onto 30 to 130 degrees. LoadControls
 * moves the slider to the stored value, and each user move stores the new value, reports a change
 * and redraws.
 */
#include "pages/FunControlsPage.h"

#include "doc/ViewSettings.h"
#include "pages/ControlsOwner.h"
#include "pages/PageSliders.h"
#include "pages/SliderValueText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The slider's left end, in degrees.
constexpr float NarrowestFieldOfView = 30.0f;

float FieldOfViewAt(int position)
{
    // Position 30 gives 60 degrees, the record's default.
    return static_cast<float>(position) + NarrowestFieldOfView;
}

} // namespace

CFunControlsPage::CFunControlsPage(CFunSettings& fun, QWidget* parent)
    : COrbivistaPage(parent), Fun(fun), FieldOfViewSlider(MakePageSlider("Field of View", 0, 100, FieldOfViewAt, DegreesText))
{
    FieldOfViewSlider->SetExplanation("How much of the scene the view takes in, from top to bottom: "
                                      "smaller values magnify.");
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Field of View");
    label->setBuddy(FieldOfViewSlider);
    row->addWidget(label);
    row->addWidget(FieldOfViewSlider, 1);
    row->addWidget(FieldOfViewSlider->ValueLabel());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();

    ApplyOnMovementOrTouch({FieldOfViewSlider}, this, &CFunControlsPage::ApplyFieldOfView);
}

void CFunControlsPage::LoadControls()
{
    // A value from a scene file outside the range shows at the nearer end and
    // stays in force until the slider moves.
    SetSliderPosition(FieldOfViewSlider, TruncatedPosition(Fun.FieldOfView - NarrowestFieldOfView));
}

void CFunControlsPage::ApplyFieldOfView()
{
    // Any move replaces an out-of-range value from a file with a value within the slider's range.
    Fun.FieldOfView = FieldOfViewAt(FieldOfViewSlider->value());
    ReportChange("Field of View");
    Owner->RedrawView();
}
