/*
 * Checks that the scene reader copes with damaged and hostile input. A seeded CInputMaker produces
 * five kinds of input in turn: random bytes, strings of tokens the reader looks for, a valid scene
 * cut short, and that scene with either a few or many random edits. A second set feeds lines of
 * about a mebibyte each. For every input the document has to be writable whether or not the read
 * succeeded. A successful read has to write text that reads back and writes out again unchanged.
 */
#include "DocTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Pieces that make a mutation land on something the reader looks at.
const std::vector<std::string> Tokens = {
    "Simulation Settings", "Drawing Settings", "Environment Settings", "Solar Plane", "View Controls",
    "Fun Controls", "Planet", "Name", "Position", "Color", "Normal", "G", "TrailLength", "FieldOfView",
    "ViewPosition", "Locked", "\t", " ", "\r\n", "\n", "\r", "'", "\"", ",", "(", ")", std::string(1, '\0'),
    "1e999", "-1e999", "nan", "-nan", "inf", "1e-400", "4.9e-324", "99999999999999999999", "-0x80000001",
    "017", "0x", "-", "3.4e39", "1,2,3", "((", "))",
};

// The valid scene has a non-default G, a selected planet and two planets with large and fractional
// numbers, so the mutations meet many kinds of keys and values.
std::string ValidScene()
{
    COrbivistaDoc doc;
    doc.OnNewDocument();
    doc.SimulationSettings.G = 6.67e-11;
    doc.DrawingSettings.SelectedPlanet = 1;
    for (const char* name : {"Sun", "Blue planet"}) {
        CPlanet planet;
        planet.Name = name;
        planet.Mass = 1.989e30;
        planet.SetPosition(CVector3(1.5e11, -2, 0.25));
        doc.Planets.Add(planet);
    }
    return WriteSceneText(doc);
}

class CInputMaker
{
public:
    explicit CInputMaker(std::uint32_t seed) : Random(seed), Valid(ValidScene()) {}

    // Kinds 0 to 2 are random bytes, token soup and a truncated scene. Kind 3 applies 1 to 4 edits
    // and any higher kind 1 to 40.
    std::string Next(int kind)
    {
        switch (kind) {
        case 0: return RandomBytes(Below(2000));
        case 1: return TokenSoup(Below(300));
        case 2: return Valid.substr(0, Below(Valid.size() + 1));
        default: return Mutated(1 + Below(kind == 3 ? 4 : 40));
        }
    }

private:
    // Returns a uniform value from 0 to n - 1, so n must be at least 1. Each caller passes a size
    // plus one or a positive constant.
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(Random); }

    std::string RandomBytes(std::size_t count)
    {
        std::string bytes(count, '\0');
        for (char& c : bytes)
            c = static_cast<char>(Below(256));
        return bytes;
    }

    std::string TokenSoup(std::size_t count)
    {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += Tokens[Below(Tokens.size())];
        return text;
    }

    std::string Mutated(std::size_t edits)
    {
        std::string text = Valid;
        for (std::size_t i = 0; i < edits; ++i) {
            // The position may equal the text length: an insert there appends, an erase removes
            // nothing, and the overwrite below is skipped.
            const std::size_t at = Below(text.size() + 1);
            switch (Below(4)) {
            case 0: text.insert(at, RandomBytes(1 + Below(8))); break;
            case 1: text.insert(at, Tokens[Below(Tokens.size())]); break;
            // A count past the end is cut off by erase, so this removes up to 15 characters.
            case 2: text.erase(at, Below(16)); break;
            default:
                if (at < text.size())
                    text[at] = static_cast<char>(Below(256));
            }
        }
        return text;
    }

    std::mt19937 Random;
    std::string Valid;
};

std::vector<std::string> LongLineInputs()
{
    // 1 << 20 is 1,048,576 characters per long run.
    constexpr std::size_t Mega = 1 << 20;
    std::string manyCommas;
    // Half a mebibyte of "1," makes one value with vastly more than the three components a vector
    // takes.
    for (std::size_t i = 0; i < Mega / 2; ++i)
        manyCommas += "1,";
    return {
        "Planet\r\n\tName\t\"" + std::string(Mega, 'x') + "\"\r\n\tMass\t2\r\n",
        "Simulation Settings\r\n\tG\t" + std::string(Mega, '9') + "\r\n",
        "Simulation Settings\r\n\tTimestep\t0." + std::string(Mega, '0') + "1\r\n",
        "Drawing Settings\r\n\tTrailLength\t" + std::string(Mega, '7') + "\r\n",
        "Planet\r\n\tPosition\t" + std::string(Mega, '(') + "1,2,3" + std::string(Mega, ')') + "\r\n",
        "View Controls\r\n\tViewPosition\t" + manyCommas + "\r\n",
        std::string(Mega, '\t') + "Planet\r\n" + std::string(Mega, ' ') + "\r\n",
        "' " + std::string(Mega, '\'') + "\r\nPlanet\r\n",
        std::string(Mega, '\r') + "\n" + std::string(Mega, '\0'),
    };
}

// A read either completes or is abandoned; either way the document can be
// written, and what is written reads back to the same file.
void CheckReadsCleanly(const std::string& input, const std::string& label)
{
    COrbivistaDoc doc;
    // The write happens even after a failed read, so a partly read document must still be
    // writable.
    const bool read = ReadSceneText(doc, input);
    const std::string written = WriteSceneText(doc);
    if (!read)
        return;
    COrbivistaDoc again;
    ASSERT_TRUE(ReadSceneText(again, written)) << label;
    // The second write must equal the first, so the written form is a fixed point of reading and
    // writing.
    ASSERT_EQ(WriteSceneText(again), written) << label;
}

TEST(ReaderRobustness, MutatedAndRandomInputs)
{
    CInputMaker maker(20240611u);
    // Cycling i % 5 gives each of the five kinds 600 of the 3000 inputs.
    constexpr int Kinds = 5;
    for (int i = 0; i < 3000; ++i) {
        const int kind = i % Kinds;
        CheckReadsCleanly(maker.Next(kind), "input " + std::to_string(i) + " of kind " + std::to_string(kind));
        // The loop stops at the first fatal failure, so one broken case is not reported thousands
        // of times.
        if (HasFatalFailure())
            return;
    }
}

TEST(ReaderRobustness, VeryLongLines)
{
    const std::vector<std::string> inputs = LongLineInputs();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        CheckReadsCleanly(inputs[i], "long input " + std::to_string(i));
        // Each long input is checked in the same way as the random ones, and the loop stops at the
        // first fatal failure.
        if (HasFatalFailure())
            return;
    }
}

} // namespace
