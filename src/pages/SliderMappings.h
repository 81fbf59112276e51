#pragma once

#include <cstdint>

// Slider positions and the record values they stand for. The power mapping
// makes a slider's travel progressive (1.0 at position == scale); the blend
// mapping runs from 0 to 1 along a sine S-curve that is flat at both ends.
// Pure functions, defined for every input: a value that has no position
// (NaN, negative powers) gives position 0, a blend beyond 0..1 the nearer end.

std::int32_t PowerToSlider(double value, double scale);
double SliderToPower(std::int32_t position, double scale);
std::int32_t BlendToSlider(double value);
double SliderToBlend(std::int32_t position);
