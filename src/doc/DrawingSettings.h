#pragma once

#include "sim/LengthScaling.h"
#include "sim/TouchScale.h"

#include <cstddef>
#include <cstdint>

enum TrailTypes : std::int32_t {
    TrailLine = 0,
    TrailDots = 2,
    TrailNone = 4,
};

// How the scene is shown (scales, vectors, trails, lighting), with the
// conversions from simulation lengths to drawing lengths that every renderer
// and the touch test share.
class CDrawingSettings
{
public:
    double SolarSystemScale = 1.0;
    double SolarSystemUserFactor = 1.0;
    double RadiiScaling = 0.0;
    double RadiiScalingFactor = 1.0;
    double VelocityScaling = 0.0;
    double VelocityScalingFactor = 1.0;
    double AccelerationScaling = 0.0;
    double AccelerationScalingFactor = 1.0;
    bool VectorsDisplayVelocity = false;
    bool VectorsDisplayAcceleration = false;
    bool UseStandardVectorColors = true;
    std::int32_t SelectedPlanet = -1;
    bool WireframeMode = false;
    std::int32_t TrailType = TrailLine;
    bool TrailStationary = true;
    std::int32_t TrailLength = 500;
    double TrailSize = 1.0;
    bool TrailFade = true;
    std::int32_t TrailNumPointsToSkip = 0;
    double LightingAmbient = 0.1;
    // Each planet's name is written beside it in the view.
    bool ShowNames = false;

    void Reset();

    double GetDistanceScale() const { return SolarSystemScale * SolarSystemUserFactor; }
    double GetDrawnRadius(double radius) const;
    double GetVelocityVectorLength(double speed) const;
    double GetAccelerationVectorLength(double magnitude) const;
    // The scales of the touch test, handed to the engine.
    CTouchScale GetTouchScale() const;
    // How many of its newest positions a planet keeps for its trail.
    std::size_t GetTrailPointsKept() const;

private:
    CLengthScaling LengthScaling(double uniformLength, double blend, double factor) const;
};
