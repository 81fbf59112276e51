#include "sim/SimulationSettings.h"

void CSimulationSettings::Reset()
{
    *this = CSimulationSettings();
}

void CSimulationSettings::ReplaceUnusableValues()
{
    const CSimulationSettings defaults;
    if (ForceMethod != ForceExact && ForceMethod != ForceTree)
        ForceMethod = defaults.ForceMethod;
    if (!(TreeOpeningAngle > 0.0 && TreeOpeningAngle <= MostTreeOpeningAngle))
        TreeOpeningAngle = defaults.TreeOpeningAngle;
}
