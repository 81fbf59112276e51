#include "render/geometry/KnotVector.h"

#include <algorithm>

namespace {

constexpr std::size_t ClampedKnots = 4; // order of a cubic

} // namespace

std::vector<float> MakeKnotVector(std::size_t count)
{
    std::vector<float> knots(count, 0.0f);
    if (count > 2 * ClampedKnots) {
        const std::size_t interiorEnd = count - ClampedKnots;
        const float spacing = static_cast<float>(count - 2 * ClampedKnots) * 0.5f + 1.0f;
        int pair = 1;
        // The last pair may reach into the clamped ones at the end, which overwrite it.
        for (std::size_t p = ClampedKnots; p < interiorEnd; p += 2, ++pair) {
            knots[p] = static_cast<float>(pair) / spacing;
            knots[p + 1] = knots[p];
        }
    }
    std::fill(knots.end() - static_cast<std::ptrdiff_t>(std::min(count, ClampedKnots)), knots.end(), 1.0f);
    return knots;
}
