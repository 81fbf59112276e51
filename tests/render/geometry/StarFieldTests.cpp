/*
 * Tests of star placement. PlaceStars fills a spherical shell between StarShellInner and
 * StarShellOuter with exactly the asked number of stars. It draws candidates from a seeded
 * CStarRandom and keeps those a filter accepts. The random filter fills every direction, while the
 * galaxy filter keeps most stars in a thin disk around z = 0 with a sparse halo. Further tests
 * cover which filter a distribution number selects, the bound on the star count, and grouping
 * stars by size.
 */
#include "render/geometry/StarField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Computes in double so that squaring the float coordinates loses no precision against the shell
// bounds.
double Distance(const CStar& star)
{
    return std::sqrt(double(star.X) * star.X + double(star.Y) * star.Y + double(star.Z) * star.Z);
}

// Exactly the asked count, all within the shell, sizes among the six steps.
void ExpectWellFormedSky(const std::vector<CStar>& stars, std::size_t count)
{
    ASSERT_EQ(count, stars.size());
    // The only sizes a star may have.
    const std::set<float> sizes{0.8f, 1.2f, 1.6f, 2.0f, 2.4f, 2.8f};
    for (const CStar& star : stars) {
        EXPECT_GE(Distance(star), StarShellInner);
        EXPECT_LE(Distance(star), StarShellOuter);
        EXPECT_TRUE(sizes.count(star.Size)) << star.Size;
    }
}

TEST(StarField, RandomSkyFillsTheShellInAllDirections)
{
    CStarRandom random(7);
    const std::vector<CStar> stars = PlaceStars(6000, IsRandomStar, random);
    ExpectWellFormedSky(stars, 6000);
    int above = 0, below = 0;
    for (const CStar& star : stars) {
        above += star.Z > 500;
        below += star.Z < -500;
    }
    // At least 300 of the 6000 stars on each side beyond |z| = 500, so both poles are filled.
    EXPECT_GT(above, 300);
    EXPECT_GT(below, 300);
}

// The halo passes 0.75 % of all candidates, most of them far from the disk,
// so it makes up a good share of the accepted stars.
TEST(StarField, GalaxySkyLiesMostlyInTheDisk)
{
    CStarRandom random(11);
    const std::vector<CStar> stars = PlaceStars(6000, IsGalaxyStar, random);
    ExpectWellFormedSky(stars, 6000);
    int inDisk = 0;
    for (const CStar& star : stars)
        inDisk += std::abs(star.Z) < 86;
    // More than 4500 of the 6000 stars lie within |z| < 86.
    EXPECT_GT(inDisk, 4500);
}

// Fraction of draws in which the galaxy test accepts the point.
double GalaxyAcceptance(double x, double y, double z)
{
    // A fixed seed makes the measured fraction the same on every run.
    CStarRandom random(3);
    constexpr int draws = 100000;
    int accepted = 0;
    for (int i = 0; i < draws; ++i)
        accepted += IsGalaxyStar(x, y, z, random);
    return double(accepted) / draws;
}

TEST(StarField, GalaxyDiskThinsWithDistanceFromTheAxisAndLeavesAHalo)
{
    // On the axis, z = 85 is always inside the disk; 350 out, z = -51 still is, so the disk is at
    // least that thick there. Just past these, and far out at x = 1000, only the halo's share of
    // roughly 0.4 % to 1.1 % is accepted.
    EXPECT_EQ(1.0, GalaxyAcceptance(0, 0, 85));
    EXPECT_EQ(1.0, GalaxyAcceptance(350, 0, -51));
    for (const double halo : {GalaxyAcceptance(0, 0, 86), GalaxyAcceptance(0, 350, 52), GalaxyAcceptance(1000, 0, 2)}) {
        EXPECT_GT(halo, 0.004);
        EXPECT_LT(halo, 0.011);
    }
}

TEST(StarField, DistributionZeroIsRandomAnyOtherGalaxy)
{
    EXPECT_EQ(&IsRandomStar, StarFilterFor(0));
    EXPECT_EQ(&IsGalaxyStar, StarFilterFor(1));
    EXPECT_EQ(&IsGalaxyStar, StarFilterFor(-3));
}

TEST(StarField, StarCountIsBoundedByThePageLimit)
{
    // The count is clamped to 0 .. MaxStars, and a count of 0 places no star.
    EXPECT_EQ(6000, UsableStarCount(6000));
    EXPECT_EQ(MaxStars, UsableStarCount(2000000000));
    EXPECT_EQ(0, UsableStarCount(-5));
    CStarRandom random(1);
    EXPECT_TRUE(PlaceStars(0, IsGalaxyStar, random).empty());
}

TEST(StarField, GroupsBySizeKeepEveryStarInItsOrder)
{
    // Groups come in ascending size. Each group's positions are flattened as x, y, z in the stars'
    // input order, so the two 1.2 stars give six floats.
    const std::vector<CStar> stars{{1, 2, 3, 1.2f}, {4, 5, 6, 0.8f}, {-7, 8, 9, 1.2f}, {10, -11, 12, 2.8f}};
    const std::vector<CStarGroup> groups = GroupStarsBySize(stars);
    ASSERT_EQ(3u, groups.size());
    EXPECT_EQ(0.8f, groups[0].Size);
    EXPECT_EQ((std::vector<float>{4, 5, 6}), groups[0].Positions);
    EXPECT_EQ(1.2f, groups[1].Size);
    EXPECT_EQ((std::vector<float>{1, 2, 3, -7, 8, 9}), groups[1].Positions);
    EXPECT_EQ(2.8f, groups[2].Size);
    EXPECT_TRUE(GroupStarsBySize({}).empty());
}

} // namespace
