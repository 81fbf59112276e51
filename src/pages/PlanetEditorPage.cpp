/*
 * Drives the planet editor tab: a list of the planets, number fields and check boxes for the
 * selected planet, and buttons that add, remove and apply, compute a circular-orbit velocity or
 * open the orbit dialog. A list row is also the planet's index, so handlers read SelectedRow and
 * guard it with IsPlanetRow. Number fields reach the planet only through Apply, all or none, while
 * flags and colour apply at once. A change to the planets calls Owner's CommitPlanets, then
 * FitSystemScale where sizes or positions change, then RedrawView, and ReportChange names the
 * action.
 */
#include "pages/PlanetEditorPage.h"

#include "doc/DrawingSettings.h"
#include "doc/NumberReader.h"
#include "pages/ControlsOwner.h"
#include "pages/NamedControls.h"
#include "pages/NumberEdit.h"
#include "pages/OrbitDialog.h"
#include "sim/OrbitPlacement.h"
#include "sim/Planet.h"
#include "sim/CircularOrbit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <initializer_list>

namespace {

// Orbits are computed in planes parallel to x-y, counter-clockwise seen from +z.
constexpr CVector3 OrbitAxis(0.0, 0.0, 1.0);

// A line break pasted into the name would split its line of the scene file.
std::string NameText(QString text)
{
    // Carriage returns and line feeds each become one space, so "A\r\nB" becomes "A  B".
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toStdString();
}

QColor ToQColor(ColorRef color)
{
    // Red sits in the low byte, green in the next and blue in the third; any higher bits are
    // ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ColorRef ToColorRef(const QColor& color)
{
    // This packs the colour the same way ToQColor unpacks it, so a round trip keeps all three
    // channels.
    return static_cast<ColorRef>(color.red()) | (static_cast<ColorRef>(color.green()) << 8) |
           (static_cast<ColorRef>(color.blue()) << 16);
}

} // namespace

CPlanetEditorPage::CPlanetEditorPage(CPlanetArray& planets, CDrawingSettings& drawing,
                                     const CSimulationSettings& simulation,
                                     QWidget* parent)
    : COrbivistaPage(parent), Planets(planets), Drawing(drawing), Simulation(simulation)
{
    CreateControls();
    ConnectHandlers();
    // This paints the swatch for the default EditColor before any planet is shown.
    ShowEditColor();
}

void CPlanetEditorPage::LoadControls()
{
    ShowUnits();
    ShowHighlight();
    RefillPlanetList();
    UpdateEnables();
    // A fresh load leaves nothing to apply, because the fields just shown match the planets.
    ApplyButton->setEnabled(false);
}

void CPlanetEditorPage::RefreshLive()
{
    // Before the first activation the list and fields are still unfilled, so there is nothing to
    // refresh.
    if (!Initialized)
        return;
    // A merge changes the planet count; rebuild first, so that the list never
    // names planets that no longer exist, whether or not one is selected.
    if (static_cast<std::size_t>(PlanetList->count()) != Planets.GetSize())
        RefillPlanetList();
    const int row = SelectedRow();
    if (IsPlanetRow(row))
        FillPlanetFields(Planets[static_cast<std::size_t>(row)]);
    else
        ClearPlanetFields();
}

void CPlanetEditorPage::SelectPickedPlanet(int index)
{
    if (!IsPlanetRow(index))
        return;
    // The record is written first, so a page that is not yet set up still has the pick highlighted
    // in the view.
    Drawing.SelectedPlanet = index;
    if (Initialized) {
        HighlightCheck->setChecked(true);
        SelectRow(index);
        SelectPlanet();
    } else {
        // The page's list is not filled yet, so only the view is redrawn.
        Owner->RedrawView();
    }
    ReportChange("Select Planet");
}

int CPlanetEditorPage::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = PlanetList->selectedItems();
    // Only the first selected item counts; with nothing selected the result is -1.
    return selected.isEmpty() ? -1 : PlanetList->row(selected.front());
}

void CPlanetEditorPage::SelectRow(int row)
{
    // Signals are blocked so that setting the row does not run the list's selection handler;
    // callers run SelectPlanet themselves where needed.
    QSignalBlocker blocker(PlanetList);
    if (row >= 0 && row < PlanetList->count()) {
        PlanetList->setCurrentRow(row);
    } else {
        PlanetList->clearSelection();
        PlanetList->setCurrentRow(-1);
    }
}

bool CPlanetEditorPage::IsPlanetRow(int row) const
{
    return row >= 0 && static_cast<std::size_t>(row) < Planets.GetSize();
}

