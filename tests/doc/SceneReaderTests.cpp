/*
 * Tests the scene text reader and writer through a document with an observer attached.
 * ReadSceneText loads text into a COrbivistaDoc, the observer records the update hints sent to it,
 * and WriteSceneText serialises the document back. Tests that read into the fixture's Doc can
 * check which notifications followed, while table cases read into a fresh document each and
 * inspect its fields. The cases pin down the lenient line rules, the fallbacks for unparsable or
 * out-of-range values, solar plane and planet sections, and failure paths that must notify no one.
 * They also check that a written scene reads back to the same bytes.
 */
#include "DocTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Largest int32. An integer field given a larger number is expected to hold exactly this value.
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Observer is declared after Doc, so it is constructed once Doc exists and can attach to it.
// Swapping the two members would hand it an unconstructed document.
class SceneReader : public ::testing::Test
{
protected:
    COrbivistaDoc Doc;
    CRecordingObserver Observer{Doc};
};

// An empty file still counts as a successful read. Exactly one HintLoadIntoView reaches the
// observer, and writing the result gives the default scene's bytes.
TEST_F(SceneReader, EmptyFileGivesTheDefaultScene)
{
    ASSERT_TRUE(ReadSceneText(Doc, ""));
    EXPECT_EQ(Observer.Hints(), std::vector<int>{HintLoadIntoView});
    EXPECT_EQ(Doc.Planets.GetSize(), 0u);
    EXPECT_EQ(WriteSceneText(Doc), DefaultSceneBytes());
}

// A read replaces the whole scene. The second text holds only a comment, so neither the planet nor
// the G of 5 from the first read may remain.
TEST_F(SceneReader, NothingOfThePreviousSceneSurvives)
{
    ASSERT_TRUE(ReadSceneText(Doc, "Simulation Settings\r\n\tG\t5\r\n\r\nSolar Plane\r\n\r\nPlanet\r\n\r\n"));
    ASSERT_EQ(Doc.Planets.GetSize(), 1u);
    ASSERT_TRUE(ReadSceneText(Doc, "' nothing here\r\n"));
    EXPECT_EQ(Doc.Planets.GetSize(), 0u);
    EXPECT_EQ(WriteSceneText(Doc), DefaultSceneBytes());
}

// One table row: What labels the scoped trace, Text is the file content, and Check inspects the
// document read from it.
struct ReaderCase
{
    const char* What;
    std::string Text;
    std::function<void(const COrbivistaDoc&)> Check;
};

// Reads each case's text into a fresh document and runs its checks.
template <std::size_t N>
void ReadAndCheck(const ReaderCase (&cases)[N])
{
    // An ASSERT inside this loop returns from ReadAndCheck, so a case whose text fails to read
    // also skips the cases after it.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.What);
        COrbivistaDoc doc;
        ASSERT_TRUE(ReadSceneText(doc, c.Text));
        c.Check(doc);
    }
}

// Throws instead of asserting so it can sit inside EXPECT expressions in the Check lambdas; gtest
// reports the escaping exception as a test failure.
const CPlanet& OnlyPlanet(const COrbivistaDoc& doc)
{
    if (doc.Planets.GetSize() != 1)
        throw std::runtime_error("expected exactly one planet, got " + std::to_string(doc.Planets.GetSize()));
    return doc.Planets[0];
}

