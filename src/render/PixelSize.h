#pragma once

#include <cfloat>
#include <optional>

// A line width or point size GL can rasterise: positive, and no larger than
// the largest float (GL clamps it further to what it supports). NaN, zero and
// negative sizes have none.
inline std::optional<float> DrawablePixelSize(double size)
{
    if (!(size > 0.0))
        return std::nullopt;
    return size < FLT_MAX ? static_cast<float>(size) : FLT_MAX;
}

// Sizes from the settings: one GL would refuse draws at its default of one pixel.
inline float UsablePixelSize(double size)
{
    return DrawablePixelSize(size).value_or(1.0f);
}
