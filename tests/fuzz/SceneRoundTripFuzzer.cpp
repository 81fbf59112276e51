// libFuzzer target for the scene reader: any bytes that read as a scene are
// written, read and written again, and both writes must be the same bytes;
// then the scene takes a few steps. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer (ORBIVISTA_FUZZ=ON, Clang), seeded from scenes/.

#include "doc/LiveScene.h"
#include "doc/OrbivistaDoc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Steps sum every pair: beyond this many planets the few steps would take
// longer than the reading they follow.
constexpr std::size_t MaxPlanetsStepped = 64;
constexpr int StepsTaken = 3;

bool Read(COrbivistaDoc& doc, const std::string& text)
{
    std::istringstream in(text);
    return doc.ReadScene(in);
}

std::string Write(COrbivistaDoc& doc)
{
    std::ostringstream out;
    doc.WriteScene(out);
    return out.str();
}

[[noreturn]] void Fail(const char* what, const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "%s\n--- first write ---\n%s\n--- second write ---\n%s\n", what, first.c_str(),
                 second.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    COrbivistaDoc doc;
    if (!Read(doc, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    const std::string first = Write(doc);
    COrbivistaDoc again;
    if (!Read(again, first))
        Fail("a written scene does not read", first, "");
    const std::string second = Write(again);
    if (second != first)
        Fail("a written scene reads back to another one", first, second);

    if (doc.Planets.GetSize() > MaxPlanetsStepped)
        return 0;
    // As the program opens it: the planets become the start state.
    CLiveScene scene;
    scene.Simulation.SetThreadCount(1);
    scene.CopyFromDocument(doc);
    scene.CommitPlanets();
    for (int step = 0; step < StepsTaken; ++step)
        scene.RunStep();
    return 0;
}
