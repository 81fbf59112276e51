#include "cli/RunCommand.h"

#include "cli/CsvWriter.h"
#include "cli/DiagnosticsWriter.h"
#include "cli/Interruption.h"
#include "cli/ProgressLine.h"
#include "doc/CalendarDate.h"
#include "doc/HeadlessView.h"
#include "doc/ShownScene.h"
#include "doc/SolarSystemScene.h"
#include "doc/ValueText.h"
#include "run/LiveScene.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

int Fail(const char* verb, const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "orbivista-sim: cannot %s '%s': %s\n", verb, path.c_str(), reason.c_str());
    return 1;
}

int FailToOpen(const std::string& path, const std::string& reason, EOpenFailure why)
{
    if (why != EOpenFailure::NotAScene)
        return Fail("read", path, reason);
    std::fprintf(stderr, "orbivista-sim: %s is not an Orbivista scene.\n", path.c_str());
    return 1;
}

// Ends work that a signal interrupted: what it had half written is gone
// (the temporary CSV with its writer), and nothing else was written.
int Interrupted(const std::string& when)
{
    std::fprintf(stderr, "orbivista-sim: interrupted %s; nothing was written\n", when.c_str());
    return InterruptedExitStatus();
}

struct CRunTotals
{
    std::int64_t Done = 0; // steps or ticks, as asked for
    std::int64_t Steps = 0;
    double WallSeconds = 0.0;
    std::int64_t Substeps = 0;
    std::int64_t FloorSteps = 0;

    // The engine's counts before they start again from zero.
    void TakeCounts(const CSimulation& simulation)
    {
        Substeps += simulation.SubstepCount;
        FloorSteps += simulation.FloorStepCount;
    }
};

void ShowProgress(CProgressLine& progress, std::int64_t done, const CLiveScene& scene)
{
    if (progress.Due())
        progress.Show(done, "simulated time " + FormatDouble(scene.Simulation.ElapsedTime));
}

enum class EAdvance { Done, CsvFailed, NonFinite };

// Advances the scene by the requested steps or ticks, writing CSV and
// diagnostics rows at the requested interval (the start and end rows are the
// caller's), until done or interrupted. Counts the steps the engine took:
// none for a time step of zero. Stops at a step that left a number
// non-finite.
EAdvance Advance(CLiveScene& scene, const CCommandLine& line, CCsvWriter* csv, CDiagnosticsWriter* diagnostics,
                 CRunTotals& totals, std::string& error)
{
    CProgressLine progress(line.Ticks ? "ticks" : "steps", line.Steps, line.Quiet);
    ShowProgress(progress, 0, scene);
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t unit = 1; unit <= line.Steps && !InterruptingSignal(); ++unit) {
        if (line.Ticks) {
            // A tick as the animation runs it, counting what the restart forgets.
            totals.Steps += scene.RunTickSteps();
            if (scene.StepLimitExceeded()) {
                totals.TakeCounts(scene.Simulation);
                scene.Restart();
            }
        } else if (scene.RunStep()) {
            ++totals.Steps;
        }
        if (scene.Simulation.NonFinite)
            return EAdvance::NonFinite;
        if (line.Every > 0 && unit % line.Every == 0 && unit != line.Steps) {
            if (csv && !csv->WriteRows(scene.Simulation, error))
                return EAdvance::CsvFailed;
            if (diagnostics)
                diagnostics->WriteRow(scene.Simulation);
        }
        totals.Done = unit;
        ShowProgress(progress, unit, scene);
    }
    totals.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    totals.TakeCounts(scene.Simulation);
    return EAdvance::Done;
}

// One line; the adaptive integrator's sub-steps and any step that met the
// sub-step floor (where the tolerance was not kept) are added to it.
void PrintSummary(const CLiveScene& scene, const CRunTotals& totals)
{
    const double rate = totals.WallSeconds > 0.0 ? static_cast<double>(totals.Steps) / totals.WallSeconds : 0.0;
    std::printf("steps %lld, simulated time %s, planets %zu, wall %s s, %s steps/s",
                static_cast<long long>(totals.Steps), FormatDouble(scene.Simulation.ElapsedTime).c_str(),
                scene.Planets.GetSize(), FormatDouble(totals.WallSeconds).c_str(), FormatDouble(rate).c_str());
    if (scene.SimulationSettings.Integrator == EIntegrator::Adaptive)
        std::printf(", sub-steps %lld", static_cast<long long>(totals.Substeps));
    if (totals.FloorSteps > 0)
        std::printf(", sub-step floor reached in %lld steps", static_cast<long long>(totals.FloorSteps));
    std::printf("\n");
}

} // namespace

