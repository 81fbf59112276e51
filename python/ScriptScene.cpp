/*
 * Implements the script-side scene: a CLiveScene, a CHeadlessView over it, and an atomic Stepping
 * flag. Most entry points call CheckIdle, either directly or through PlanetAt or Live, so a call
 * from another thread during Step throws logic_error. Every planet edit ends in CommitEdit, which
 * makes the planets the start state, clears the non-finite stop and recomputes accelerations. Step
 * claims the flag with exchange and releases it through a guard on every exit.
 */
#include "ScriptScene.h"

#include "doc/ValueText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

// hardware_concurrency may return 0, so the max keeps the count at 1 or more. NewDocument then
// Restart makes the engine start from the fresh document's planets.
CScriptScene::CScriptScene() : ThreadCount(std::max(1u, std::thread::hardware_concurrency()))
{
    View.Doc().NewDocument();
    Scene.Restart();
}

bool CScriptScene::Open(const std::string& path, std::string& error, EOpenFailure& why)
{
    CheckIdle();
    // On failure this returns before Restart, so the engine keeps running from what it had.
    if (!View.Open(path, error, &why))
        return false;
    // The engine starts afresh from the loaded planets.
    Scene.Restart();
    return true;
}

bool CScriptScene::Save(const std::string& path, std::string& error)
{
    CheckIdle();
    return View.Doc().SaveDocument(path, error);
}

void CScriptScene::SetThreads(unsigned count)
{
    CheckIdle();
    // The engine receives the raw count, while ThreadCount records at least 1. A count of 0
    // therefore reads back as 1.
    Scene.Simulation.SetThreadCount(count);
    ThreadCount = std::max(1u, count);
}

const CPlanet& CScriptScene::PlanetAt(std::size_t index) const
{
    CheckIdle();
    if (index >= Scene.Planets.GetSize())
        throw std::out_of_range("planet index " + std::to_string(index) + " out of range (the scene has " +
                                std::to_string(Scene.Planets.GetSize()) + " planets)");
    return Scene.Planets[index];
}

void CScriptScene::EditPlanet(std::size_t index, const std::function<void(CPlanet&)>& edit)
{
    // The copy goes through PlanetAt's range and idle checks. Writing the copy back only after
    // edit returns means a throwing edit leaves the stored planet untouched.
    CPlanet planet = PlanetAt(index);
    edit(planet);
    Scene.Planets[index] = std::move(planet);
    CommitEdit();
}

std::size_t CScriptScene::AddPlanets(const std::vector<CPlanet>& planets)
{
    CheckIdle();
    // Built aside, so that running out of memory leaves the scene as it was.
    CPlanetArray grown = Scene.Planets;
    for (const CPlanet& planet : planets)
        grown.Add(planet);
    // The old size is the index of the first added planet. For example, with 3 planets and 2
    // added, it returns 3, and the new ones sit at 3 and 4.
    const std::size_t first = Scene.Planets.GetSize();
    Scene.Planets = std::move(grown);
    CommitEdit();
    // As the Planets page does after Add: the view frames the new system.
    Scene.FitSystemScale();
    return first;
}

void CScriptScene::RemovePlanet(std::size_t index)
{
    // Called only for its range and idle checks, so a bad index throws before RemoveAt runs.
    PlanetAt(index);
    Scene.Planets.RemoveAt(index);
    CommitEdit();
}

void CScriptScene::SetState(const std::vector<CVector3>* positions, const std::vector<CVector3>* velocities)
{
    CheckIdle();
    const std::size_t count = Scene.Planets.GetSize();
    // Both sizes are checked before any planet is written, so a mismatch leaves every planet as it
    // was.
    for (const auto* vectors : {positions, velocities}) {
        if (vectors && vectors->size() != count)
            throw std::invalid_argument("expected " + std::to_string(count) + " rows, one per planet, got " +
                                        std::to_string(vectors->size()));
    }
    for (std::size_t i = 0; i < count; ++i) {
        CPlanet& planet = Scene.Planets[i];
        if (positions)
            planet.SetPosition((*positions)[i]);
        if (velocities)
            planet.Velocity = (*velocities)[i];
    }
    CommitEdit();
}