void CPlanetEditorPage::UpdateEnables()
{
    // Planets are edited only at the start state, so that an edit always
    // becomes part of the state a reset returns to.
    const bool atStart = Owner->IsAtStart();
    // Editing needs the start state, at least one planet, and a selected row.
    const bool editable = atStart && !Planets.IsEmpty() && SelectedRow() >= 0;
    AddButton->setEnabled(atStart);
    for (QWidget* control : std::initializer_list<QWidget*>{
             RemoveButton, NameEdit, MassEdit, RadiusEdit, PositionEdit, VelocityEdit, SelectColorButton, OrbitList,
             LightSourceCheck, LockedCheck, RingedCheck})
        control->setEnabled(editable);
    // An orbit needs a second planet to go round.
    OrbitButton->setEnabled(editable && Planets.GetSize() > 1);
    // The checks run in order, so the first failed condition decides the hint: past the start
    // state, then no planets, then no selection.
    if (!atStart)
        ShowHint("The scene has run on from its start: Reset (R) makes the planets editable again.");
    else if (Planets.IsEmpty())
        ShowHint("There are no planets yet: Add creates one.");
    else if (!editable)
        ShowHint("Select a planet in the list to edit it.");
    else
        ShowHint(QString());
}

void CPlanetEditorPage::ShowHighlight()
{
    // The record decides: a scene's highlighted planet shows selected and
    // highlighted, and an undone highlight goes, instead of the page's
    // earlier choice overwriting the record.
    if (IsPlanetRow(Drawing.SelectedPlanet)) {
        HighlightCheck->setChecked(true);
        SelectRow(Drawing.SelectedPlanet);
    } else if (IsPlanetRow(SelectedRow())) {
        HighlightCheck->setChecked(false);
    }
}

void CPlanetEditorPage::ShowHint(const QString& text)
{
    ShowHintText(HintLabel, text);
}

void CPlanetEditorPage::ExplainMissingOrbit(const CPlanet& planet, const CPlanet& central)
{
    const QString name = QString::fromStdString(planet.Name);
    const QString centre = QString::fromStdString(central.Name);
    CVector3 typed;
    // Each problem gets its own hint; a planet chosen as its own centre is reported as
    // SamePosition.
    switch (CircularOrbitProblem(Simulation, central, planet, OrbitAxis)) {
    case EOrbitProblem::None:
        ShowHint(QString("The velocity of a circular orbit around %1 is shown; Apply sets it.").arg(centre));
        break;
    case EOrbitProblem::SamePosition:
        // If the typed position reads and differs from the stored one, the clash lasts only until
        // Apply, so the hint asks for that.
        if (&planet == &central)
            ShowHint("A planet cannot orbit itself: choose another planet to orbit.");
        else if (Numbers().ReadVector(PositionEdit->text().toStdString(), typed, EQuantity::Length) &&
                 typed != planet.GetPosition())
            ShowHint(QString("%1 is still at %2's position: Apply the typed position first.").arg(name, centre));
        else
            ShowHint(QString("%1 and %2 are at the same position: there is no orbit.").arg(name, centre));
        break;
    case EOrbitProblem::NoAttraction:
        // A massless centre and a non-positive G times mass get different wording.
        ShowHint(central.Mass == 0.0 ? QString("%1 has no mass: there is nothing to orbit.").arg(centre)
                                     : QString("%1 attracts nothing (G times its mass is not positive).").arg(centre));
        break;
    case EOrbitProblem::AlongAxis:
        ShowHint(QString("%1 is straight above or below %2: an orbit needs them apart in x or y.").arg(name, centre));
        break;
    }
}

void CPlanetEditorPage::RefillPlanetList()
{
    const int previous = SelectedRow();
    {
        QSignalBlocker blocker(PlanetList);
        PlanetList->clear();
        for (const CPlanet& planet : Planets)
            PlanetList->addItem(QString::fromStdString(planet.Name));
    }
    // A selection that no longer exists falls back to the first planet; no
    // selection stays none.
    SelectRow(previous < PlanetList->count() ? previous : 0);
    // This refills the fields and rewrites Drawing.SelectedPlanet from the new row.
    SelectPlanet();
    RefillOrbitList();
}

void CPlanetEditorPage::RefillOrbitList()
{
    // The list is rebuilt whole each time, so entry 0 stays the prompt and entry k names planet k
    // - 1.
    OrbitList->clear();
    OrbitList->addItem("<select a planet to orbit>");
    for (const CPlanet& planet : Planets)
        OrbitList->addItem(QString::fromStdString(planet.Name));
    OrbitList->setCurrentIndex(0);
}

