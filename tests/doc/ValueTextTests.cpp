/*
 * Checks the text forms that values are written and read in. FormatDouble writes printf %g text
 * with a three-digit exponent, and FormatExactDouble and FormatExactFloat write the shortest text
 * that reads back bit for bit. ParseDouble, ParseInteger, ParseVector and ParseColor read those
 * texts back, and the lenient *FromText forms fall back to zero. Most tests run a table of inputs
 * and compare the output text, or write a value and read it back. A sentinel target value shows
 * what a failed read leaves behind: ParseDouble and ParseInteger leave it untouched, ParseVector
 * resets it and ParseColor resets it to white. SplitText and FormatElapsedTime are checked the
 * same way.
 */
#include "doc/ValueText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace {

// Infinities and NaN go through every formatter and reader, to show they never print as numbers
// and never read back as numbers.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// A value and the exact text expected for it; both the six-digit table and the exact table use it.
struct DoubleForm
{
    double Value;
    const char* Text;
};

TEST(FormatDouble, MatchesPrintfGWithThreeExponentDigits)
{
    // These follow %g rules at precision 6. 999999.4 rounds to 999999, but 999999.5 rounds to
    // 1000000, whose exponent 6 is not below the precision, so it is written as 1e+006. 0.0001 has
    // exponent -4 and stays in fixed form, while 0.00001 has exponent -5 and switches to exponent
    // form. 0.1f widened to double is slightly above 0.1, and six digits round it back to "0.1".
    const DoubleForm cases[] = {
        {0.01, "0.01"},
        {0.1, "0.1"},
        {1.0, "1"},
        {1e6, "1e+006"},
        {6.67e-11, "6.67e-011"},
        {1234567.0, "1.23457e+006"},
        {0.123456789, "0.123457"},
        {123456.0, "123456"},
        {999999.4, "999999"},
        {999999.5, "1e+006"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {-2.5, "-2.5"},
        {-0.0, "-0"},
        {-1234567.0, "-1.23457e+006"},
        {1e300, "1e+300"},
        {2.5e-310, "2.5e-310"},
        {static_cast<double>(45.5f), "45.5"},
        {static_cast<double>(0.1f), "0.1"},
    };
    for (const DoubleForm& c : cases)
        EXPECT_EQ(FormatDouble(c.Value), c.Text) << "value " << c.Value;
}

// Written, they are no numbers to the reader, which then takes its fallback.
TEST(FormatDouble, InfinitiesAndNaNDoNotReadBack)
{
    for (const double special : {Inf, -Inf, NaN}) {
        // 42 is the sentinel: it must survive the failed read, which shows the reader writes
        // nothing on failure.
        double value = 42.0;
        EXPECT_FALSE(ParseDouble(FormatDouble(special), value)) << FormatDouble(special);
        EXPECT_EQ(value, 42.0);
    }
}

TEST(FormatDouble, WrittenValueReadsBackRoundedToSixDigits)
{
    double value = 0.0;
    // Six digits turn 1234567 into "1.23457e+006", which reads back as 1234570, so this form loses
    // digits where FormatExactDouble does not.
    ASSERT_TRUE(ParseDouble(FormatDouble(1234567.0), value));
    EXPECT_EQ(value, 1234570.0);
    ASSERT_TRUE(ParseDouble(FormatDouble(0.123456789), value));
    EXPECT_EQ(value, 0.123457);
}

TEST(FormatDouble, OtherPrecisionsKeepTheForm)
{
    // With precision 9, 1234567.891 keeps nine significant digits, giving 1234567.89. At precision
    // 3 the exponent keeps its three digits.
    EXPECT_EQ(FormatDouble(1234567.891, 9), "1234567.89");
    EXPECT_EQ(FormatDouble(6.6743e-11, 3), "6.67e-011");
    EXPECT_EQ(FormatDouble(0.5, 1), "0.5");
}

// One value for each count of significant digits it needs, then the ends
// of the double range and the signed zero.
TEST(FormatExactDouble, ShortestFormThatReadsBackBitForBit)
{
    // When the six-digit %g text already reads back exactly, that text is kept. This is why
    // denorm_min shows six digits, "4.94066e-324", even though a shorter "4.9e-324" would read
    // back too. For 3 * denorm_min, %g drops the trailing zero of 1.48220. The largest subnormal,
    // nextafter(min, 0), needs sixteen digits.
    const DoubleForm cases[] = {
        {1.0, "1"},
        {2.5, "2.5"},
        {1.25, "1.25"},
        {0.1234, "0.1234"},
        {6.6743e-11, "6.6743e-011"},
        {123456.0, "123456"},
        {-1234567.0, "-1234567"},
        {12345678.0, "12345678"},
        {1.23456789, "1.23456789"},
        {1.234567891, "1.234567891"},
        {12345.678901, "12345.678901"},
        {1234.56789012, "1234.56789012"},
        {1.2345678901234e-100, "1.2345678901234e-100"},
        {0.12345678901234, "0.12345678901234"},
        {123.456789012345, "123.456789012345"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+021"},
        {1e-7, "1e-007"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::nextafter(std::numeric_limits<double>::min(), 0.0), "2.225073858507201e-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
        {3 * std::numeric_limits<double>::denorm_min(), "1.4822e-323"},
        {0.0, "0"},
        {-0.0, "-0"},
    };
    // The check compares bit patterns rather than using ==, so -0.0 must read back with its sign
    // and cannot pass as 0.0.
    for (const DoubleForm& c : cases) {
        EXPECT_EQ(FormatExactDouble(c.Value), c.Text) << "value " << c.Value;
        double back = 1.0;
        ASSERT_TRUE(ParseDouble(c.Text, back));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(c.Value)) << c.Text;
    }
    // What the reader would take for "inf" or "nan", which it never reads.
    for (const double special : {Inf, -Inf, NaN}) {
        EXPECT_EQ(FormatExactDouble(special), "0");
        EXPECT_EQ(FormatExactFloat(static_cast<float>(special)), "0");
    }
}

// Any bit pattern: the text reads back to it, what six digits hold is the
// old text byte for byte, and one digit fewer would not do.
TEST(FormatExactDouble, RandomValuesReadBackAndAreNoLongerThanNeeded)
{
    // The fixed seed 11 gives the same 20000 patterns on every run, so any failure repeats.
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        // Raw 64-bit patterns reach subnormals and extreme exponents that decimal literals seldom
        // cover. Patterns with an all-ones exponent are not finite and are skipped.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        const std::string text = FormatExactDouble(value);
        double back = 0.0;
        ASSERT_TRUE(ParseDouble(text, back));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
        const std::string six = FormatDouble(value);
        double sixBack = 0.0;
        ParseDouble(six, sixBack);
        // If six digits are already enough, the exact text must be exactly the six-digit text, and
        // no further check is needed.
        if (sixBack == value) {
            ASSERT_EQ(text, six);
            continue;
        }
        // This counts the significant digits. Cut the text at 'e', keep only the digits and drop
        // the leading zeros: for example, "-0.00123" becomes "000123", which leaves 3 digits.
        std::string mantissa = text.substr(0, text.find('e'));
        std::erase_if(mantissa, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
        const auto digits = mantissa.size() - mantissa.find_first_not_of('0');
        double shorter = 0.0;
        // Written with one digit fewer, the value must not read back. For example, 0.1 + 0.2 needs
        // 17 digits, and at 16 digits it reads back as 0.3.
        ParseDouble(FormatDouble(value, static_cast<int>(digits) - 1), shorter);
        ASSERT_NE(shorter, value) << text << " is longer than it needs to be";
    }
}

TEST(FormatExactFloat, ShortestFormThatNarrowsBackToTheFloat)
{
    const struct {
        float Value;
        const char* Text;
    } cases[] = {
        {60.0f, "60"},
        {33.3f, "33.3"},
        {45.7f, "45.7"},
        {1.0000001f, "1.0000001"},
        // Eight and nine digits round up beyond the float range.
        {std::numeric_limits<float>::max(), "3.402823466e+038"},
        {std::numeric_limits<float>::denorm_min(), "1.4013e-045"},
        {-0.0f, "-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatExactFloat(c.Value), c.Text);
        // The text is read as a double and then narrowed, so a text passes only if it narrows to
        // the very same float bits.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(NarrowToFloat(DoubleFromText(c.Text))),
                  std::bit_cast<std::uint32_t>(c.Value))
            << c.Text;
    }
}

TEST(FormatExactVector, EachComponentExact)
{
    // Each component is written in its shortest exact form, and the zero keeps its sign.
    EXPECT_EQ(FormatExactVector(CVector3(0.97000436, -0.24308753, -0.0)), "0.97000436,-0.24308753,-0");
    EXPECT_EQ(FormatExactVector(CVector3(15, 15, 15)), "15,15,15");
}

TEST(FormatIntegerAndFlag, PrintfForms)
{
    EXPECT_EQ(FormatInteger(100000), "100000");
    EXPECT_EQ(FormatInteger(-1), "-1");
    EXPECT_EQ(FormatInteger(0), "0");
    // The int32 extremes must print in full, with neither end overflowing.
    EXPECT_EQ(FormatInteger(Int32Max), "2147483647");
    EXPECT_EQ(FormatInteger(Int32Min), "-2147483648");
    EXPECT_EQ(FormatFlag(true), "1");
    EXPECT_EQ(FormatFlag(false), "0");
}

TEST(FormatVector, CommaSeparatedDoubles)
{
    EXPECT_EQ(FormatVector(CVector3(15, 15, 15)), "15,15,15");
    EXPECT_EQ(FormatVector(CVector3(1e6, -0.5, 6.67e-11)), "1e+006,-0.5,6.67e-011");
}

TEST(FormatColor, AmbientChannelsTimes255Truncated)
{
    CMaterial material;
    material.Ambient = {0.5f, 1.0f, 0.0f, 1.0f};
    material.Diffuse = {0.9f, 0.9f, 0.9f, 1.0f};
    EXPECT_EQ(FormatColor(material), "127,255,0");

    material.Ambient = {2.0f, -0.5f, 0.999f, 1.0f};
    EXPECT_EQ(FormatColor(material), "510,-127,254");
}

TEST(FormatColor, AbsurdChannelsDoNotCrash)
{
    CMaterial material;
    material.Ambient = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1e30f, 1.0f};
    // Nothing is required of the text beyond existing; the test only needs the call to return.
    EXPECT_FALSE(FormatColor(material).empty());
}

TEST(ParseColor, EveryChannelValueWritesBackAsItself)
{
    // All 256 channel values must survive a read and a write, 255 included: the stored fraction
    // times 255 must truncate back to the same integer.
    for (int c = 0; c <= 255; ++c) {
        const std::string text = std::to_string(c) + "," + std::to_string(255 - c) + "," + std::to_string(c);
        CMaterial material;
        ASSERT_TRUE(ParseColor(text, material));
        EXPECT_EQ(FormatColor(material), text);
    }
}

TEST(ParseColor, KeepsLowEightBitsOfTruncatedChannels)
{
    CMaterial material;
    // Each channel is truncated, and only its low eight bits are kept: 300 gives 44, -1 gives 255
    // and 128.9 gives 128. The stored channel is 0.0039215689f per step, the float nearest 1/255.
    ASSERT_TRUE(ParseColor("300,-1,128.9", material));
    EXPECT_EQ(FormatColor(material), "44,255,128");
    EXPECT_FLOAT_EQ(material.Ambient[0], 44 * 0.0039215689f);
    // One colour fills Ambient, Diffuse and Specular, with alpha 1 and an emission of zero.
    EXPECT_EQ(material.Ambient, material.Diffuse);
    EXPECT_EQ(material.Ambient, material.Specular);
    EXPECT_EQ(material.Ambient[3], 1.0f);
    EXPECT_EQ(material.Emission, (Rgba{0.0f, 0.0f, 0.0f, 0.0f}));

    // Brackets and spaces are accepted. 256 wraps to 0, -0.5 truncates to 0, and 511 keeps its low
    // eight bits, 255.
    ASSERT_TRUE(ParseColor("(256, -0.5, 511)", material));
    EXPECT_EQ(FormatColor(material), "0,0,255");
}

TEST(ParseColor, FailureGivesWhiteDefault)
{
    for (const char* text : {"1,2", "1,2,3,4", "a,b,c", "", "1,x,3", "nan,inf,-1e300"}) {
        // The material starts out not white, so the test can see the reset. A failed read must
        // reset the colour to white, whether the count of fields is wrong, a field is no number,
        // or a value is NaN, infinite or out of range.
        CMaterial material({0.1f, 0.2f, 0.3f, 0.4f});
        EXPECT_FALSE(ParseColor(text, material)) << text;
        EXPECT_EQ(material.Ambient, (Rgba{1.0f, 1.0f, 1.0f, 1.0f})) << text;
        EXPECT_EQ(material.Diffuse, (Rgba{1.0f, 1.0f, 1.0f, 1.0f})) << text;
        EXPECT_EQ(material.Specular, (Rgba{1.0f, 1.0f, 1.0f, 1.0f})) << text;
        EXPECT_EQ(material.Emission, (Rgba{0.0f, 0.0f, 0.0f, 0.0f})) << text;
    }
}

// Value is checked only when Parses is true; otherwise the sentinel must stay.
struct DoubleParse
{
    const char* Text;
    bool Parses;
    double Value;
};

// Leading white space, then the longest prefix that is an optional sign,
// digits with an optional decimal point and an optional exponent.
TEST(ParseDouble, ReadsTheDecimalNumberGrammar)
{
    // The reader takes the longest prefix that fits the grammar. "7,5" stops at the comma, and
    // "1e" and "1e+" read as 1, because an exponent without digits is not part of the prefix.
    // "1e-999" underflows to 0 and still succeeds, while "1e999" overflows and fails. For the
    // hexadecimal forms only the leading zero is read, so they give 0.
    const DoubleParse cases[] = {
        {"2.5abc", true, 2.5},
        {"abc", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"  \t-3e2", true, -300.0},
        {"\n\v\f\r7", true, 7.0},
        {"1E-3", true, 0.001},
        {"+.5", true, 0.5},
        {"5.", true, 5.0},
        {"-.5e1", true, -5.0},
        {"7,5", true, 7.0},
        {"1..2", true, 1.0},
        {"1e", true, 1.0},
        {"1e+", true, 1.0},
        {"2E+2x", true, 200.0},
        {"0.1", true, 0.1},
        {"1e-999", true, 0.0},
        {"4.9e-324", true, 4.9e-324},
        {"-", false, 0},
        {"+-1", false, 0},
        {".", false, 0},
        {"-.e1", false, 0},
        {"e5", false, 0},
        // No infinities, NaNs or hexadecimal forms: those are not numbers
        // here, or only their leading zero is; nor are numbers beyond the
        // double range, which would be infinities.
        {"1e999", false, 0},
        {"-1e999", false, 0},
        {"inf", false, 0},
        {"-INF", false, 0},
        {"infinity", false, 0},
        {"nan", false, 0},
        {"-nan", false, 0},
        {"NaN(1)", false, 0},
        {"0x1A", true, 0.0},
        {"0x1p3", true, 0.0},
        {"-0X.8", true, 0.0},
    };
    for (const DoubleParse& c : cases) {
        double value = 42.0;
        EXPECT_EQ(ParseDouble(c.Text, value), c.Parses) << '"' << c.Text << '"';
        EXPECT_EQ(value, c.Parses ? c.Value : 42.0) << '"' << c.Text << '"';
    }
}

struct IntegerParse
{
    const char* Text;
    bool Parses;
    std::int32_t Value;
};

TEST(ParseInteger, FollowsScanfRulesAndSaturates)
{
    // The integer reader follows scanf %i rules: "0x" means hexadecimal and a leading 0 means
    // octal, so "017" is 15. Reading stops at the first character that does not fit, so "2.5"
    // gives 2 and "1e10" gives 1. Values beyond the int32 range saturate at the nearest limit
    // instead of wrapping, even the 72-bit hexadecimal value.
    const IntegerParse cases[] = {
        {"17", true, 17},
        {"0x1A", true, 26},
        {"0X1a", true, 26},
        {"017", true, 15},
        {"-1", true, -1},
        {"  42", true, 42},
        {"2.5", true, 2},
        {"12abc", true, 12},
        {"1e10", true, 1},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"2147483647", true, Int32Max},
        {"2147483648", true, Int32Max},
        {"99999999999", true, Int32Max},
        {"99999999999999999999999999", true, Int32Max},
        {"-2147483648", true, Int32Min},
        {"-99999999999999999999999999", true, Int32Min},
        {"0xFFFFFFFFFFFFFFFFFF", true, Int32Max},
    };
    for (const IntegerParse& c : cases) {
        std::int32_t value = 42;
        EXPECT_EQ(ParseInteger(c.Text, value), c.Parses) << '"' << c.Text << '"';
        EXPECT_EQ(value, c.Parses ? c.Value : 42) << '"' << c.Text << '"';
    }
}

