/*
 * Holds the scene's planets and five records, hands copies to a view and takes them back, and
 * notifies a single observer. NewDocument resets everything, adds the default solar planes,
 * applies the chosen unit system and only then sends HintLoadIntoView, so the observer loads the
 * finished scene.
 */
#include "doc/OrbivistaDoc.h"

#include "doc/Units.h"

void COrbivistaDoc::UpdateAllViews(int hint)
{
    // Without an observer the hint is dropped.
    if (Observer)
        Observer->OnUpdate(hint);
}

void COrbivistaDoc::ResetScene()
{
    Planets.RemoveAll();
    SimulationSettings.Reset();
    DrawingSettings.Reset();
    EnvironmentSettings.Reset();
    ViewSettings.Reset();
    FunSettings.Reset();
}

bool COrbivistaDoc::OnNewDocument()
{
    ResetScene();
    // Must follow ResetScene, whose environment reset empties SolarPlanes.
    EnvironmentSettings.CreateDefaultSolarPlanes();
    return true;
}

void COrbivistaDoc::GetPlanets(CPlanetArray& out) const
{
    out = Planets;
}

void COrbivistaDoc::SetPlanets(const CPlanetArray& planets)
{
    Planets = planets;
}

void COrbivistaDoc::GetSettings(CSimulationSettings& simulation, CDrawingSettings& drawing,
                                CEnvironmentSettings& environment, CViewSettings& view, CFunSettings& fun) const
{
    simulation = SimulationSettings;
    drawing = DrawingSettings;
    environment = EnvironmentSettings;
    view = ViewSettings;
    fun = FunSettings;
}

void COrbivistaDoc::SetSettings(const CSimulationSettings& simulation, const CDrawingSettings& drawing,
                                const CEnvironmentSettings& environment, const CViewSettings& view,
                                const CFunSettings& fun)
{
    SimulationSettings = simulation;
    DrawingSettings = drawing;
    EnvironmentSettings = environment;
    ViewSettings = view;
    FunSettings = fun;
}

void COrbivistaDoc::NewDocument(EUnitSystem units)
{
    OnNewDocument();
    // Applied after the reset, which would otherwise undo it.
    StartInUnitSystem(SimulationSettings, units);
    UpdateAllViews(HintLoadIntoView);
}
