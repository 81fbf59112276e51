#include "pages/SliderMappings.h"

#include "sim/Vector3.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that is defined for every double: NaN gives 0,
// values beyond the 32-bit range give its ends.
std::int32_t TruncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lowest, highest));
}

} // namespace

std::int32_t PowerToSlider(double value, double scale)
{
    return TruncateToInt32(std::pow(value, 0.4) * scale);
}

double SliderToPower(std::int32_t position, double scale)
{
    return std::pow(static_cast<double>(position) / scale, 2.5);
}

std::int32_t BlendToSlider(double value)
{
    // The ends of the blend are the ends of the slider, as SliderToBlend
    // reads them; the formula alone misses the right end by the rounding of
    // the single-precision pi (99.9999986). Values beyond them, and NaN, have
    // no place on the curve.
    if (value >= 1.0)
        return 100;
    if (!(value > 0.0))
        return 0;
    return static_cast<std::int32_t>((std::asin(2.0 * (value - 0.5)) * ReciprocalSinglePrecisionPi + 0.5) * 100.0);
}

double SliderToBlend(std::int32_t position)
{
    if (position == 0)
        return 0.0;
    if (position == 100)
        return 1.0;
    return (std::sin((position * 0.01 - 0.5) * SinglePrecisionPi) + 1.0) * 0.5;
}
