// The pair kernel on its own, tile by tile, against the plain pair term of
// PairKernel.h written out pair by pair: sums within a few ulp of the sum of
// the terms' magnitudes (the kernel sums in its own fixed order), the touching
// pairs exactly, nothing from outside the tile, and the same doubles on every
// SIMD target.

#include "sim/PairKernel.h"
#include "sim/PairSums.h"
#include "sim/Vector3.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t BodyCount = 45;
constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// Planets spread by low-discrepancy sequences (the same on every platform),
// with the cases the kernel must single out: 3 and 4 overlap, 17 and 18 are
// exactly at touching distance (which is not touching), 10 and 30 coincide
// without touch radii, 40 and 41 overlap with one infinitely heavy.
struct CScene
{
    CPairBodyArrays Arrays;
    std::vector<CVector3> Position;
    std::vector<double> Mass, TouchRadius;

    explicit CScene(bool withInfiniteMass)
    {
        for (std::size_t i = 0; i < BodyCount; ++i) {
            const double k = static_cast<double>(i) + 1.0;
            Position.emplace_back(std::fmod(k * 0.6180339887498949, 1.0) * 40.0 - 20.0,
                                  std::fmod(k * 0.7548776662466927, 1.0) * 40.0 - 20.0,
                                  std::fmod(k * 0.5698402909980532, 1.0) * 40.0 - 20.0);
            Mass.push_back(0.5 + std::fmod(k * 0.41421356237309503, 1.0) * 3.0);
            TouchRadius.push_back(0.25);
        }
        Position[4] = Position[3] + CVector3(0.3, 0.0, 0.0);
        Position[18] = Position[17] + CVector3(0.0, 0.5, 0.0);
        Position[30] = Position[10];
        TouchRadius[10] = TouchRadius[30] = 0.0;
        Position[41] = Position[40] + CVector3(0.0, 0.0, 0.1);
        if (withInfiniteMass)
            Mass[40] = std::numeric_limits<double>::infinity();
        Arrays.Resize(BodyCount);
        for (std::size_t i = 0; i < BodyCount; ++i)
            Arrays.Set(i, Position[i], Mass[i], TouchRadius[i]);
    }
};

const CPairLaw SquareLaw{1.5, 2.0, CTouchTest{}};

// The plain pair term on planet i from planet j: the acceleration, or
// nothing when they touch or coincide.
struct CPlainTerm
{
    CVector3 Acceleration;
    bool Touching = false;
};

CPlainTerm PlainTerm(const CScene& s, const CPairLaw& law, std::size_t i, std::size_t j)
{
    const CVector3 d = s.Position[j] - s.Position[i];
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (law.Touch(s.TouchRadius[i], s.TouchRadius[j], length))
        return CPlainTerm{CVector3(), true};
    if (length < NearZero)
        return CPlainTerm{};
    const double power = law.DistanceExponent == 2.0 ? length * length : std::pow(length, law.DistanceExponent);
    return CPlainTerm{(law.G * s.Mass[j] / (power * length)) * d, false};
}

// The plain sums over a range of other planets, with the sums of the terms'
// magnitudes and the pairs that touch (as row, column).
struct CPlainSums
{
    std::vector<CVector3> Sum, Magnitude;
    std::vector<CTouchingPair> Touching;
};