void CPlanetEditorPage::SelectPlanet()
{
    const int row = SelectedRow();
    if (IsPlanetRow(row)) {
        FillPlanetFields(Planets[static_cast<std::size_t>(row)]);
        UpdateEnables();
    } else {
        ClearPlanetFields();
    }
    // With Highlight unchecked the record gets -1; with it checked the record follows the row,
    // including -1 when nothing is selected.
    Drawing.SelectedPlanet = HighlightCheck->isChecked() ? row : -1;
    // Freshly filled fields match the planet, so there is nothing to apply yet.
    ApplyButton->setEnabled(false);
    Owner->RedrawView();
}

void CPlanetEditorPage::FillPlanetFields(const CPlanet& planet)
{
    NameEdit->setText(QString::fromStdString(planet.Name));
    MassEdit->ShowNumber(Numbers(), planet.Mass);
    RadiusEdit->ShowNumber(Numbers(), planet.Radius);
    PositionEdit->ShowVector(Numbers(), planet.GetPosition());
    VelocityEdit->ShowVector(Numbers(), planet.Velocity);
    EditColor = planet.Color;
    ShowEditColor();
    LightSourceCheck->setChecked(planet.LightSource);
    LockedCheck->setChecked(planet.Locked);
    RingedCheck->setChecked(planet.HasRings);
}

void CPlanetEditorPage::ClearPlanetFields()
{
    NameEdit->clear();
    for (CNumberEdit* edit : NumberFields())
        edit->Clear();
    // The swatch shows the colour of a default CMaterial while no planet is selected.
    EditColor = CMaterial();
    ShowEditColor();
    // Highlight is a choice of the page, not of a planet: it keeps its state.
    for (QCheckBox* check : {LightSourceCheck, LockedCheck, RingedCheck})
        check->setChecked(false);
}

void CPlanetEditorPage::ShowEditColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(EditColor.ToColorRef()));
    SelectColorButton->setIcon(QIcon(swatch));
}

bool CPlanetEditorPage::ApplyPlanetFields()
{
    const int row = SelectedRow();
    if (!IsPlanetRow(row))
        return false;
    // All fields or none: one that does not read keeps the planet as it is
    // and is named, rather than storing something the user never typed.
    const QString problems = CheckNumberFields(Numbers(), NumberFields());
    if (!problems.isEmpty()) {
        ShowHint("Not applied: " + problems);
        return false;
    }
    CPlanet& planet = Planets[static_cast<std::size_t>(row)];
    CVector3 position;
    // These reads cannot fail after the check. Position is read into a local because it is stored
    // through SetPosition.
    MassEdit->Read(Numbers(), planet.Mass);
    RadiusEdit->Read(Numbers(), planet.Radius);
    PositionEdit->Read(Numbers(), position);
    VelocityEdit->Read(Numbers(), planet.Velocity);
    planet.Name = NameText(NameEdit->text());
    planet.SetPosition(position);

    // The planets are committed before the system scale is fitted and the view redrawn, so both
    // work from the edited values.
    Owner->CommitPlanets();
    Owner->FitSystemScale();
    Owner->RedrawView();
    // Shows the new name in both lists; the selection stays.
    RefillPlanetList();
    return true;
}

void CPlanetEditorPage::ApplyPlanetFlags()
{
    const int row = SelectedRow();
    if (!IsPlanetRow(row))
        return;
    CPlanet& planet = Planets[static_cast<std::size_t>(row)];
    planet.LightSource = LightSourceCheck->isChecked();
    planet.Locked = LockedCheck->isChecked();
    planet.HasRings = RingedCheck->isChecked();
    planet.Color = EditColor;
    Owner->CommitPlanets();
    Owner->RedrawView();
    // Flags and colour change neither size nor position, so no FitSystemScale is called.
    ReportChange("Change Planet");
}

void CPlanetEditorPage::EditColorDialog()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(EditColor.ToColorRef()), this);
    if (!chosen.isValid())
        return; // cancelled
    CMaterial material;
    material.SetFromColorRef(ToColorRef(chosen));
    // Choosing the colour already shown changes nothing and reports no change.
    if (EditColor.IsEqual(material))
        return;
    EditColor = material;
    ShowEditColor();
    // Colour is applied at once, like the flags, not through Apply.
    ApplyPlanetFlags();
}

void CPlanetEditorPage::AddPlanet()
{
    CPlanet planet;
    // The new planet is placed at the origin; its other members keep CPlanet's defaults.
    planet.SetPosition(CVector3());
    Planets.Add(planet);
    // The new planet is listed last and not selected; the selection stays.
    RefillPlanetList();
    UpdateEnables();
    Owner->CommitPlanets();
    Owner->FitSystemScale();
    Owner->RedrawView();
    ReportChange("Add Planet");
    ShowHint("The new planet is the last entry of the list; it has no mass or size until you edit it.");
}

