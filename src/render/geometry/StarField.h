#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Uniform integers 0 .. 32767, the range the star placement was designed for.
class CStarRandom
{
public:
    static constexpr int Max = 32767;

    explicit CStarRandom(std::uint32_t seed) : Engine(seed) {}
    int Next() { return Distribution(Engine); }

private:
    std::mt19937 Engine;
    std::uniform_int_distribution<int> Distribution{0, Max};
};

// Acceptance tests for a candidate star at (x, y, z), drawing units.
using StarFilterFunction = bool (*)(double x, double y, double z, CStarRandom& random);

// Within 1000 units of the origin: with the shell test, the shell fills evenly.
bool IsRandomStar(double x, double y, double z, CStarRandom& random);

// A disk in the xy plane whose half-thickness is 750 times the normal density
// (standard deviation 3.5 hundred units) at the distance from the z axis, plus
// a halo of about 0.75 % of the candidates anywhere.
bool IsGalaxyStar(double x, double y, double z, CStarRandom& random);

// StarDistribution 0 "Random", anything else "Galaxy".
StarFilterFunction StarFilterFor(std::int32_t starDistribution);

// Stars lie in the shell between these distances from the origin.
inline constexpr double StarShellInner = 100.0;
inline constexpr double StarShellOuter = 1000.0;

// A scene file can ask for any count; beyond the Environment page's own limit
// a rebuild would freeze the program for minutes and fill memory.
inline constexpr std::int32_t MaxStars = 50000;
std::int32_t UsableStarCount(std::int32_t starsNumber);

struct CStar {
    int X, Y, Z;
    float Size; // pixels, 0.8 .. 2.8
};

// Exactly `count` stars accepted by the filter and the shell, from candidates
// on the integer grid -1000 .. 999.
std::vector<CStar> PlaceStars(std::int32_t count, StarFilterFunction filter, CStarRandom& random);

// The stars of one point size, in the order they were placed, as x, y, z
// coordinates: the GL draws points of one size in one call.
struct CStarGroup {
    float Size;
    std::vector<float> Positions;
};
// Groups by size, the smallest first.
std::vector<CStarGroup> GroupStarsBySize(const std::vector<CStar>& stars);
