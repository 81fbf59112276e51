/*
 * Places a reproducible field of background stars by rejection sampling, then groups them for
 * drawing. PlaneStars draws integer candidates from CStarRandom, keeps those accepted by both the
 * chosen filter and the distance shell, and gives each a random size. GroupStarsBySize then splits
 * the stars by size. Every value comes from one random sequence in a fixed order, so the same
 * seed, filter and count give the same stars.
 */
#include "render/geometry/StarField.h"

#include "sim/SinglePrecisionTwoPi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr float RandomScale = 3.0518509447574615e-05f; // 1 / 32767
constexpr float HaloShare = 0.9925f;
constexpr double DiskWidth = 3.5;                         // hundreds of units
constexpr double DiskPeak = 750.0;
constexpr int CandidateRange = 2000;
constexpr int CandidateOffset = 1000;
constexpr int StarSizeSteps = 6;
constexpr int SmallestStarSize = 2;
constexpr float StarSizeUnit = 0.4f;

int RandomCoordinate(CStarRandom& random)
{
    // Next() % 2000 lies in 0 .. 1999, so a coordinate lies in -1000 .. 999; for example, 32767
    // gives 767 - 1000 = -233.
    return random.Next() % CandidateRange - CandidateOffset;
}

} // namespace

bool IsRandomStar(double x, double y, double z, CStarRandom&)
{
    // Draws no random number, so the sequence for the following candidate is unaffected.
    return std::sqrt(x * x + y * y + z * z) <= StarShellOuter;
}

bool IsGalaxyStar(double x, double y, double z, CStarRandom& random)
{
    // About 0.75 % of candidates pass as halo without the disk test. Each call draws exactly one
    // number.
    const float u = static_cast<float>(random.Next()) * RandomScale;
    if (u > HaloShare)
        return true;
    const double d = std::sqrt(x * x + y * y) * 0.01;
    // On the z axis the half-thickness is 750 / (3.5 x 2.5066), about 85 units; 350 units from the
    // axis it falls to about 52.
    const double halfThickness = DiskPeak * std::exp(-d * d * (1.0 / (2.0 * DiskWidth * DiskWidth))) /
                                 (DiskWidth * std::sqrt(SinglePrecisionTwoPi));
    return halfThickness > std::fabs(z);
}

StarFilterFunction StarFilterFor(std::int32_t starDistribution)
{
    return starDistribution == 0 ? IsRandomStar : IsGalaxyStar;
}

std::int32_t UsableStarCount(std::int32_t starsNumber)
{
    return std::clamp(starsNumber, std::int32_t{0}, MaxStars);
}

std::vector<CStarGroup> GroupStarsBySize(const std::vector<CStar>& stars)
{
    // The map orders sizes ascending and keeps placement order within each size.
    std::map<float, std::vector<float>> bySize;
    for (const CStar& star : stars)
        bySize[star.Size].insert(bySize[star.Size].end(), {static_cast<float>(star.X), static_cast<float>(star.Y),
                                                           static_cast<float>(star.Z)});
    std::vector<CStarGroup> groups;
    for (auto& [size, positions] : bySize)
        groups.push_back({size, std::move(positions)});
    return groups;
}

std::vector<CStar> PlaceStars(std::int32_t count, StarFilterFunction filter, CStarRandom& random)
{
    std::vector<CStar> stars;
    stars.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Rejected candidates use up draws but no slot. A count of 0 or less returns no stars.
    while (static_cast<std::int64_t>(stars.size()) < count) {
        const int x = RandomCoordinate(random);
        const int y = RandomCoordinate(random);
        const int z = RandomCoordinate(random);
        if (!filter(x, y, z, random))
            continue;
        const double r = std::sqrt(static_cast<double>(x * x + y * y + z * z));
        if (r < StarShellInner || r > StarShellOuter)
            continue;
        // A remainder of 0 .. 5 plus 2, times 0.4, gives six sizes from 0.8 to 2.8.
        const float size = static_cast<float>(random.Next() % StarSizeSteps + SmallestStarSize) * StarSizeUnit;
        stars.push_back(CStar{x, y, z, size});
    }
    return stars;
}
