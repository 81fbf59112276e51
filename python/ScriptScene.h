#pragma once

#include "doc/HeadlessView.h"
#include "run/LiveScene.h"
#include "sim/Diagnostics.h"
#include "sim/OrbitalElements.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One scene as a script drives it: the same live scene, document and
// stepping that orbivista-sim uses. Edits act like the Planets page's Apply:
// the working planets change and become the start state at once.
//
// Errors are thrown as std exceptions that the binding maps to Python's:
// std::invalid_argument (ValueError), std::out_of_range (IndexError).
class CScriptScene
{
public:
    // The default scene, as New makes it.
    CScriptScene();
    CScriptScene(const CScriptScene&) = delete;
    CScriptScene& operator=(const CScriptScene&) = delete;

    // The live scene, refused (std::logic_error) while another thread steps it.
    CLiveScene& Live()
    {
        CheckIdle();
        return Scene;
    }
    const CLiveScene& Live() const
    {
        CheckIdle();
        return Scene;
    }

    // False with the reason when the file cannot be read; the scene is then as before.
    bool Open(const std::string& path, std::string& error, EOpenFailure& why);
    bool Save(const std::string& path, std::string& error);

    void SetThreads(unsigned count);
    unsigned Threads() const { return ThreadCount; }

    std::size_t PlanetCount() const { return Scene.Planets.GetSize(); }
    // Throws std::out_of_range for an index past the end.
    const CPlanet& PlanetAt(std::size_t index) const;
    // Changes one planet through `edit`, then commits; the edit sees a copy,
    // so a throwing edit changes nothing.
    void EditPlanet(std::size_t index, const std::function<void(CPlanet&)>& edit);
    std::size_t AddPlanets(const std::vector<CPlanet>& planets);
    void RemovePlanet(std::size_t index);
    // New positions and velocities for every planet (either may be absent).
    void SetState(const std::vector<CVector3>* positions, const std::vector<CVector3>* velocities);

    // A simulation setting changed: the engine starts afresh from the planets as they are.
    void SettingsChanged();

    // Runs up to `count` steps, asking `keepGoing` before each but the
    // first, and stops at a step that left a number non-finite; returns the
    // steps run. The caller may let other threads run
    // meanwhile: they are refused the scene until the steps end.
    std::int64_t Step(std::int64_t count, const std::function<bool()>& keepGoing);
    // The steps that bring the time to t: ceil((t - time) / Timestep).
    // Throws std::invalid_argument for a time step that is not positive or a
    // t behind the current time.
    std::int64_t StepsUntil(double t) const;
    // Why the engine stopped, once a step left a number infinite or NaN
    // (until the planets are replaced); empty otherwise.
    std::string NonFiniteReason() const;
    void Reset() { Live().Restart(); }
    // The working planets become the start state; the time and the step
    // count go on.
    void Commit();

    CDiagnostics Diagnostics() const { return ComputeDiagnostics(Live().Simulation); }
    // The drift of the total energy from that of the start state.
    double RelativeDrift() const;
    // The elements of planet i about `about`, or about the heaviest planet.
    COrbitalElements Orbit(std::size_t index, std::optional<std::size_t> about) const;

private:
    void CheckIdle() const;
    // After an edit of the planets: they are the start state, and the engine
    // takes them as they are.
    void CommitEdit();

    CLiveScene Scene;
    CHeadlessView View{Scene};
    unsigned ThreadCount;
    std::atomic<bool> Stepping{false};
};
