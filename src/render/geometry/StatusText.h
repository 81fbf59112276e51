#pragma once

#include "sim/SimulationSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The two lines of the status overlay. The time reads in years, days and
// hours for a scene in SI or astronomical units (its number is seconds or
// days), as a plain number for a dimensionless one.
std::string CurrentTimeText(double elapsedTime, EUnitSystem units = EUnitSystem::SI);
std::string StepsCalculatedText(std::int32_t stepCount, std::int32_t maxSimulationSteps);
// Shown above the two lines once the adaptive integrator's sub-step has met
// its floor, where it could not keep its tolerance; empty otherwise.
std::string SubstepFloorText(std::int64_t floorStepCount);

// The two lines for the counters of the frame, formatted again only when a
// counter has changed: a still scene draws its status without building text.
class CStatusLines
{
public:
    void Update(double elapsedTime, std::int32_t stepCount, std::int32_t maxSimulationSteps,
                EUnitSystem units = EUnitSystem::SI);
    const std::string& CurrentTime() const { return CurrentTimeLine; }
    const std::string& StepsCalculated() const { return StepsCalculatedLine; }

private:
    std::optional<std::array<std::int64_t, 4>> Counters; // elapsed time bits, steps, limit, units
    std::string CurrentTimeLine;
    std::string StepsCalculatedLine;
};