void CScriptScene::SettingsChanged()
{
    CheckIdle();
    Scene.RefreshAccelerations();
}

void CScriptScene::Commit()
{
    CheckIdle();
    CommitEdit();
}

void CScriptScene::CommitEdit()
{
    // The order matters: the commit fixes the start state, clearing NonFinite lets Step run again,
    // and the accelerations are then recomputed from the committed planets.
    Scene.CommitPlanets();
    Scene.Simulation.NonFinite.reset();
    Scene.RefreshAccelerations();
}

void CScriptScene::CheckIdle() const
{
    if (Stepping)
        throw std::logic_error("the scene is stepping in another thread");
}

std::int64_t CScriptScene::Step(std::int64_t count, const std::function<bool()>& keepGoing)
{
    // exchange returns the old value; true means a Step is already running, and that Step keeps
    // the flag.
    if (Stepping.exchange(true))
        throw std::logic_error("the scene is stepping in another thread");
    // The guard's destructor clears Stepping on any exit, including an exception from RunStep or
    // keepGoing.
    struct CDone
    {
        std::atomic<bool>& Flag;
        ~CDone() { Flag = false; }
    } stepping{Stepping};
    std::int64_t done = 0;
    for (; done < count; ++done) {
        // keepGoing is asked only between steps. With count=3 and no stop, the sequence is step,
        // ask, step, ask, step. A scene already marked non-finite runs 0 steps.
        if (Scene.Simulation.NonFinite || (done > 0 && !keepGoing()))
            break;
        Scene.RunStep();
    }
    return done;
}

std::string CScriptScene::NonFiniteReason() const
{
    const auto& state = Live().Simulation.NonFinite;
    return state ? NonFiniteMessage(*state) : std::string();
}

std::int64_t CScriptScene::StepsUntil(double t) const
{
    CheckIdle();
    const double dt = Scene.SimulationSettings.Timestep;
    const double now = Scene.ElapsedTime;
    // The !(dt > 0.0) form also rejects NaN, which would pass a plain dt <= 0.0 test.
    if (!(dt > 0.0) || !std::isfinite(dt))
        throw std::invalid_argument("integrate needs a positive time step; the scene's timestep is " +
                                    FormatDouble(dt));
    if (!std::isfinite(t) || t < now)
        throw std::invalid_argument("cannot integrate to t = " + FormatDouble(t) + ": the scene is at time " +
                                    FormatDouble(now));
    // Example: now=0, t=1 and dt=0.3 give ceil(3.33)=4 steps, ending at time 1.2. A t equal to now
    // gives 0 steps.
    const double steps = std::ceil((t - now) / dt);
    // This bound sits below the int64 maximum of about 9.22e18, so the cast below stays defined.
    if (steps > 9.0e18)
        throw std::invalid_argument("integrating to t = " + FormatDouble(t) + " would take too many steps");
    return static_cast<std::int64_t>(steps);
}

double CScriptScene::RelativeDrift() const
{
    CheckIdle();
    // The start energy is computed from StartPlanets under the current settings, so a settings
    // change also moves the baseline.
    const double start = ComputeDiagnostics(Scene.Simulation, Scene.StartPlanets).Total;
    return ::RelativeDrift(ComputeDiagnostics(Scene.Simulation).Total, start);
}

COrbitalElements CScriptScene::Orbit(std::size_t index, std::optional<std::size_t> about) const
{
    CheckIdle();
    PlanetAt(index);
    if (about)
        PlanetAt(*about);
    // Without about, the centre falls back to HeaviestPlanet over the working planets.
    const std::optional<std::size_t> centre = about ? about : HeaviestPlanet(Scene.Planets);
    return ComputeOrbitalElements(Scene.Planets, Scene.SimulationSettings, index, *centre);
}
