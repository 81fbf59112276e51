#pragma once

#include <cstdint>
#include <string>

// The two lines of the status overlay.
std::string CurrentTimeText(double elapsedTime);
std::string StepsCalculatedText(std::int32_t stepCount, std::int32_t maxSimulationSteps);
