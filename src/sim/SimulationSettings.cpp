#include "sim/SimulationSettings.h"

void CSimulationSettings::Reset()
{
    *this = CSimulationSettings();
}
