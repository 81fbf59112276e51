/*
 * Checks the adaptive integrator's tolerance range, gives the command-line keyword of each
 * integrator and force method, and puts every setting back to its default.
 */
#include "sim/SimulationSettings.h"

bool IsIntegratorTolerance(double tolerance)
{
    return tolerance >= LowestIntegratorTolerance && tolerance <= HighestIntegratorTolerance;
}

const char* IntegratorKeyword(EIntegrator integrator)
{
    switch (integrator) {
    case EIntegrator::Euler:
        return "euler";
    case EIntegrator::Leapfrog:
        return "leapfrog";
    case EIntegrator::Adaptive:
        return "adaptive";
    }
    // Reached only for a number outside the enum's list, which yields an empty keyword.
    return "";
}

const char* ForceMethodKeyword(EForceMethod method)
{
    switch (method) {
    case EForceMethod::Exact:
        return "exact";
    case EForceMethod::Tree:
        return "tree";
    }
    return "";
}

void CSimulationSettings::Reset()
{
    *this = CSimulationSettings();
}