TEST(LenientForms, FallBackToZero)
{
    // On failure the lenient forms give 0 instead of reporting it.
    EXPECT_EQ(DoubleFromText(""), 0.0);
    EXPECT_EQ(DoubleFromText("x"), 0.0);
    EXPECT_EQ(DoubleFromText("0.25"), 0.25);
    EXPECT_EQ(IntegerFromText("x"), 0);
    EXPECT_EQ(IntegerFromText("-7"), -7);

    // A flag is true only when the text reads as the integer 1 under the integer rules. So "01",
    // "0x1", "1.9" and " 1" are true, while "2" and "-1" are false.
    const std::pair<const char*, bool> flags[] = {
        {"1", true}, {"2", false}, {"0", false}, {"-1", false}, {"x", false},
        {"", false}, {"01", true}, {"0x1", true}, {"1.9", true}, {" 1", true},
    };
    for (const auto& [text, flag] : flags)
        EXPECT_EQ(FlagFromText(text), flag) << '"' << text << '"';
}

TEST(NarrowToFloat, OutOfRangeBecomesInfinity)
{
    // Values beyond the float range become infinities of the same sign, values too small for a
    // float become 0, and NaN stays NaN.
    EXPECT_EQ(NarrowToFloat(45.5), 45.5f);
    EXPECT_EQ(NarrowToFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(1e-300), 0.0f);
    EXPECT_TRUE(std::isnan(NarrowToFloat(NaN)));
}


