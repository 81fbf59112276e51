// The seven pages of the controls window: the frame builds them over the
// view's records, hands them the view as their owner, and refreshes them on
// the view's signals.
#include "app/MainFrame.h"

#include "pages/EnvironmentSettingsPage.h"
#include "pages/FunControlsPage.h"
#include "pages/PlanetEditorPage.h"
#include "pages/RenderingSettingsPage.h"
#include "pages/ScalingControlsPage.h"
#include "pages/SimulationSettingsPage.h"
#include "pages/ViewControlsPage.h"
#include "view/OrbivistaControls.h"
#include "view/OrbivistaView.h"

#include <utility>
#include <vector>

namespace {

void Refresh(const std::vector<COrbivistaPage*>& pages)
{
    for (COrbivistaPage* page : pages)
        page->Refresh();
}

} // namespace

void CMainFrame::CreatePages()
{
    CLiveScene& scene = MainView->Scene;
    CControlsPages& p = ControlsPages;
    p.PlanetEditorPage = new CPlanetEditorPage(scene.Planets, scene.DrawingSettings, scene.Simulation);
    p.SimulationPage = new CSimulationSettingsPage(scene.SimulationSettings, scene.Simulation);
    p.ScalingPage = new CScalingControlsPage(scene.DrawingSettings);
    p.DrawingPage = new CRenderingSettingsPage(scene.DrawingSettings);
    p.EnvironmentPage = new CEnvironmentSettingsPage(scene.EnvironmentSettings);
    p.ViewPage = new CViewControlsPage(scene.ViewSettings, scene.Planets);
    p.FunPage = new CFunControlsPage(scene.FunSettings);

    // Owners first: the first page is set up as soon as it is added.
    const std::pair<COrbivistaPage*, const char*> tabs[] = {
        {p.PlanetEditorPage, "Planets"}, {p.SimulationPage, "Simulation"}, {p.DrawingPage, "Drawing"},
        {p.ScalingPage, "Scaling"},      {p.EnvironmentPage, "Environment"}, {p.ViewPage, "Views"},
        {p.FunPage, "Fun"},
    };
    for (const auto& [page, title] : tabs)
        page->Owner = MainView;
    for (const auto& [page, title] : tabs)
        MainView->Controls().AddPage(page, QString::fromLatin1(title));

    // Editing locks once the run has left its start state and unlocks at a reset.
    connect(MainView, &COrbivistaView::StartLeft, p.PlanetEditorPage, &COrbivistaPage::Refresh);
    connect(MainView, &COrbivistaView::AnimationToggled, this,
            [p] { Refresh({p.PlanetEditorPage, p.SimulationPage, p.ViewPage}); });
    connect(MainView, &COrbivistaView::ResetDone, this, [p] {
        p.PlanetEditorPage->Refresh();
        p.PlanetEditorPage->RefreshLive();
        p.ViewPage->Refresh();
    });
    connect(MainView, &COrbivistaView::PlanetsChanged, this, [p] { Refresh({p.PlanetEditorPage, p.ViewPage}); });
    connect(MainView, &COrbivistaView::LookAtChanged, p.ViewPage, &COrbivistaPage::Refresh);
    connect(MainView, &COrbivistaView::PlanetPicked, p.PlanetEditorPage,
            [page = p.PlanetEditorPage](std::size_t index) { page->SelectPickedPlanet(static_cast<int>(index)); });
    connect(MainView, &COrbivistaView::LiveStateShown, p.PlanetEditorPage, &CPlanetEditorPage::RefreshLive);
    connect(MainView, &COrbivistaView::SceneReplaced, this, [p] {
        Refresh({p.PlanetEditorPage, p.SimulationPage, p.ScalingPage, p.DrawingPage, p.EnvironmentPage, p.ViewPage,
                 p.FunPage});
    });
}