int RunConvert(const CCommandLine& line)
{
    // Read and written as they are: no engine, no pair sums.
    CShownScene scene;
    CHeadlessView view(scene);
    std::string error;
    EOpenFailure why = EOpenFailure::None;
    if (!view.Open(line.Input, error, &why))
        return FailToOpen(line.Input, error, why);
    if (InterruptingSignal())
        return Interrupted("while reading the scene");
    if (!view.Doc().SaveDocument(line.Output, error))
        return Fail("write", line.Output, error);
    return 0;
}

int RunSolarSystem(const CCommandLine& line)
{
    // The parser has checked the date.
    COrbivistaDoc doc;
    if (!SolarSystemDocument(doc, JulianDate(*ParseCalendarDate(line.Date)))) {
        std::fputs("orbivista-sim: the planets' elements cover the years 1800 to 2050 only\n", stderr);
        return 1;
    }
    std::string error;
    if (!doc.SaveDocument(line.Output, error))
        return Fail("write", line.Output, error);
    return 0;
}

int RunSimulation(const CCommandLine& line)
{
    CLiveScene scene;
    if (line.Threads > 0)
        scene.Simulation.SetThreadCount(line.Threads);
    CHeadlessView view(scene);
    std::string error;
    EOpenFailure why = EOpenFailure::None;
    if (!view.Open(line.Input, error, &why))
        return FailToOpen(line.Input, error, why);
    if (InterruptingSignal())
        return Interrupted("while reading the scene");
    if (line.Integrator)
        scene.SimulationSettings.Integrator = *line.Integrator;
    if (line.Tolerance)
        scene.SimulationSettings.IntegratorTolerance = *line.Tolerance;
    if (line.ForceMethod)
        scene.SimulationSettings.ForceMethod = *line.ForceMethod;
    if (line.OpeningAngle)
        scene.SimulationSettings.TreeOpeningAngle = *line.OpeningAngle;
    scene.RefreshAccelerations();

    CCsvWriter csv;
    const bool withCsv = !line.CsvPath.empty();
    if (withCsv && !(csv.Open(line.CsvPath, error) && csv.WriteRows(scene.Simulation, error)))
        return Fail("write", line.CsvPath, error);

    std::optional<CDiagnosticsWriter> diagnostics;
    if (!line.DiagnosticsPath.empty()) {
        diagnostics.emplace();
        diagnostics->WriteRow(scene.Simulation);
    }

    CRunTotals totals;
    switch (Advance(scene, line, withCsv ? &csv : nullptr, diagnostics ? &*diagnostics : nullptr, totals, error)) {
    case EAdvance::Done:
        break;
    case EAdvance::CsvFailed:
        return Fail("write", line.CsvPath, error);
    case EAdvance::NonFinite:
        // Nothing of the run is written: its numbers mean nothing any more.
        std::fprintf(stderr, "orbivista-sim: %s\n", NonFiniteMessage(*scene.Simulation.NonFinite).c_str());
        return 1;
    }
    if (InterruptingSignal())
        return Interrupted("after " + std::to_string(totals.Done) + " of " + std::to_string(line.Steps) +
                           (line.Ticks ? " ticks" : " steps"));
    if (withCsv && line.Steps > 0 && !csv.WriteRows(scene.Simulation, error))
        return Fail("write", line.CsvPath, error);
    if (diagnostics) {
        if (line.Steps > 0)
            diagnostics->WriteRow(scene.Simulation);
        if (!diagnostics->Save(line.DiagnosticsPath, error))
            return Fail("write", line.DiagnosticsPath, error);
    }
    if (!line.SavePath.empty()) {
        // The scene as it is now becomes the start state that a save stores.
        scene.CommitPlanets();
        if (!view.Doc().SaveDocument(line.SavePath, error))
            return Fail("write", line.SavePath, error);
    }
    // The CSV replaces an older one only when the whole run has succeeded.
    if (withCsv && !csv.Close(error))
        return Fail("write", line.CsvPath, error);

    PrintSummary(scene, totals);
    return 0;
}
