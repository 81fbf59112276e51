/*
 * Picks a scale for velocity arrows and another for acceleration arrows, each of which brings the
 * median drawn arrow into a band. ReadableArrowScales measures the typical nearest-neighbour
 * spacing and the median drawn radius and derives the band's low and high ends from them. For each
 * enabled kind it then takes the median arrow of the unlocked planets, with the user factors set
 * to 1, and ScaleInto turns that median into a factor and a cap. Width is a separate, per-arrow
 * widening that applies only when a screen scale is set.
 */
#include "render/geometry/ArrowScales.h"

#include "render/geometry/PlanetGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Nearest neighbours of a sample of planets: at most about this many distances a frame.
constexpr double SpacingWork = 4e6;
constexpr std::size_t MaxSpacingSamples = 256;
constexpr double ReadableLength = 0.5; // the arrows' uniform length
constexpr double ShareOfSpacing = 0.8;
constexpr double MinVectorLength = 1e-13; // shorter vectors draw no arrow
constexpr double RadiiOutside = 3.0;

// Reorders its argument with nth_element and returns the element at index size/2, which is the
// upper middle for an even count: {4, 1, 3, 2} gives 3. An empty vector gives 0, which ScaleInto
// turns into the unchanged scale.
double Median(std::vector<double>& values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The median length of the drawn arrows of this kind, at a factor of 1.
template <class Length>
double TypicalArrow(const CPlanetArray& planets, const Length& length)
{
    std::vector<double> lengths;
    lengths.reserve(planets.GetSize());
    for (const CPlanet& planet : planets) {
        if (planet.Locked)
            continue;
        const std::optional<double> drawn = length(planet);
        // ArrowLength gives nothing for vectors under MinVectorLength, and lengths that are zero,
        // negative or non-finite are also left out of the median.
        if (drawn && std::isfinite(*drawn) && *drawn > 0.0)
            lengths.push_back(*drawn);
    }
    return Median(lengths);
}

// The median drawn radius of the planets that draw arrows.
double TypicalDrawnRadius(const CPlanetArray& planets, const CDrawingSettings& drawing)
{
    std::vector<double> radii;
    for (const CPlanet& planet : planets)
        if (!planet.Locked)
            radii.push_back(PlanetDrawnRadius(drawing, planet.Radius, false).value_or(0.0));
    return Median(radii);
}

CArrowScale ScaleInto(double typical, double low, double high, double userFactor)
{
    // A typical length that is zero, negative, NaN or infinite keeps the default: factor 1 and no
    // cap.
    if (!(typical > 0.0) || !std::isfinite(typical))
        return CArrowScale();
    // Example: typical 0.1, low 0.25 and high 1 give factor 2.5, while a typical 0.5 inside the
    // band gives factor 1. The cap is high times the user's factor.
    return CArrowScale{std::clamp(typical, low, high) / typical, high * std::fabs(userFactor)};
}

std::optional<double> ArrowLength(const CVector3& vector, double (*drawn)(const CDrawingSettings&, double),
                                  const CDrawingSettings& drawing)
{
    const double magnitude = vector.Length();
    if (!(magnitude >= MinVectorLength))
        return std::nullopt;
    return drawn(drawing, magnitude);
}

} // namespace

double CArrowScales::Width(const CVector3& base, double length, double headWidth) const
{
    if (!Screen)
        return length;
    const double pixelsPerUnit = Screen->PixelsPerUnit(base);
    if (!(pixelsPerUnit > 0.0) || !(headWidth > 0.0))
        return length;
    // The head spans length·headWidth·pixelsPerUnit pixels, and this keeps that span at
    // MinHeadPixels or more. For example, 4 pixels at 100 pixels per unit with head 0.2 need 4/20
    // = 0.2, so a length of 0.1 widens to 0.2.
    return std::max(length, MinHeadPixels / (pixelsPerUnit * headWidth));
}

double TypicalSpacing(const CPlanetArray& planets, double distanceScale)
{
    const std::size_t count = planets.GetSize();
    if (count < 2)
        return 0.0;
    const double work = SpacingWork / static_cast<double>(count);
    // The sample count shrinks as the planet count grows, so the pairwise work stays near
    // SpacingWork: 1000 planets give 4000, capped at 256; a million give 4, raised to 16.
    const std::size_t samples = std::clamp<std::size_t>(static_cast<std::size_t>(work), 16, MaxSpacingSamples);
    std::vector<double> nearest;
    for (std::size_t k = 0; k < std::min(samples, count); ++k) {
        // Spreads the sample indices evenly: 1000 planets with 256 samples give 0, 3, 7 and so on.
        // With fewer planets than samples, each planet is sampled once.
        const std::size_t i = k * count / std::min(samples, count);
        const CVector3 position = planets[i].GetPosition();
        double closest = std::numeric_limits<double>::infinity();
        for (std::size_t j = 0; j < count; ++j) {
            const double distance = (planets[j].GetPosition() - position).Length();
            // The planet itself and any planet at the same spot are skipped. A sample whose
            // neighbours all coincide with it keeps infinity and is dropped.
            if (j != i && distance > 0.0)
                closest = std::min(closest, distance);
        }
        if (std::isfinite(closest))
            nearest.push_back(closest);
    }
    const double spacing = Median(nearest) * std::fabs(distanceScale);
    return std::isfinite(spacing) ? spacing : 0.0;
}

CArrowScales ReadableArrowScales(const CPlanetArray& planets, const CDrawingSettings& drawing)
{
    // Typical lengths are measured with both user factors at 1, so the band is met at a factor of
    // 1 and the user's own factor still changes what is drawn.
    CDrawingSettings unitFactors = drawing;
    unitFactors.VelocityScalingFactor = 1.0;
    unitFactors.AccelerationScalingFactor = 1.0;
    const double spacing = TypicalSpacing(planets, drawing.GetDistanceScale());
    // A planet alone may have arrows as long as the uniform ones, and twice that.
    const double spacingOrAlone = spacing > 0.0 ? spacing : 2.0 * ReadableLength;
    // Example: a spacing of 0.3 gives min(0.5, 0.24) = 0.24, while a lone planet gets the full
    // 0.5.
    const double readable = std::min(ReadableLength, ShareOfSpacing * spacingOrAlone);
    // An arrow starts at the planet's centre: most of it must stick out.
    const double low = std::max(0.5 * readable, RadiiOutside * TypicalDrawnRadius(planets, drawing));
    // Raising high to at least low keeps low ≤ high, which std::clamp in ScaleInto requires.
    const double high = std::max(spacingOrAlone, low);

    CArrowScales scales;
    if (drawing.VectorsDisplayVelocity) {
        const double typical = TypicalArrow(planets, [&](const CPlanet& planet) {
            return ArrowLength(planet.Velocity,
                               [](const CDrawingSettings& d, double v) { return d.GetVelocityVectorLength(v); },
                               unitFactors);
        });
        scales.Velocity = ScaleInto(typical, low, high, drawing.VelocityScalingFactor);
    }
    if (drawing.VectorsDisplayAcceleration) {
        const double typical = TypicalArrow(planets, [&](const CPlanet& planet) {
            return ArrowLength(planet.Acceleration,
                               [](const CDrawingSettings& d, double a) { return d.GetAccelerationVectorLength(a); },
                               unitFactors);
        });
        scales.Acceleration = ScaleInto(typical, low, high, drawing.AccelerationScalingFactor);
    }
    return scales;
}
