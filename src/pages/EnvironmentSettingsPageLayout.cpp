/*
 * Builds the Environment tab's widgets. BuildLayout fills the combo boxes and the plane list,
 * hides the two plane checks that are never shown, and sets the tooltips; it then stacks a General
 * group, a Solar Plane group and the hint label. The page stores the index of each combo entry
 * directly, so the order of the entries fixes what the stored values mean. The plane list is sized
 * to show all its entries without scrolling.
 */
#include "pages/EnvironmentSettingsPage.h"

#include "pages/NamedControls.h"
#include "pages/NumberEdit.h"
#include "pages/PageSliders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The plane list shows its three entries without scrolling.
void FitToEntries(QListWidget* list)
{
    // The frame is counted on both sides of the list.
    const int frame = 2 * list->frameWidth();
    // The height is the number of rows times the first row's height, plus the frame: three rows of
    // 18 pixels with a 1-pixel frame give 56.
    list->setFixedHeight(list->count() * list->sizeHintForRow(0) + frame);
    // The width fits the widest entry plus the frame and a fixed margin.
    list->setFixedWidth(list->sizeHintForColumn(0) + frame + 24);
}

QLabel* MakeCaption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    // The buddy ties the caption to its control, so a mnemonic in the caption's text would move
    // focus to that control.
    label->setBuddy(buddy);
    return label;
}

QFrame* MakeEtchedLine()
{
    auto* line = new QFrame;
    // Together with the sunken shadow this draws an etched horizontal rule, used beside the Warp
    // Scaling heading.
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void CEnvironmentSettingsPage::BuildLayout()
{
    // The accessible names name these controls for assistive tools; their visible captions are
    // separate labels.
    DistributionBox->setAccessibleName("Star Distribution");
    // The page stores each entry's index directly, so this order fixes the stored values.
    DistributionBox->addItems({"Random", "Galaxy"});
    FieldBox->setAccessibleName("Field Visualization");
    // Seven entries in FieldVisualizationType order 0 to 6; LoadControls shows a blank box for any
    // value outside this count.
    FieldBox->addItems(
        {"Off", "Field Lines", "Contours", "Direction Grid", "Points", "Gravity Field Lines", "Potential"});
    PlaneList->setAccessibleName("Solar Plane");
    // The row number indexes Environment.SolarPlanes, so the order XY, XZ, YZ is the order of the
    // record's planes.
    PlaneList->addItems({"XY", "XZ", "YZ"});
    // These two are hidden and never added to a layout, yet ShowPlane and ApplyEnvironment still
    // carry the plane's values through them.
    WarpOutCheck->hide();
    SplineCheck->hide();
    ExplainControls();

    // Installing the layout on this page reparents every widget placed in it to the page.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeGeneralGroup());
    layout->addWidget(MakePlaneGroup());
    // The stretch keeps the groups at the top and the hint label at the bottom.
    layout->addStretch();
    layout->addWidget(HintLabel);
}

QWidget* CEnvironmentSettingsPage::MakeGeneralGroup()
{
    auto* group = new QGroupBox("General");
    auto* grid = new QGridLayout(group);
    grid->addWidget(AxesCheck, 0, 0);
    grid->addWidget(LabelsCheck, 1, 0);
    grid->addWidget(ReverseCheck, 2, 0);
    // The stars check spans columns 1 and 2, above the count, distribution and field rows that it
    // heads.
    grid->addWidget(StarsCheck, 0, 1, 1, 2);
    grid->addWidget(MakeCaption("Number of Stars:", StarCountEdit), 1, 1);
    grid->addWidget(StarCountEdit, 1, 2);
    grid->addWidget(MakeCaption("Star Distribution:", DistributionBox), 2, 1);
    grid->addWidget(DistributionBox, 2, 2);
    grid->addWidget(MakeCaption("Field Visualization:", FieldBox), 3, 1);
    grid->addWidget(FieldBox, 3, 2);
    // Column 0 takes the spare width, which pushes the star settings to the right.
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* CEnvironmentSettingsPage::MakePlaneGroup()
{
    // Sizing needs the list already filled, which BuildLayout does before calling this.
    FitToEntries(PlaneList);

    auto* checks = new QVBoxLayout;
    checks->addWidget(DisplayCheck);
    checks->addWidget(WarpCheck);
    checks->addStretch();

    auto* shape = new QGroupBox("Shape");
    auto* shapeLayout = new QVBoxLayout(shape);
    shapeLayout->addWidget(DiskRadio);
    shapeLayout->addWidget(SquareRadio);

    auto* choices = new QHBoxLayout;
    // Aligned to the top so that the fixed-height list is not centred against the taller shape
    // group.
    choices->addWidget(PlaneList, 0, Qt::AlignTop);
    choices->addLayout(checks);
    choices->addWidget(shape);
    choices->addStretch();

    auto* sliders = new QGridLayout;
    AddSliderRow(sliders, 0, "Size", SizeSlider);
    AddSliderRow(sliders, 1, "Resolution", ResolutionSlider);
    auto* warpHeading = new QHBoxLayout;
    warpHeading->addWidget(new QLabel("Warp Scaling"));
    warpHeading->addWidget(MakeEtchedLine(), 1);
    // The heading spans all three slider columns.
    sliders->addLayout(warpHeading, 2, 0, 1, 3);
    AddSliderRow(sliders, 3, "Factor", WarpFactorSlider);
    AddSliderRow(sliders, 4, "True", WarpBlendSlider, "Uniform");
    AddSliderRow(sliders, 5, "Localization", LocalizationSlider);
    // Column 1 takes the spare width of the slider grid.
    sliders->setColumnStretch(1, 1);

    auto* group = new QGroupBox("Solar Plane Controls");
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(choices);
    layout->addLayout(sliders);
    return group;
}

void CEnvironmentSettingsPage::ExplainControls()
{
    ReverseCheck->setToolTip("A white background with black stars and dark text.");
    DistributionBox->setToolTip("Random: stars all around. Galaxy: most stars in a disk, as in the Milky Way.");
    FieldBox->setToolTip("Draws the gravitational field around the planets.\n"
                         "Pictures of the planets' layout alone (masses not counted):\n"
                         "Field Lines: lines that leave every planet;\n"
                         "Contours: lines of equal strength in seven horizontal planes;\n"
                         "Direction Grid: short lines on a grid, pointing toward the planets;\n"
                         "Points: points on a grid, larger where the field is stronger.\n"
                         "Pictures of the scene's own gravity (its G, masses and distance exponent):\n"
                         "Gravity Field Lines: the way a small body is pulled, from far out into the planets;\n"
                         "Potential: lines of equal potential in the first solar plane, colored from shallow "
                         "(blue) to deep (red).");
    PlaneList->setToolTip("The solar plane that the controls below set: the XY, XZ or YZ plane.");
    WarpCheck->setToolTip("Bends the plane by the planets, like a rubber sheet with weights on it.");
    SizeSlider->SetExplanation("Radius of a disk, or 0.7 of the side of a square.");
    ResolutionSlider->SetExplanation("How many lines the plane is drawn with.");
    WarpFactorSlider->SetExplanation("How deep the planets press the plane.");
    WarpBlendSlider->SetExplanation("True: a planet's well is as deep as its mass makes it.\n"
                                    "Uniform: every planet makes a well of the same depth.\n"
                                    "Between them: a mix of the two.");
    LocalizationSlider->SetExplanation("How wide each planet's well is.");
}
