/*
 * Resets the environment records and builds the default solar planes.
 */
#include "doc/EnvironmentSettings.h"

void CEnvironmentSettings::Reset()
{
    *this = CEnvironmentSettings();
}

void CEnvironmentSettings::CreateDefaultSolarPlanes()
{
    // assign replaces any existing planes, so a second call still leaves three.
    SolarPlanes.assign(3, CSolarPlane());
    SolarPlanes[0].Display = true;
    SolarPlanes[1].Normal = CVector3(0.0, 1.0, 0.0);
    SolarPlanes[2].Normal = CVector3(1.0, 0.0, 0.0);
}