CVector3 Absolute(const CVector3& v)
{
    return CVector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

CPlainSums PlainSums(const CScene& s, const CPairLaw& law, const CPairTile& tile)
{
    CPlainSums plain;
    plain.Sum.resize(BodyCount);
    plain.Magnitude.resize(BodyCount);
    const auto add = [&](std::size_t i, std::size_t j) {
        const CPlainTerm term = PlainTerm(s, law, i, j);
        plain.Sum[i] += term.Acceleration;
        plain.Magnitude[i] += Absolute(term.Acceleration);
    };
    for (std::size_t i = tile.RowBegin; i < tile.RowEnd; ++i) {
        for (std::size_t j = tile.ColumnBegin; j < tile.ColumnEnd; ++j) {
            if (tile.IsDiagonal() && j == i)
                continue;
            add(i, j);
            if (!tile.IsDiagonal())
                add(j, i);
            if ((!tile.IsDiagonal() || j > i) && PlainTerm(s, law, i, j).Touching)
                plain.Touching.push_back(CTouchingPair{i, j});
        }
    }
    return plain;
}

// What the kernel gives for one tile: the row sums (on the diagonal, the
// planets' sums) and the column sums, indexed by planet.
struct CKernelSums
{
    std::vector<double> Row, Column;
    std::vector<CTouchingPair> Touching;

    CVector3 RowSum(std::size_t i) const { return CVector3(Row[i], Row[Stride + i], Row[2 * Stride + i]); }
    CVector3 ColumnSum(std::size_t j) const { return CVector3(Column[j], Column[Stride + j], Column[2 * Stride + j]); }
    static constexpr std::size_t Stride = 48; // BodyCount padded to the lane group
};

CKernelSums KernelSums(const CScene& s, const CPairLaw& law, const CPairTile& tile)
{
    CKernelSums sums;
    sums.Row.assign(3 * CKernelSums::Stride, 0.0);
    sums.Column.assign(3 * CKernelSums::Stride, 0.0);
    const auto arrays = [](std::vector<double>& v) {
        return CPairSumArrays{v.data(), v.data() + CKernelSums::Stride, v.data() + 2 * CKernelSums::Stride};
    };
    orbivista::SumPairTile(s.Arrays.View(), law, tile, arrays(sums.Row), arrays(sums.Column), &sums.Touching);
    std::sort(sums.Touching.begin(), sums.Touching.end(), [](const CTouchingPair& a, const CTouchingPair& b) {
        return a.Low != b.Low ? a.Low < b.Low : a.High < b.High;
    });
    return sums;
}

bool Close(double actual, double expected, double magnitude)
{
    return std::fabs(actual - expected) <= 8.0 * Epsilon * magnitude;
}

testing::AssertionResult Close(const CVector3& actual, const CVector3& expected, const CVector3& magnitude)
{
    if (Close(actual.x, expected.x, magnitude.x) && Close(actual.y, expected.y, magnitude.y) &&
        Close(actual.z, expected.z, magnitude.z))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") against ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

struct CTileCase
{
    const char* Name;
    CPairTile Tile;
};

void PrintTo(const CTileCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Rows in fours with none left over and with one to three left over; columns
// ending inside a lane group; diagonal tiles starting past zero; a tile whose
// columns end right before planets of its last lane group.
const CTileCase TileCases[] = {
    {"AllOnTheDiagonal", {0, BodyCount, 0, BodyCount}},
    {"DiagonalInTheMiddle", {8, 29, 8, 29}},
    {"DiagonalOfOne", {16, 17, 16, 17}},
    {"OffDiagonalRaggedColumns", {0, 16, 16, BodyCount}},
    {"OffDiagonalRaggedRows", {24, BodyCount, 0, 24}},
    {"OffDiagonalColumnsEndMidGroup", {0, 12, 16, 19}},
    {"OffDiagonalOneRow", {40, 41, 0, 40}},
};

class PairKernelTileTest : public testing::TestWithParam<CTileCase>
{
protected:
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

TEST_P(PairKernelTileTest, SumsAgreeWithThePlainTermPairByPair)
{
    const CScene scene(false);
    const CPairTile& tile = GetParam().Tile;
    const CPlainSums plain = PlainSums(scene, SquareLaw, tile);
    const CKernelSums kernel = KernelSums(scene, SquareLaw, tile);
    for (std::size_t i = tile.RowBegin; i < tile.RowEnd; ++i)
        EXPECT_TRUE(Close(kernel.RowSum(i), plain.Sum[i], plain.Magnitude[i])) << "row " << i;
    if (!tile.IsDiagonal()) {
        for (std::size_t j = tile.ColumnBegin; j < tile.ColumnEnd; ++j)
            EXPECT_TRUE(Close(kernel.ColumnSum(j), plain.Sum[j], plain.Magnitude[j])) << "column " << j;
    }
    EXPECT_EQ(kernel.Touching, plain.Touching);
}

// The pairs 3-4 and 40-41 touch, 17-18 are exactly at touching distance and
// 10-30 coincide: none of them adds anything but the touching pairs are
// listed; the touch test alone finds the same pairs.
TEST_P(PairKernelTileTest, TouchingAndCoincidentPairsAddNothing)
{
    const CScene scene(false);
    const CPairTile& tile = GetParam().Tile;
    const CKernelSums kernel = KernelSums(scene, SquareLaw, tile);
    std::vector<CTouchingPair> alone;
    orbivista::FindTouchingInTile(scene.Arrays.View(), SquareLaw.Touch, tile, alone);
    std::sort(alone.begin(), alone.end(), [](const CTouchingPair& a, const CTouchingPair& b) {
        return a.Low != b.Low ? a.Low < b.Low : a.High < b.High;
    });
    EXPECT_EQ(alone, kernel.Touching);
    for (const CTouchingPair& pair : kernel.Touching)
        EXPECT_TRUE((pair.Low == 3 && pair.High == 4) || (pair.Low == 40 && pair.High == 41))
            << pair.Low << "-" << pair.High;
}

// Every target the processor offers gives the same bits, infinite masses
// included (a touching pair with an infinitely heavy planet adds exact zeros).
TEST_P(PairKernelTileTest, SameDoublesOnEveryTarget)
{
    for (bool infiniteMass : {false, true}) {
        const CScene scene(infiniteMass);
        const CPairTile& tile = GetParam().Tile;
        for (const CPairLaw& law : {SquareLaw, CPairLaw{1.5, 1.7, CTouchTest{}}}) {
            hwy::SetSupportedTargetsForTest(0);
            const CKernelSums expected = KernelSums(scene, law, tile);
            for (std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
                SCOPED_TRACE(std::string(hwy::TargetName(target)) + (infiniteMass ? ", infinite mass" : ""));
                hwy::SetSupportedTargetsForTest(target);
                const CKernelSums actual = KernelSums(scene, law, tile);
                const auto bits = [](const std::vector<double>& v) {
                    std::vector<std::uint64_t> b;
                    for (double x : v)
                        b.push_back(std::bit_cast<std::uint64_t>(x));
                    return b;
                };
                EXPECT_EQ(bits(actual.Row), bits(expected.Row));
                EXPECT_EQ(bits(actual.Column), bits(expected.Column));
                EXPECT_EQ(actual.Touching, expected.Touching);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, PairKernelTileTest, testing::ValuesIn(TileCases),
                         [](const testing::TestParamInfo<CTileCase>& info) { return info.param.Name; });

// Planets after the tile's last column, in its last lane group, must not
// count: with enormous masses there they would swamp every sum.
TEST(PairKernel, PlanetsBesideTheTileAddNothing)
{
    CScene scene(false);
    for (std::size_t j : {19u, 20u, 21u, 22u, 23u})
        scene.Arrays.Set(j, scene.Position[j], 1e200, 0.25);
    const CPairTile tile{0, 12, 16, 19};
    CScene light(false);
    for (std::size_t j : {19u, 20u, 21u, 22u, 23u})
        light.Arrays.Set(j, light.Position[j], 0.0, 0.25);
    const CKernelSums heavy = KernelSums(scene, SquareLaw, tile);
    const CKernelSums without = KernelSums(light, SquareLaw, tile);
    for (std::size_t i = tile.RowBegin; i < tile.RowEnd; ++i)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_EQ(heavy.Row[axis * CKernelSums::Stride + i], without.Row[axis * CKernelSums::Stride + i])
                << "row " << i;
}

// An infinitely heavy planet pulls with infinite force on what it does not
// touch, and with nothing (not NaN) on what it touches.
TEST(PairKernel, InfiniteMassPullsOnlyWhatItDoesNotTouch)
{
    const CScene scene(true);
    const CKernelSums kernel = KernelSums(scene, SquareLaw, CPairTile{0, BodyCount, 0, BodyCount});
    EXPECT_FALSE(std::isnan(kernel.RowSum(41).x));
    EXPECT_FALSE(std::isnan(kernel.RowSum(41).z));
    EXPECT_TRUE(std::isinf(kernel.RowSum(0).x) || std::isinf(kernel.RowSum(0).y) || std::isinf(kernel.RowSum(0).z));
}

} // namespace
