/*
 * Builds the status overlay's text: the elapsed time worded by unit system, the step count against
 * its limit, and a warning counted in floor steps. CStatusLines::Update packs its four inputs into
 * integer counters and rebuilds its two cached lines only when those counters differ from the
 * previous call.
 */
#include "render/geometry/StatusText.h"

#include "doc/Units.h"
#include "doc/ValueText.h"

#include <cstring>

std::string CurrentTimeText(double elapsedTime, EUnitSystem units)
{
    // Astronomical time counts days, so it is turned into seconds and then given the same years,
    // days and hours wording as SI. A dimensionless time goes through FormatWithUnit instead. SI
    // breaks out to the shared return below.
    switch (KnownUnitSystem(units)) {
    case EUnitSystem::Astronomical: return "Current Time: " + FormatElapsedTime(elapsedTime * SecondsPerDay);
    case EUnitSystem::Dimensionless: return "Current Time: " + FormatWithUnit(elapsedTime, EQuantity::Time, units, 8);
    case EUnitSystem::SI: break;
    }
    return "Current Time: " + FormatElapsedTime(elapsedTime);
}

void CStatusLines::Update(double elapsedTime, std::int32_t stepCount, std::int32_t maxSimulationSteps,
                          EUnitSystem units)
{
    std::int64_t timeBits = 0;
    // The raw bits of the double are the key, so any change to the time, however small, reformats
    // the line. Copying with memcpy reads the bits without breaking aliasing rules.
    std::memcpy(&timeBits, &elapsedTime, sizeof timeBits);
    const std::array<std::int64_t, 4> counters{timeBits, stepCount, maxSimulationSteps,
                                               static_cast<std::int64_t>(units)};
    // Counters starts empty, so the first call always builds both lines.
    if (Counters == counters)
        return;
    Counters = counters;
    CurrentTimeLine = CurrentTimeText(elapsedTime, units);
    StepsCalculatedLine = StepsCalculatedText(stepCount, maxSimulationSteps);
}

std::string SubstepFloorText(std::int64_t floorStepCount)
{
    // Zero or a negative count gives an empty string, which DrawStatus takes as nothing to show.
    if (floorStepCount <= 0)
        return {};
    return "Sub-step floor reached in " + std::to_string(floorStepCount) +
           (floorStepCount == 1 ? " step: orbits may be inaccurate" : " steps: orbits may be inaccurate");
}

std::string StepsCalculatedText(std::int32_t stepCount, std::int32_t maxSimulationSteps)
{
    return "Steps Calculated: " + std::to_string(stepCount) + " of " + std::to_string(maxSimulationSteps);
}