TEST_F(SceneReader, LenientLineRules)
{
    // A check that finds a field's fresh value shows its line was not read: G starts at 1.0,
    // Timestep at 0.01 and DistanceExponent at 2.0. Tabs may come before a header, but trailing
    // text, other letter case, or a space before a comment's quote makes a line unrecognised, and
    // that ends the section.
    const ReaderCase cases[] = {
        {"header preceded by tabs", "\t\tSimulation Settings\r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 5.0); }},
        {"header followed by a space", "Simulation Settings \r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 1.0); }},
        {"header followed by a tab", "Planet\t\r\n\tMass\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.Planets.GetSize(), 0u); }},
        {"lower-case header", "simulation settings\r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 1.0); }},
        {"comment inside a section", "Simulation Settings\r\n\t' a comment, with spaces\r\n'another\r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 5.0); }},
        {"comment inside a planet section", "Planet\r\n' the sun\r\n\tMass\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(OnlyPlanet(d).Mass, 5.0); }},
        {"comment at the top level", "' Simulation Settings\r\nSimulation Settings\r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 5.0); }},
        {"space before the quote is no comment", "Simulation Settings\r\n ' a b\r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 1.0); }},
        {"two numbers end the section at that line",
         "Simulation Settings\r\n\tTimestep\t0.5\r\n\tG\t3 4\r\n\tDistanceExponent\t3\r\n"
         "Drawing Settings\r\n\tTrailLength\t7\r\n",
         [](const COrbivistaDoc& d) {
             // G's line has three fields, so it ends the section. Timestep before it is kept, G
             // and DistanceExponent keep their fresh values, and reading resumes at the next
             // header with TrailLength 7.
             EXPECT_EQ(d.SimulationSettings.Timestep, 0.5);
             EXPECT_EQ(d.SimulationSettings.G, 1.0);
             EXPECT_EQ(d.SimulationSettings.DistanceExponent, 2.0);
             EXPECT_EQ(d.DrawingSettings.TrailLength, 7);
         }},
        {"no empty line needed between settings sections",
         "Simulation Settings\r\n\tG\t5\r\nDrawing Settings\r\n\tTrailLength\t7\r\n",
         [](const COrbivistaDoc& d) {
             EXPECT_EQ(d.SimulationSettings.G, 5.0);
             EXPECT_EQ(d.DrawingSettings.TrailLength, 7);
         }},
        {"keys of one settings section under another's header",
         "Fun Controls\r\n\tMaxSimulationSteps\t5\r\n\tViewPosition\t1,2,3\r\n\tStarsNumber\t9\r\n"
         "\tTrailSize\t4\r\n\tFieldOfView\t30\r\n",
         [](const COrbivistaDoc& d) {
             // Any settings key is accepted under any settings header, so one Fun Controls section
             // fills five different settings groups.
             EXPECT_EQ(d.SimulationSettings.MaxSimulationSteps, 5);
             EXPECT_EQ(d.ViewSettings.ViewPosition, CVector3(1, 2, 3));
             EXPECT_EQ(d.EnvironmentSettings.StarsNumber, 9);
             EXPECT_EQ(d.DrawingSettings.TrailSize, 4.0);
             EXPECT_EQ(d.FunSettings.FieldOfView, 30.0f);
         }},
        {"repeated settings section overwrites only its keys",
         "Simulation Settings\r\n\tG\t5\r\n\tTimestep\t0.5\r\n\r\nSimulation Settings\r\n\tG\t6\r\n",
         [](const COrbivistaDoc& d) {
             // The second section sets G only, so Timestep keeps 0.5 from the first section
             // instead of being reset.
             EXPECT_EQ(d.SimulationSettings.G, 6.0);
             EXPECT_EQ(d.SimulationSettings.Timestep, 0.5);
         }},
        {"misspelt and wrongly cased keys are ignored",
         "Simulation Settings\r\n\tTiemstep\t0.5\r\n\tg\t5\r\n\tAnimationSpeed\t3\r\n",
         [](const COrbivistaDoc& d) {
             // Keys match exactly, including case. Tiemstep and g are skipped without ending the
             // section, since AnimationSpeed after them is still read.
             EXPECT_EQ(d.SimulationSettings.Timestep, 0.01);
             EXPECT_EQ(d.SimulationSettings.G, 1.0);
             EXPECT_EQ(d.SimulationSettings.AnimationSpeed, 3.0);
         }},
        {"planet keys are not settings keys", "Simulation Settings\r\n\tMass\t5\r\n\tG\t5\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.SimulationSettings.G, 5.0); }},
        {"LF line ends and a last line without one", "Simulation Settings\n\tTimestep\t0.5\n\tG\t5",
         [](const COrbivistaDoc& d) {
             // A lone LF ends a line just as CRLF does, and text after the last line end is still
             // read.
             EXPECT_EQ(d.SimulationSettings.Timestep, 0.5);
             EXPECT_EQ(d.SimulationSettings.G, 5.0);
         }},
        {"a CR at the very end, without a LF, belongs to the last line", "Simulation Settings\r\n\tG\t5\r\nPlanet\r",
         [](const COrbivistaDoc& d) {
             // The trailing CR stays part of the last line, so that line is no Planet header and
             // no planet is added.
             EXPECT_EQ(d.SimulationSettings.G, 5.0);
             EXPECT_EQ(d.Planets.GetSize(), 0u);
         }},
        {"sections in any order", "Planet\r\n\tName\t\"B\"\r\n\r\nFun Controls\r\n\tFieldOfView\t20\r\n\r\n"
                                  "Planet\r\n\tName\t\"C\"\r\n",
         [](const COrbivistaDoc& d) {
             // Planets are added in file order, whatever sections lie between them.
             ASSERT_EQ(d.Planets.GetSize(), 2u);
             EXPECT_EQ(d.Planets[0].Name, "B");
             EXPECT_EQ(d.Planets[1].Name, "C");
             EXPECT_EQ(d.FunSettings.FieldOfView, 20.0f);
         }},
    };
    ReadAndCheck(cases);
}

TEST_F(SceneReader, ValueForms)
{
    // A value that fails to parse becomes 0 or a zero vector, not the field's fresh value. G, for
    // example, starts at 1.0 but reads as 0.0 from text.
    const ReaderCase cases[] = {
        {"integer that is no number", "Drawing Settings\r\n\tTrailType\tdots\r\n\tTrailLength\tlong\r\n",
         [](const COrbivistaDoc& d) {
             EXPECT_EQ(d.DrawingSettings.TrailType, 0);
             EXPECT_EQ(d.DrawingSettings.TrailLength, 0);
         }},
        {"double that is no number", "Simulation Settings\r\n\tG\tbig\r\n\tFieldOfView\twide\r\n",
         [](const COrbivistaDoc& d) {
             EXPECT_EQ(d.SimulationSettings.G, 0.0);
             EXPECT_EQ(d.FunSettings.FieldOfView, 0.0f);
         }},
        {"vector that is no vector", "View Controls\r\n\tViewPosition\t1,2\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.ViewSettings.ViewPosition, CVector3()); }},
        {"flags other than 1 are 0",
         "Environment Settings\r\n\tAxesDisplay\t2\r\n\tStarsDisplay\tyes\r\n\tReverseBackground\t1\r\n",
         [](const COrbivistaDoc& d) {
             EXPECT_FALSE(d.EnvironmentSettings.AxesDisplay);
             EXPECT_FALSE(d.EnvironmentSettings.StarsDisplay);
             EXPECT_TRUE(d.EnvironmentSettings.ReverseBackground);
         }},
        {"integers in other bases", "Drawing Settings\r\n\tTrailLength\t0x10\r\n\tTrailNumPointsToSkip\t010\r\n",
         [](const COrbivistaDoc& d) {
             // Integers take a 0x prefix as hexadecimal and a leading 0 as octal, so 0x10 is 16
             // and 010 is 8.
             EXPECT_EQ(d.DrawingSettings.TrailLength, 16);
             EXPECT_EQ(d.DrawingSettings.TrailNumPointsToSkip, 8);
         }},
        {"indices past the last planet are kept",
         "Drawing Settings\r\n\tSelectedPlanet\t7\r\n\r\nView Controls\r\n\tLookAtPlanet\t99\r\n"
         "\tLookFromPlanet\t12\r\n\r\nPlanet\r\n\r\n",
         [](const COrbivistaDoc& d) {
             // Planet indices are not checked against the planet count: with one planet, 7, 99 and
             // 12 are stored unchanged.
             EXPECT_EQ(d.DrawingSettings.SelectedPlanet, 7);
             EXPECT_EQ(d.ViewSettings.LookAtPlanet, 99);
             EXPECT_EQ(d.ViewSettings.LookFromPlanet, 12);
         }},
        {"absurd numbers are stored as they parse, where their field holds them",
         "Simulation Settings\r\n\tG\t1e300\r\n\tMaxSimulationSteps\t99999999999\r\n"
         "\tFieldOfView\t1e300\r\n\tViewPosition\t-1e300,2,1e-999\r\n",
         [](const COrbivistaDoc& d) {
             // The double keeps 1e300, and the too-large integer saturates at Int32Max. The
             // component 1e-999 underflows to 0.0, while the vector's other parts are kept.
             EXPECT_EQ(d.SimulationSettings.G, 1e300);
             EXPECT_EQ(d.SimulationSettings.MaxSimulationSteps, Int32Max);
             // Beyond the float range: no float, so the fallback as for text.
             EXPECT_EQ(d.FunSettings.FieldOfView, 0.0f);
             EXPECT_EQ(d.ViewSettings.ViewPosition, CVector3(-1e300, 2.0, 0.0));
         }},
        {"nan, inf, hexadecimal forms and numbers beyond the double range are no numbers: the fallbacks apply",
         "Simulation Settings\r\n\tTimestep\tnan\r\n\tG\t0x10\r\n\tAnimationSpeed\tinf\r\n"
         "\tDistanceExponent\t1e999\r\n\tViewPosition\t1,inf,3\r\n\r\nPlanet\r\n\tMass\t-nan\r\n"
         "\tPosition\t1,2,nan\r\n\r\n",
         [](const COrbivistaDoc& d) {
             // The tokens nan, inf, a hexadecimal double and the overflow 1e999 are all refused
             // and read as 0.0, though 0x10 was accepted for an integer above. One bad component
             // zeroes the whole vector, as ViewPosition and Position show.
             EXPECT_EQ(d.SimulationSettings.Timestep, 0.0);
             EXPECT_EQ(d.SimulationSettings.G, 0.0);
             EXPECT_EQ(d.SimulationSettings.AnimationSpeed, 0.0);
             EXPECT_EQ(d.SimulationSettings.DistanceExponent, 0.0);
             EXPECT_EQ(d.ViewSettings.ViewPosition, CVector3());
             ASSERT_EQ(d.Planets.GetSize(), 1u);
             EXPECT_EQ(d.Planets[0].Mass, 0.0);
             EXPECT_EQ(d.Planets[0].GetPosition(), CVector3());
         }},
    };
    ReadAndCheck(cases);
}

TEST_F(SceneReader, SolarPlaneSections)
{
    const ReaderCase cases[] = {
        {"one section gives exactly one plane", "Solar Plane\r\n\tNormal\t1,1,0\r\n\tSize\t3\r\n\r\n",
         [](const COrbivistaDoc& d) {
             // Reading replaces the solar planes, so one section leaves exactly one plane. Fields
             // the section does not set take the values checked here, such as Display false and
             // Resolution 48.
             ASSERT_EQ(d.EnvironmentSettings.SolarPlanes.size(), 1u);
             const CSolarPlane& plane = d.EnvironmentSettings.SolarPlanes[0];
             EXPECT_EQ(plane.Normal, CVector3(1, 1, 0));
             EXPECT_EQ(plane.Size, 3.0);
             EXPECT_FALSE(plane.Display);
             EXPECT_EQ(plane.Resolution, 48.0);
         }},
        {"an empty section still adds a plane", "Solar Plane\r\n\r\nSolar Plane\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(d.EnvironmentSettings.SolarPlanes.size(), 2u); }},
        {"a second header without an empty line is swallowed",
         "Solar Plane\r\n\tSize\t3\r\nSolar Plane\r\n\tSize\t4\r\n\tDisplay\t1\r\n",
         [](const COrbivistaDoc& d) {
             // With no empty line before it, the second header is skipped inside the first
             // section. Its keys then update the same plane, so Size ends as 4 and only one plane
             // exists. Settings sections, by contrast, need no empty line between them.
             ASSERT_EQ(d.EnvironmentSettings.SolarPlanes.size(), 1u);
             EXPECT_EQ(d.EnvironmentSettings.SolarPlanes[0].Size, 4.0);
             EXPECT_TRUE(d.EnvironmentSettings.SolarPlanes[0].Display);
         }},
        {"settings keys in a plane are ignored", "Solar Plane\r\n\tG\t5\r\n\tWarp\t1\r\n",
         [](const COrbivistaDoc& d) {
             // Inside a plane only plane keys count: G is ignored, while Warp is a plane key and
             // is read.
             EXPECT_EQ(d.SimulationSettings.G, 1.0);
             ASSERT_EQ(d.EnvironmentSettings.SolarPlanes.size(), 1u);
             EXPECT_TRUE(d.EnvironmentSettings.SolarPlanes[0].Warp);
         }},
    };
    ReadAndCheck(cases);
}

TEST_F(SceneReader, PlanetSections)
{
    // A name must be between double quotes. Without them the name is empty, and the planet is
    // still added.
    const ReaderCase cases[] = {
        {"name without quotes is empty", "Planet\r\n\tName\tSun\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(OnlyPlanet(d).Name, ""); }},
        {"empty name between quotes", "Planet\r\n\tName\t\"\"\r\n\tMass\t2\r\n",
         [](const COrbivistaDoc& d) {
             EXPECT_EQ(OnlyPlanet(d).Name, "");
             EXPECT_EQ(OnlyPlanet(d).Mass, 2.0);
         }},
        {"name with spaces and tabs", "Planet\r\n\tName\t\"Big \t red  giant\"\r\n\tMass\t2\r\n",
         [](const COrbivistaDoc& d) {
             // The name runs from the first quote to the last one on the line, tabs and runs of
             // spaces included, so inner quotes belong to it. With no closing quote, it runs to
             // the end of the line.
             EXPECT_EQ(OnlyPlanet(d).Name, "Big \t red  giant");
             EXPECT_EQ(OnlyPlanet(d).Mass, 2.0);
         }},
        {"quotes inside a name belong to it", "Planet\r\n\tName\t\"say \"hi\"\"\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(OnlyPlanet(d).Name, "say \"hi\""); }},
        {"a name without its closing quote runs to the end of the line", "Planet\r\n\tName\t\"Vega \r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(OnlyPlanet(d).Name, "Vega "); }},
        {"missing name", "Planet\r\n\tMass\t2\r\n",
         [](const COrbivistaDoc& d) { EXPECT_EQ(OnlyPlanet(d).Name, "planet"); }},
        {"two positions make a two-point history", "Planet\r\n\tPosition\t1,2,3\r\n\tPosition\t4,5,6\r\n",
         [](const COrbivistaDoc& d) {
             // Each Position line appends to PositionHistory, and GetPosition gives the last
             // entry, here (4,5,6).
             ASSERT_EQ(OnlyPlanet(d).PositionHistory.GetSize(), 2u);
             EXPECT_EQ(OnlyPlanet(d).PositionHistory[0], CVector3(1, 2, 3));
             EXPECT_EQ(OnlyPlanet(d).GetPosition(), CVector3(4, 5, 6));
         }},
        {"no position leaves an empty history", "Planet\r\n\tMass\t2\r\n",
         [](const COrbivistaDoc& d) { EXPECT_TRUE(OnlyPlanet(d).PositionHistory.IsEmpty()); }},
        {"a bad position still adds a point", "Planet\r\n\tPosition\tnowhere\r\n",
         [](const COrbivistaDoc& d) {
             // An unparsable position appends a zero vector instead of being dropped.
             ASSERT_EQ(OnlyPlanet(d).PositionHistory.GetSize(), 1u);
             EXPECT_EQ(OnlyPlanet(d).GetPosition(), CVector3());
         }},
        {"Locked 2 is not locked", "Planet\r\n\tLocked\t2\r\n\tHasRings\t1\r\n\tLightSource\t1.0\r\n",
         [](const COrbivistaDoc& d) {
             // Locked with the value 2 reads as false, while LightSource with 1.0 is expected to
             // read as true.
             EXPECT_FALSE(OnlyPlanet(d).Locked);
             EXPECT_TRUE(OnlyPlanet(d).HasRings);
             EXPECT_TRUE(OnlyPlanet(d).LightSource);
         }},
        {"a bad colour is white, no colour keeps green", "Planet\r\n\tColor\tred\r\n\r\nPlanet\r\n\r\n",
         [](const COrbivistaDoc& d) {
             // An unparsable Color becomes white in ambient and specular, while a planet with no
             // Color line keeps DefaultPlanetColor.
             ASSERT_EQ(d.Planets.GetSize(), 2u);
             EXPECT_EQ(d.Planets[0].Color.Ambient, (Rgba{1, 1, 1, 1}));
             EXPECT_EQ(d.Planets[0].Color.Specular, (Rgba{1, 1, 1, 1}));
             EXPECT_TRUE(d.Planets[1].Color.IsEqual(DefaultPlanetColor()));
         }},
        {"a second header without an empty line is swallowed",
         "Planet\r\n\tName\t\"A\"\r\nPlanet\r\n\tName\t\"B\"\r\n\tMass\t5\r\n",
         [](const COrbivistaDoc& d) {
             // The second header ends planet A without starting a new planet. B's name and mass go
             // into no planet, leaving one planet whose mass is 0.
             EXPECT_EQ(OnlyPlanet(d).Name, "A");
             EXPECT_EQ(OnlyPlanet(d).Mass, 0.0);
         }},
        {"a three-field line other than the name ends the planet",
         "Planet\r\n\tMass\t1 2\r\n\tRadius\t3\r\n",
         [](const COrbivistaDoc& d) {
             // The value with a space makes three fields and ends the planet, so neither that Mass
             // nor the Radius after it is read.
             EXPECT_EQ(OnlyPlanet(d).Mass, 0.0);
             EXPECT_EQ(OnlyPlanet(d).Radius, 0.0);
         }},
        {"unknown keys are skipped", "Planet\r\n\tAcceleration\t1,2,3\r\n\tRadius\t3\r\n",
         [](const COrbivistaDoc& d) {
             // Acceleration is not read from the file. Its line is skipped without ending the
             // planet, so Radius is still read.
             EXPECT_EQ(OnlyPlanet(d).Radius, 3.0);
             EXPECT_EQ(OnlyPlanet(d).Acceleration, CVector3());
         }},
    };
    ReadAndCheck(cases);
}

// A Name key with no quoted value fails the whole read, and no hint reaches the observer.
TEST_F(SceneReader, NameLineWithoutValueAbandonsTheRead)
{
    for (const char* text : {"Planet\r\n\tName\r\n\tMass\t2\r\n", "Planet\r\n\tName\t \r\n", "Planet\r\nName"}) {
        SCOPED_TRACE(text);
        // Calls builds up across iterations, so it is cleared before each read.
        Observer.Calls.clear();
        EXPECT_FALSE(ReadSceneText(Doc, text));
        EXPECT_TRUE(Observer.Calls.empty());
    }
}

// Hands out its text and then fails, as a disk read error would.
class CFailingBuffer : public std::streambuf
{
public:
    // The get area covers all of Text at once, so every character is handed out before underflow
    // is ever called. Text is a member, so the pointers given to setg stay valid as long as the
    // buffer lives.
    explicit CFailingBuffer(std::string text) : Text(std::move(text)) { setg(Text.data(), Text.data(), Text.data() + Text.size()); }

protected:
    // Called only once the get area is used up; throwing here stands for a read that fails after
    // the whole valid text has been delivered.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string Text;
};

TEST_F(SceneReader, StreamFailureAbandonsTheRead)
{
    CFailingBuffer buffer("Simulation Settings\r\n\tG\t5\r\n\r\nPlanet\r\n\tName\t\"A\"\r\n");
    std::istream in(&buffer);
    // Even though the text received so far is valid, the read must report failure and notify no
    // one.
    EXPECT_FALSE(Doc.ReadScene(in));
    EXPECT_TRUE(Observer.Calls.empty());
}

TEST_F(SceneReader, WrittenSceneReadsBackExactly)
{
    // Fields are set to values away from their defaults, so the written text differs from
    // DefaultSceneBytes and a field dropped by the writer or the reader would show up.
    COrbivistaDoc source;
    source.SimulationSettings = {.MaxSimulationSteps = 7,
                                 .G = 6.67e-11,
                                 .DistanceExponent = 1.5,
                                 .Timestep = 0.123456789,
                                 .AnimationSpeed = 2.5,
                                 .CollisionType = ECollisionType::Elastic,
                                 .CollisionsUseTrueRadii = true,
                                 .Integrator = EIntegrator::Adaptive,
                                 .IntegratorTolerance = 1.2345678e-7,
                                 .UnitSystem = EUnitSystem::Astronomical};
    source.DrawingSettings = {.SolarSystemScale = 2.5,
                              .SolarSystemUserFactor = 3.5,
                              .RadiiScaling = 0.25,
                              .RadiiScalingFactor = 4.5,
                              .VelocityScaling = 0.75,
                              .VelocityScalingFactor = 5.5,
                              .AccelerationScaling = 0.5,
                              .AccelerationScalingFactor = 6.5,
                              .VectorsDisplayVelocity = true,
                              .VectorsDisplayAcceleration = true,
                              .UseStandardVectorColors = false,
                              .SelectedPlanet = 1,
                              .WireframeMode = true,
                              .TrailType = 2,
                              .TrailStationary = false,
                              .TrailLength = 77,
                              .TrailSize = 2.25,
                              .TrailFade = false,
                              .TrailNumPointsToSkip = 3,
                              .LightingAmbient = 0.3,
                              .ShowNames = true};
    // A large normal component, 1234567.0, checks that the writer keeps enough digits for the
    // value to read back exactly.
    const CSolarPlane oddPlane = {.Normal = {0.5, -0.5, 1234567.0},
                                  .Display = true,
                                  .Size = 11.5,
                                  .Resolution = 12.5,
                                  .Warp = true,
                                  .WarpOutOfPlane = false,
                                  .Spline = true,
                                  .Disk = false,
                                  .WarpScaling = 0.4,
                                  .WarpScalingFactor = 1.5,
                                  .WarpLocalization = 3.5};
    source.EnvironmentSettings = {.StarsDisplay = false,
                                  .StarsNumber = 12,
                                  .StarDistribution = StarsRandom,
                                  .AxesDisplay = false,
                                  .AxesLabelsDisplay = false,
                                  .ReverseBackground = true,
                                  .SolarPlanes = {CSolarPlane(), oddPlane},
                                  .FieldVisualizationType = 4};
    source.ViewSettings = {.LookAtOption = LookAtDirectionOfMotion,
                           .LookFromOption = LookFromPlanetOption,
                           .LookAtPlanet = 1,
                           .LookFromPlanet = 0,
                           .ViewPosition = {-1, 1e-5, 7}};
    source.FunSettings.FieldOfView = 33.3f;
    for (const char* name : {"Sun", "a planet with spaces", ""}) {
        CPlanet planet;
        planet.Name = name;
        planet.Radius = 0.987654321;
        planet.Mass = 1234567.0;
        // Two history points are set, but the checks below expect only the last one back as a
        // one-point history.
        planet.PositionHistory.Add(CVector3(5, 5, 5));
        planet.PositionHistory.Add(CVector3(1.0 / 3.0, -2, 3e-20));
        planet.Velocity = CVector3(0.1, 0.2, 0.3);
        // Acceleration is set but expected to read back as zero, since the reader does not take it
        // from the file.
        planet.Acceleration = CVector3(9, 9, 9);
        planet.Locked = true;
        planet.HasRings = true;
        planet.Orientation = CVector3(0, 1, 0);
        planet.Color.SetFromColorRef(0x123456);
        planet.LightSource = true;
        source.Planets.Add(planet);
    }
    const std::string written = WriteSceneText(source);
    ASSERT_NE(written, DefaultSceneBytes());

    ASSERT_TRUE(ReadSceneText(Doc, written));
    // Writing the document that was read must reproduce the text byte for byte.
    EXPECT_EQ(WriteSceneText(Doc), written);
    EXPECT_TRUE(Doc.SimulationSettings == source.SimulationSettings);
    EXPECT_EQ(Doc.EnvironmentSettings.SolarPlanes[1].Normal.z, 1234567.0);
    EXPECT_EQ(Doc.FunSettings.FieldOfView, 33.3f);
    ASSERT_EQ(Doc.Planets.GetSize(), 3u);
    for (const CPlanet& planet : Doc.Planets) {
        EXPECT_EQ(planet.Radius, 0.987654321);
        ASSERT_EQ(planet.PositionHistory.GetSize(), 1u);
        EXPECT_EQ(planet.GetPosition(), CVector3(1.0 / 3.0, -2, 3e-20));
        EXPECT_EQ(planet.Acceleration, CVector3());
        EXPECT_EQ(planet.Color.ToColorRef(), 0x123456u);
    }
    EXPECT_EQ(Doc.Planets[1].Name, "a planet with spaces");
    EXPECT_EQ(Doc.Planets[2].Name, "");
}

// Keys newer than the first format: a value that is not one of theirs reads
// as the default, not as 0 (which for the tolerance would be no tolerance).
TEST_F(SceneReader, NewerSimulationKeysFallBackToTheirDefaults)
{
    struct Case {
        const char* Integrator;
        const char* Tolerance;
        EIntegrator ExpectedIntegrator;
        double ExpectedTolerance;
    };
    // Integrator accepts 0, 1 and 2, also written as 2.0; 3, -1, 1.5, text, nan and 1e9 all give
    // Euler. The tolerance keeps 1e-006, 1e-10 and 0.1, but 0, 1, a negative value, text, inf and
    // 1e-11 fall back to 1e-9.
    const Case cases[] = {
        {"1", "1e-006", EIntegrator::Leapfrog, 1e-6},
        {"2.0", "1e-10", EIntegrator::Adaptive, 1e-10},
        {"0", "0.1", EIntegrator::Euler, 0.1},
        {"3", "0", EIntegrator::Euler, 1e-9},
        {"-1", "1", EIntegrator::Euler, 1e-9},
        {"1.5", "-1e-9", EIntegrator::Euler, 1e-9},
        {"leapfrog", "tight", EIntegrator::Euler, 1e-9},
        {"nan", "inf", EIntegrator::Euler, 1e-9},
        {"1e9", "1e-11", EIntegrator::Euler, 1e-9},
        {nullptr, nullptr, EIntegrator::Euler, 1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Integrator ? std::string(c.Integrator) + " / " + c.Tolerance : "missing");
        // The first section sets values other than the defaults. A case that ends at Euler and
        // 1e-9 therefore shows that the second section's bad value was replaced by the default,
        // not skipped.
        std::string text = "Simulation Settings\r\n\tIntegrator\t2\r\n\tIntegratorTolerance\t1e-5\r\n\r\n";
        if (c.Integrator)
            text += std::string("Simulation Settings\r\n\tIntegrator\t") + c.Integrator +
                    "\r\n\tIntegratorTolerance\t" + c.Tolerance + "\r\n";
        ASSERT_TRUE(ReadSceneText(Doc, text));
        // With no second section, the first section's values must stand. An empty read then resets
        // the document, so the shared checks below see a fresh read's defaults.
        if (!c.Integrator) {
            // Not given: the first section's values stand.
            EXPECT_EQ(Doc.SimulationSettings.Integrator, EIntegrator::Adaptive);
            EXPECT_EQ(Doc.SimulationSettings.IntegratorTolerance, 1e-5);
            ASSERT_TRUE(ReadSceneText(Doc, ""));
        }
        EXPECT_EQ(Doc.SimulationSettings.Integrator, c.ExpectedIntegrator);
        EXPECT_EQ(Doc.SimulationSettings.IntegratorTolerance, c.ExpectedTolerance);
    }
}

// A scene from before units, or with a number outside the list, is in SI units.
TEST_F(SceneReader, UnitSystemFallsBackToSi)
{
    // Only 1 and 2 choose a system other than SI. Zero, an out-of-range or fractional number, text
    // and a missing key all give SI.
    const std::pair<const char*, EUnitSystem> cases[] = {
        {"1", EUnitSystem::Astronomical}, {"2", EUnitSystem::Dimensionless}, {"0", EUnitSystem::SI},
        {"3", EUnitSystem::SI},           {"-1", EUnitSystem::SI},           {"1.5", EUnitSystem::SI},
        {"au", EUnitSystem::SI},          {nullptr, EUnitSystem::SI},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text ? text : "missing");
        // An empty line string leaves the key out. Each read replaces the scene, so the previous
        // case's unit system cannot carry over.
        const std::string line = text ? std::string("\tUnitSystem\t") + text + "\r\n" : "";
        ASSERT_TRUE(ReadSceneText(Doc, "Simulation Settings\r\n\tG\t2\r\n" + line));
        EXPECT_EQ(Doc.SimulationSettings.UnitSystem, expected);
    }
}

} // namespace

namespace {

// Every name the Name field lets through (it turns line breaks into spaces)
// comes back from a save as it went in, and a second save writes the same
// bytes as the first.
TEST_F(SceneReader, EveryNameTheNameFieldTakesSurvivesSaveAndReopen)
{
    // The names cover quotes in every position, a tab, surrounding spaces, a leading apostrophe,
    // the key word Name, a trailing CR, non-ASCII text and the empty name. Each must come back
    // unchanged.
    const std::string names[] = {
        "Alpha \"Cen\" A", "\"quoted\"", "\"", "\"\"", "a \" b \" c \"", "tab\tinside", "  spaces around  ",
        "'not a comment", "Name", "ends in a CR\r", "Étoile 北斗", "",
    };
    COrbivistaDoc source;
    source.OnNewDocument();
    for (const std::string& name : names) {
        CPlanet planet;
        planet.Name = name;
        source.Planets.Add(planet);
    }
    const std::string written = WriteSceneText(source);
    ASSERT_TRUE(ReadSceneText(Doc, written));
    ASSERT_EQ(Doc.Planets.GetSize(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i)
        EXPECT_EQ(Doc.Planets[i].Name, names[i]);
    // A second save equal to the first shows that reading kept everything the writer records.
    EXPECT_EQ(WriteSceneText(Doc), written);
}

// What the reader would not take back, the writer never writes: an infinity
// or NaN becomes the 0 the reader would take for it, and a number beyond a
// float field's range reads as that field's fallback.
TEST_F(SceneReader, NoInfinityOrNaNIsWrittenAndTheSecondSaveEqualsTheFirst)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    COrbivistaDoc source;
    source.OnNewDocument();
    // Non-finite values go into a double setting, a double drawing setting, a float setting, and a
    // planet's mass, position and velocity.
    source.SimulationSettings.G = Inf;
    source.DrawingSettings.TrailSize = NaN;
    source.FunSettings.FieldOfView = -std::numeric_limits<float>::infinity();
    CPlanet planet;
    planet.Mass = NaN;
    planet.SetPosition(CVector3(1, -Inf, NaN));
    planet.Velocity = CVector3(Inf, 2, 3);
    source.Planets.Add(planet);
    const std::string written = WriteSceneText(source);
    // Both cases of each word are searched, so no spelling of an infinity or NaN can slip into the
    // text.
    for (const char* word : {"inf", "nan", "INF", "NAN"})
        EXPECT_EQ(written.find(word), std::string::npos) << word << " in\n" << written;

    ASSERT_TRUE(ReadSceneText(Doc, written));
    EXPECT_EQ(Doc.SimulationSettings.G, 0.0);
    EXPECT_EQ(Doc.FunSettings.FieldOfView, 0.0f);
    // The position (1,-inf,nan) comes back as (1,0,0). Each non-finite component is written as 0
    // on its own, unlike reading, where one bad component zeroes the whole vector.
    EXPECT_EQ(Doc.Planets[0].GetPosition(), CVector3(1, 0, 0));
    EXPECT_EQ(WriteSceneText(Doc), written);

    // 1e39 is beyond the float range, so FieldOfView reads as its fallback 0. The save made from
    // that and the save after it must then match.
    ASSERT_TRUE(ReadSceneText(Doc, "Fun Controls\r\n\tFieldOfView\t1e39\r\n"));
    EXPECT_EQ(Doc.FunSettings.FieldOfView, 0.0f);
    const std::string again = WriteSceneText(Doc);
    ASSERT_TRUE(ReadSceneText(Doc, again));
    EXPECT_EQ(WriteSceneText(Doc), again);
}

} // namespace
