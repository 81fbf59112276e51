/*
 * Shows the view record's look-at and look-from choices as two combo boxes, each listing fixed
 * options followed by one entry per planet. LoadControls refills both boxes from the planet array
 * and then turns the record into entry indices, writing a repaired planet index back into the
 * record when the stored one names no planet. ApplySelection turns both current entries back into
 * options and planet indices, reports the change and has the owner redraw.
 */
#include "pages/ViewControlsPage.h"

#include "doc/ViewSettings.h"
#include "pages/ControlsOwner.h"
#include "sim/Planet.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Look At entries before the planets; the planets follow from entry 3.
enum LookAtEntries : int {
    // These values are entry indices, and the first planet entry is also the offset: look-at entry
    // 3 + i stands for planet i.
    OriginEntry = 0,
    MouseControlledEntry = 1,
    DirectionOfMotionEntry = 2,
    FirstLookAtPlanetEntry = 3,
};
// The Look From box starts with "Mouse controlled", then the planets.
enum LookFromEntries : int {
    LookFromMouseEntry = 0,
    FirstLookFromPlanetEntry = 1,
};

// Shown as plain text, so the indentation and blank line stay as written.
constexpr const char* HelpText = "Additional View Controls:\n"
                                 "\n"
                                 "    Left mouse button rotates the view\n"
                                 "    Right mouse button zooms the view";

QComboBox* MakeBox(const QString& name)
{
    auto* box = new QComboBox;
    box->setAccessibleName(name);
    return box;
}

QLabel* MakeCaption(const QString& text, QComboBox* box)
{
    auto* label = new QLabel(text);
    label->setBuddy(box);
    return label;
}

// An entry past the end (a planet option with no planets) selects nothing.
void SelectEntry(QComboBox* box, int entry)
{
    // Example: with no planets, a planet option's entry 3 is past the two-entry count, so index -1
    // leaves the box blank.
    box->setCurrentIndex(entry < box->count() ? entry : -1);
}

} // namespace

CViewControlsPage::CViewControlsPage(CViewSettings& view, CPlanetArray& planets, QWidget* parent)
    : COrbivistaPage(parent), View(view), Planets(planets), LookAtBox(MakeBox("Look At Point")), LookFromBox(MakeBox("Look From Point"))
{
    auto* help = new QLabel(HelpText);
    help->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeCaption("Look At Point:", LookAtBox));
    layout->addWidget(LookAtBox);
    layout->addWidget(MakeCaption("Look From Point:", LookFromBox));
    layout->addWidget(LookFromBox);
    layout->addSpacing(8);
    layout->addWidget(help);
    layout->addStretch();

    // activated comes from the user only, never from filling the boxes.
    connect(LookAtBox, &QComboBox::activated, this, &CViewControlsPage::ApplySelection);
    connect(LookFromBox, &QComboBox::activated, this, &CViewControlsPage::ApplySelection);
}

void CViewControlsPage::LoadControls()
{
    // Filled before selecting, since SelectEntry compares against the refilled count.
    FillBoxes();
    SelectEntry(LookAtBox, LookAtEntry());
    SelectEntry(LookFromBox, LookFromEntry());
}

void CViewControlsPage::FillBoxes()
{
    LookAtBox->clear();
    LookFromBox->clear();
    LookAtBox->addItems({"Origin (0,0,0)", "Mouse controlled", "Direction of motion"});
    LookFromBox->addItem("Mouse controlled");
    // Names are labels and may repeat; the entry's place tells the planets apart.
    for (const CPlanet& planet : Planets) {
        const QString entry = "Planet: " + QString::fromStdString(planet.Name);
        LookAtBox->addItem(entry);
        LookFromBox->addItem(entry);
    }
}

int CViewControlsPage::LookAtEntry()
{
    switch (View.LookAtOption) {
    case LookAtOrigin:
        return OriginEntry;
    case LookAtMouseControlled:
        return MouseControlledEntry;
    case LookAtDirectionOfMotion:
        return DirectionOfMotionEntry;
    case LookAtPlanetOption:
        // Example: with five planets a stored index of 7 becomes 0 here, so the record now names
        // planet 0 and entry 3 is selected.
        View.LookAtPlanet = CorrectedPlanetIndex(View.LookAtPlanet);
        return FirstLookAtPlanetEntry + View.LookAtPlanet;
    default:
        // Any other option selects nothing.
        return -1;
    }
}

int CViewControlsPage::LookFromEntry()
{
    switch (View.LookFromOption) {
    case LookFromMouseControlled:
        return LookFromMouseEntry;
    case LookFromPlanetOption:
        View.LookFromPlanet = CorrectedPlanetIndex(View.LookFromPlanet);
        return FirstLookFromPlanetEntry + View.LookFromPlanet;
    default:
        // Look from the origin, which a scene file can hold but the box does not offer.
        return -1;
    }
}

std::int32_t CViewControlsPage::CorrectedPlanetIndex(std::int32_t index) const
{
    // The cast is safe only after the index >= 0 check; any index outside the array becomes 0.
    const bool namesPlanet = index >= 0 && static_cast<std::size_t>(index) < Planets.GetSize();
    return namesPlanet ? index : 0;
}

void CViewControlsPage::ApplySelection()
{
    const int lookAt = LookAtBox->currentIndex();
    // Both boxes are read whichever one was activated; a look-at box showing nothing (index -1)
    // falls through to the origin.
    if (lookAt >= FirstLookAtPlanetEntry) {
        View.LookAtOption = LookAtPlanetOption;
        View.LookAtPlanet = lookAt - FirstLookAtPlanetEntry;
    } else if (lookAt == MouseControlledEntry) {
        View.LookAtOption = LookAtMouseControlled;
    } else if (lookAt == DirectionOfMotionEntry) {
        View.LookAtOption = LookAtDirectionOfMotion;
    } else {
        View.LookAtOption = LookAtOrigin;
    }

    const int lookFrom = LookFromBox->currentIndex();
    if (lookFrom >= FirstLookFromPlanetEntry) {
        View.LookFromOption = LookFromPlanetOption;
        View.LookFromPlanet = lookFrom - FirstLookFromPlanetEntry;
    } else {
        // A look-from box showing nothing (index -1) is written as mouse controlled.
        View.LookFromOption = LookFromMouseControlled;
    }
    // Reported once for both boxes, then the owner redraws with the new view.
    ReportChange("View Choice");
    Owner->RedrawView();
}
