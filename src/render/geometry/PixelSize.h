#pragma once

#include <cfloat>
#include <cmath>
#include <optional>

// Line widths and point sizes are given in pixels of the user's screen. GL
// draws in device pixels, of which a high-density screen has several to each
// of those: the pixel ratio, 2 at a scale factor of 2.

// Anything but a positive, finite ratio counts as 1; one beyond any screen's
// counts as 16, where the fonts are still of a size that can be built.
inline double UsablePixelRatio(double ratio)
{
    constexpr double HighestPixelRatio = 16.0;
    if (!std::isfinite(ratio) || ratio <= 0.0)
        return 1.0;
    return ratio < HighestPixelRatio ? ratio : HighestPixelRatio;
}

// A line width or point size in device pixels that GL can rasterise:
// positive, and no larger than the largest float (GL clamps it further to
// what it supports). NaN, zero and negative sizes have none.
inline std::optional<float> DrawablePixelSize(double size, double pixelRatio)
{
    const double devicePixels = size * pixelRatio;
    if (!(devicePixels > 0.0))
        return std::nullopt;
    return devicePixels < FLT_MAX ? static_cast<float>(devicePixels) : FLT_MAX;
}

// Sizes from the settings: one GL would refuse draws at its default of one
// pixel (of the screen).
inline float UsablePixelSize(double size, double pixelRatio)
{
    return DrawablePixelSize(size, pixelRatio).value_or(static_cast<float>(pixelRatio));
}
