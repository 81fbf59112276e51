/*
 * Builds the overlay's two labels; for example, 40 steps of 1000 gives "Steps Calculated: 40 of
 * 1000".
 */
#include "render/StatusText.h"

#include "doc/ValueText.h"

std::string CurrentTimeText(double elapsedTime)
{
    return "Current Time: " + FormatElapsedTime(elapsedTime);
}

std::string StepsCalculatedText(std::int32_t stepCount, std::int32_t maxSimulationSteps)
{
    return "Steps Calculated: " + std::to_string(stepCount) + " of " + std::to_string(maxSimulationSteps);
}
