#include "doc/NumberReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

const CNumberReader Reader;

// What a field shows reads back as the very same double, whatever it is.
TEST(NumberReader, ShownValuesReadBackBitForBit)
{
    std::mt19937_64 bits(20260101); // fixed: the same doubles on every run
    std::vector<double> values = {0.0,     -0.0,    0.1 + 0.2, 1.0 / 3.0, 6.6743e-11, -51878684696.16,
                                  1e-300,  4.9e-324, std::numeric_limits<double>::max(), 1234567.0};
    while (values.size() < 2000) {
        const double value = std::bit_cast<double>(bits());
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (const double value : values) {
        const std::string text = Reader.Show(value);
        double back = 7.0;
        ASSERT_TRUE(Reader.Read(text, back)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
    EXPECT_EQ(Reader.Show(0.01), "0.01"); // six digits where they suffice, as the scene writer
    EXPECT_EQ(Reader.Show(6.67e-11), "6.67e-011");
    const CVector3 v(0.1 + 0.2, -2.0, 1e20);
    CVector3 back;
    ASSERT_TRUE(Reader.ReadVector(Reader.ShowVector(v), back));
    EXPECT_EQ(back, v);
}

// A text reads when it is one number, or three for a vector, and nothing else
// but white space: what follows a number is no longer dropped unseen.
TEST(NumberReader, ReadsWholeNumbersOnly)
{
    struct Case {
        const char* Text;
        bool Reads;
        double Value;
    };
    const Case numbers[] = {
        {"12", true, 12},     {" -3e2 ", true, -300}, {"+.5", true, 0.5},  {"1.", true, 1},
        {"2.5abc", false, 0}, {"5 kg", false, 0},     {"abc", false, 0},   {"", false, 0},
        {"-", false, 0},      {".", false, 0},        {"inf", false, 0},   {"nan", false, 0},
        {"1e999", false, 0},  {"0x10", false, 0},     {"1,5", false, 0},   {"1 2", false, 0},
    };
    for (const Case& c : numbers) {
        double value = 99.0;
        EXPECT_EQ(Reader.Read(c.Text, value), c.Reads) << c.Text;
        EXPECT_EQ(value, c.Reads ? c.Value : 99.0) << c.Text;
    }
    struct VectorCase {
        const char* Text;
        bool Reads;
    };
    const VectorCase vectors[] = {
        {"1,2,3", true},  {"(1, 2, 3)", true}, {" ( -1e3 ,2,3 ) ", true}, {"1,2", false},  {"1,2,3,4", false},
        {"1,,2,3", false}, {"((1,2,3))", false}, {"1,2,x", false},         {"1,2,3m", false}, {"", false},
    };
    for (const VectorCase& c : vectors) {
        CVector3 value(9, 9, 9);
        EXPECT_EQ(Reader.ReadVector(c.Text, value), c.Reads) << c.Text;
        if (!c.Reads) {
            EXPECT_EQ(value, CVector3(9, 9, 9)) << c.Text;
        }
    }
}

} // namespace
