#pragma once

#include "sim/Vector3.h"

#include <cstdint>
#include <vector>

enum StarDistributions : std::int32_t {
    StarsRandom = 0,
    StarsGalaxy = 1,
};

// One solar plane through the origin.
class CSolarPlane
{
public:
    CVector3 Normal{0.0, 0.0, 1.0};
    bool Display = false;
    double Size = 10.0;
    double Resolution = 48.0;
    bool Warp = false;
    bool WarpOutOfPlane = true;
    bool Spline = false;
    bool Disk = true;
    double WarpScaling = 0.0;
    double WarpScalingFactor = 1.0;
    double WarpLocalization = 2.0;
};

class CEnvironmentSettings
{
public:
    bool StarsDisplay = true;
    std::int32_t StarsNumber = 6000;
    std::int32_t StarDistribution = StarsGalaxy;
    bool AxesDisplay = true;
    bool AxesLabelsDisplay = true;
    bool ReverseBackground = false;
    std::vector<CSolarPlane> SolarPlanes;
    std::int32_t FieldVisualizationType = 0;

    // Also empties SolarPlanes; the defaults come only from CreateDefaultSolarPlanes.
    void Reset();
    // The x-y, x-z and y-z planes, only the first shown.
    void CreateDefaultSolarPlanes();
};
