/*
 * Tests FormatPlacement, which writes four integers joined by commas, and ParsePlacement, which
 * reads four comma-separated integers and reports whether all four were read. The cases show that
 * spaces or a tab before a number and a sign are accepted, text after the fourth number is
 * ignored, a space before a comma fails, and values past the 32-bit range are clamped to its
 * limits.
 */
#include "view/PlacementText.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

TEST(PlacementText, FormatsFourNumbersWithoutSpaces)
{
    EXPECT_EQ(FormatPlacement({100, 120, 400, 370}), "100,120,400,370");
    EXPECT_EQ(FormatPlacement({-8, -30, 0, 2147483647}), "-8,-30,0,2147483647");
}

struct CParseCase {
    const char* Text;
    bool Complete;
    CPlacementRect Rect;
};

void PrintTo(const CParseCase& parse, std::ostream* out)
{
    *out << '"';
    // A tab is printed as \t so that the whitespace case reads plainly.
    for (const char* c = parse.Text; *c; ++c)
        *out << (*c == '\t' ? "\\t" : std::string(1, *c));
    *out << '"';
}

class PlacementParsing : public ::testing::TestWithParam<CParseCase>
{
};

TEST_P(PlacementParsing, ReadsLikeTheDecimalScan)
{
    // Filled with -1 so that a failed parse can be seen to leave the rectangle as it was.
    const CPlacementRect untouched{-1, -1, -1, -1};
    CPlacementRect rect = untouched;
    EXPECT_EQ(ParsePlacement(GetParam().Text, rect), GetParam().Complete);
    EXPECT_EQ(rect, GetParam().Complete ? GetParam().Rect : untouched);
}

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Texts, PlacementParsing,
    ::testing::Values(CParseCase{"100,120,400,370", true, {100, 120, 400, 370}},
                      CParseCase{" 1, 2,\t3, 4", true, {1, 2, 3, 4}},
                      CParseCase{"+5,-6,7,8 and more", true, {5, -6, 7, 8}},
                      CParseCase{"99999999999,-99999999999,0,0", true, {Max, Min, 0, 0}},
                      CParseCase{"10,20,300", false, {}}, CParseCase{"", false, {}},
                      CParseCase{"1 ,2,3,4", false, {}}, CParseCase{"1;2;3;4", false, {}},
                      CParseCase{"x,1,2,3", false, {}}, CParseCase{"1,2,3,-", false, {}}));

} // namespace
