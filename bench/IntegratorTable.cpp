// The integrators' work-precision table: relative energy error and wall
// time of each integrator on four problems, as a Markdown table.
//
//   orbivista_integrator_table [a|b|c|d ...]
//
// Each row runs one integrator at one setting: the fixed-step integrators at
// the problem's output step and at a tenth and a hundredth of it (or finer
// where the problem needs it), the adaptive one at the problem's output step
// with four tolerances, and at 100 times the output step (the time step a
// user raises to watch the scene faster). Time is wall time of the steps alone, on one thread,
// and its ratio to Euler at the output step measured in the same run.

#include "IntegratorScenes.h"

#include "sim/Diagnostics.h"
#include "sim/Simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct CRow
{
    EIntegrator Integrator;
    double Divisor;   // steps per output step; below 1, output steps per step
    double Tolerance; // the adaptive integrator's
};

struct CResult
{
    std::int64_t Steps = 0;
    std::int64_t Substeps = 0;
    std::int64_t FloorSteps = 0;
    double EndError = 0.0;
    double LargestError = 0.0;
    double ReturnDistance = 0.0;
    double Seconds = 0.0;
};

CResult Run(const CIntegratorProblem& problem, const CRow& row)
{
    CSimulationSettings settings;
    settings.G = problem.G;
    settings.Integrator = row.Integrator;
    settings.IntegratorTolerance = row.Tolerance;
    CPlanetArray planets = problem.Planets;
    CSimulation simulation(settings, planets);
    simulation.SetThreadCount(1);
    simulation.HistoryLimit = 2;
    simulation.UpdateAccelerations();
    const double startEnergy = ComputeDiagnostics(simulation).Total;

    const double dt = problem.OutputStep / row.Divisor;
    const auto steps = static_cast<std::int64_t>(std::llround(problem.Duration / dt));
    // The energy is looked at once an output step, or once a step when steps are longer.
    const auto stepsPerLook = std::max<std::int64_t>(1, std::llround(row.Divisor));
    CResult result;
    for (std::int64_t done = 0; done < steps; done += stepsPerLook) {
        const auto start = std::chrono::steady_clock::now();
        for (std::int64_t k = 0; k < stepsPerLook; ++k)
            simulation.Step(dt);
        result.Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double error = std::abs(RelativeDrift(ComputeDiagnostics(simulation).Total, startEnergy));
        result.LargestError = std::max(result.LargestError, std::isnan(error) ? INFINITY : error);
        result.EndError = error;
    }
    result.Steps = simulation.StepCount;
    result.Substeps = simulation.SubstepCount;
    result.FloorSteps = simulation.FloorStepCount;
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        result.ReturnDistance = std::max(result.ReturnDistance,
                                         (planets[i].GetPosition() - problem.Planets[i].GetPosition()).Length());
    return result;
}

void Table(const CIntegratorProblem& problem, const std::vector<double>& divisors, bool withReturn)
{
    std::vector<CRow> rows;
    for (EIntegrator integrator : {EIntegrator::Euler, EIntegrator::Leapfrog})
        for (double divisor : divisors)
            rows.push_back(CRow{integrator, divisor, DefaultIntegratorTolerance});
    for (double tolerance : {1e-4, 1e-6, DefaultIntegratorTolerance, LowestIntegratorTolerance})
        rows.push_back(CRow{EIntegrator::Adaptive, 1.0, tolerance});
    // A user who wants the scene to run faster raises the time step.
    rows.push_back(CRow{EIntegrator::Adaptive, 0.01, DefaultIntegratorTolerance});

    std::printf("\n### %s\n\nOutput step %.6g, %lld output steps.\n\n", problem.Name.c_str(), problem.OutputStep,
                static_cast<long long>(std::llround(problem.Duration / problem.OutputStep)));
    std::printf("| integrator | step or tolerance | steps | sub-steps | end dE/E | largest dE/E |%s wall s | "
                "time / Euler |\n",
                withReturn ? " return distance |" : "");
    std::printf("|---|---|---:|---:|---:|---:|%s---:|---:|\n", withReturn ? "---:|" : "");
    double reference = 0.0;
    for (const CRow& row : rows) {
        const CResult r = Run(problem, row);
        if (reference == 0.0)
            reference = r.Seconds;
        char setting[64];
        if (row.Divisor < 1.0)
            std::snprintf(setting, sizeof setting, "tolerance %.0e, output step x %.0f", row.Tolerance,
                          1.0 / row.Divisor);
        else if (row.Integrator == EIntegrator::Adaptive)
            std::snprintf(setting, sizeof setting, "tolerance %.0e", row.Tolerance);
        else if (row.Divisor == 1.0)
            std::snprintf(setting, sizeof setting, "output step");
        else
            std::snprintf(setting, sizeof setting, "output step / %.0f", row.Divisor);
        char returnText[32] = "";
        if (withReturn)
            std::snprintf(returnText, sizeof returnText, " %.2e |", r.ReturnDistance);
        std::printf("| %s | %s | %lld | %lld%s | %.2e | %.2e |%s %.3f | %.2f |\n", IntegratorKeyword(row.Integrator), setting,
                    static_cast<long long>(r.Steps), static_cast<long long>(r.Substeps),
                    r.FloorSteps > 0 ? " (floor)" : "", r.EndError, r.LargestError, returnText, r.Seconds,
                    r.Seconds / reference);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string which = "abcd";
    if (argc > 1) {
        which.clear();
        for (int i = 1; i < argc; ++i)
            which += argv[i];
    }
    if (which.find('a') != std::string::npos)
        Table(OuterSolarSystem(), {1, 10, 100}, false);
    if (which.find('b') != std::string::npos)
        Table(EccentricBinary(), {1, 100, 10000}, false);
    if (which.find('c') != std::string::npos)
        Table(FigureEight(), {1, 10, 100}, true);
    if (which.find('d') != std::string::npos)
        Table(CloseEncounter(), {1, 100, 10000}, false);
    return 0;
}