// When Parses is false, Value is the default CVector3, because a failed read replaces the 7,8,9 it
// starts with.
struct VectorParse
{
    const char* Text;
    bool Parses;
    CVector3 Value;
};

TEST(ParseVector, BracketsFieldsAndCounts)
{
    // Brackets are stripped, even when nested or unbalanced, and empty fields between commas are
    // skipped. Exactly three fields must remain, each read as a number prefix, so "1.5x" reads as
    // 1.5. Space is not a separator, so "1 2 3" is a single field.
    const VectorParse cases[] = {
        {"1,2,3", true, {1, 2, 3}},
        {"(1, 2, 3)", true, {1, 2, 3}},
        {"((1,2,3))", true, {1, 2, 3}},
        {"(1,2,3", true, {1, 2, 3}},
        {"1,,2,3", true, {1, 2, 3}},
        {",1,2,3,", true, {1, 2, 3}},
        {"1e+006,-0.5,6.67e-011", true, {1e6, -0.5, 6.67e-11}},
        {"1.5x,2,3", true, {1.5, 2, 3}},
        {"1,2", false, {}},
        {"1,2,3,4", false, {}},
        {"1,x,3", false, {}},
        {"1,inf,3", false, {}},
        {"nan,2,3", false, {}},
        {"1,2,1e999", false, {}},
        {"", false, {}},
        {"()", false, {}},
        {"1 2 3", false, {}},
        {"1,2,3))", true, {1, 2, 3}},
    };
    for (const VectorParse& c : cases) {
        CVector3 value(7, 8, 9);
        EXPECT_EQ(ParseVector(c.Text, value), c.Parses) << '"' << c.Text << '"';
        EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
    }
}