void CPlanetEditorPage::RemovePlanet()
{
    const int row = SelectedRow();
    if (!IsPlanetRow(row))
        return;
    // Erasing shifts the later planets up, so the list refill keeps the same row, now the next
    // planet, or falls back to row 0 when the last one was removed.
    Planets.RemoveAt(static_cast<std::size_t>(row));
    RefillPlanetList();
    UpdateEnables();
    Owner->CommitPlanets();
    Owner->FitSystemScale();
    Owner->RedrawView();
    ReportChange("Remove Planet");
}

void CPlanetEditorPage::ComputeOrbitVelocity()
{
    const int row = SelectedRow();
    if (!IsPlanetRow(row))
        return;
    // Entry 0 is the "<select a planet to orbit>" prompt; entry k names planet k - 1.
    const int entry = OrbitList->currentIndex();
    // The prompt entry hands the velocity field back to the user for typing.
    if (entry == 0) {
        VelocityEdit->setEnabled(true);
        return;
    }
    // This guards against an entry beyond the planets.
    if (!IsPlanetRow(entry - 1))
        return;
    // The computed velocity is not to be typed over; Apply takes it.
    VelocityEdit->setEnabled(false);
    const CPlanet& central = Planets[static_cast<std::size_t>(entry - 1)];
    const CPlanet& planet = Planets[static_cast<std::size_t>(row)];
    // The velocity is computed from the stored planets, not the typed position, which is why
    // ExplainMissingOrbit can ask for a typed position to be applied first.
    const CVector3 velocity = CircularOrbitVelocity(Simulation, central, planet, OrbitAxis);
    VelocityEdit->ShowVector(Numbers(), velocity);
    // The shown velocity reaches the planet only through Apply, together with the other number
    // fields.
    ApplyButton->setEnabled(true);
    // This runs on success too, where it says that the velocity is shown.
    ExplainMissingOrbit(planet, central);
}

void CPlanetEditorPage::PutOnOrbitByElements()
{
    const int row = SelectedRow();
    // The dialog needs a second planet to serve as the centre.
    if (!IsPlanetRow(row) || Planets.GetSize() < 2)
        return;
    const auto orbiting = static_cast<std::size_t>(row);
    COrbitDialog dialog(Planets, orbiting, Simulation.G, Simulation.DistanceExponent, Numbers(),
                        this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CPlanet& central = Planets[dialog.Central()];
    // The dialog's centre is an index into the same Planets, and with recoil PutOnOrbit may change
    // the central planet's velocity as well.
    PutOnOrbit(Planets[orbiting], central, dialog.Elements(), Simulation.G, dialog.Recoil());
    Owner->CommitPlanets();
    Owner->FitSystemScale();
    Owner->RedrawView();
    // The refill runs after the owner calls, so the fields show the new position and velocity.
    RefillPlanetList();
    UpdateEnables();
    ReportChange("Orbit");
    ShowHint(QString("%1 is on its orbit around %2.")
                 .arg(QString::fromStdString(Planets[orbiting].Name), QString::fromStdString(central.Name)));
}

void CPlanetEditorPage::OnApply()
{
    // A refused Apply stays available once the fields are mended.
    if (!ApplyPlanetFields())
        return;
    // Only a successful Apply disables the button, because the fields now match the planet.
    ApplyButton->setEnabled(false);
    UpdateEnables();
    ReportChange("Apply Planet");
}

void CPlanetEditorPage::OnPlanetChosen()
{
    // The row was chosen with the mouse or keys, so the fields and the highlight follow it.
    SelectPlanet();
    // With Highlight checked, the chosen planet becomes the highlighted one.
    ReportChange("Highlight");
}

void CPlanetEditorPage::OnHighlight()
{
    Drawing.SelectedPlanet = HighlightCheck->isChecked() ? SelectedRow() : -1;
    Owner->RedrawView();
    ReportChange("Highlight");
}

void CPlanetEditorPage::OnNumberEdited()
{
    // This runs on edits of a number field: it frames and names the bad fields, or brings back the
    // page's usual hint once all of them read.
    const QString problems = CheckNumberFields(Numbers(), NumberFields());
    if (!problems.isEmpty())
        ShowHint(problems);
    else
        UpdateEnables(); // the hint the page shows otherwise
}

QList<CNumberEdit*> CPlanetEditorPage::NumberFields() const
{
    // This order sets the order of the problems in a hint.
    return {MassEdit, RadiusEdit, PositionEdit, VelocityEdit};
}
