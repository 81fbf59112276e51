#include "sim/SimulationSettings.h"

bool IsIntegratorTolerance(double tolerance)
{
    return tolerance >= LowestIntegratorTolerance && tolerance <= HighestIntegratorTolerance;
}

void CSimulationSettings::Reset()
{
    *this = CSimulationSettings();
}