TEST(SplitText, RunsOfSeparatorsGiveNoEmptyFields)
{
    // Any character in Separators splits the text, and a run of separators gives no empty field.
    // Quotes do not group words. Because the text is a std::string with a length, an embedded NUL
    // is an ordinary character.
    const struct
    {
        std::string Text;
        const char* Separators;
        std::vector<std::string> Fields;
    } cases[] = {
        {"a\t\tb ", "\t ", {"a", "b"}},
        {"", "\t ", {}},
        {" \t \t", "\t ", {}},
        {"abc", "\t ", {"abc"}},
        {",a,,b,", ",", {"a", "b"}},
        {"\tName\t\"Big red\"", "\t ", {"Name", "\"Big", "red\""}},
        {std::string("a\0b c", 5), " ", {std::string("a\0b", 3), "c"}},
    };
    for (const auto& c : cases) {
        // The stale entry must be gone afterwards, which shows that SplitText replaces the fields
        // rather than appending to them.
        std::vector<std::string> fields{"stale"};
        SplitText(c.Text, c.Separators, fields);
        EXPECT_EQ(fields, c.Fields) << '"' << c.Text << '"';
    }
}

TEST(FormatElapsedTime, YearsDaysHoursMinutesSeconds)
{
    // A year is 365 days (31536000 s), and the fields carry no zero padding. For example, 3725.5 s
    // is 3600 + 120 + 5.5, giving 1:2:5.5. A negative time gets a "- " prefix, while -0.0 prints
    // without one.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0 years, 0 days, 0:0:0"},
        {3725.5, "0 years, 0 days, 1:2:5.5"},
        {31536000.0 + 86400.0 + 61.0, "1 years, 1 days, 0:1:1"},
        {-90.0, "- 0 years, 0 days, 0:1:30"},
        {86399.25, "0 years, 0 days, 23:59:59.25"},
        {365.0 * 86400.0 - 1.0, "0 years, 364 days, 23:59:59"},
        {-0.0, "0 years, 0 days, 0:0:0"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatElapsedTime(seconds), text) << seconds;
}

// Times the fields cannot hold show the longest time they can; the year
// count never wraps into a smaller or negative number.
TEST(FormatElapsedTime, TimesBeyondTheFieldsSaturate)
{
    // The longest time has int32 max years plus one second less than a year. Exactly 2147483647
    // years still fits, with 0 days. Every larger time, infinity included, saturates, and NaN
    // gives all zeros.
    const char* const longest = "2147483647 years, 364 days, 23:59:59";
    const std::pair<double, std::string> cases[] = {
        {2147483647.0 * 31536000.0, "2147483647 years, 0 days, 0:0:0"},
        {6.78e16, longest},
        {9.3e18, longest},
        {1e30, longest},
        {Inf, longest},
        {-Inf, std::string("- ") + longest},
        {-1e30, std::string("- ") + longest},
        {NaN, "0 years, 0 days, 0:0:0"},
        {-NaN, "0 years, 0 days, 0:0:0"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatElapsedTime(seconds), text) << seconds;
}

} // namespace
