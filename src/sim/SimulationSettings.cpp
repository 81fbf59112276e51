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
    return "";
}

void CSimulationSettings::Reset()
{
    *this = CSimulationSettings();
}
