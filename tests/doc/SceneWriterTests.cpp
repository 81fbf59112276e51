/*
 * Checks the text the scene writer produces from a document. Each test starts from a new document
 * in SetUp and changes some fields. It then writes the scene with WriteSceneText and compares one
 * of two things: the whole text against the default scene and default planet bytes, or single key
 * lines through ExpectKeyLine. The expected text uses tab-indented key/value lines ending in CRLF,
 * with sections separated by a blank line. The tests fix number formatting, section order and
 * counts, and which keys appear only when they are off their defaults.
 */
#include "DocTestSupport.h"

#include <gtest/gtest.h>

namespace {

class SceneWriter : public ::testing::Test
{
protected:
    // OnNewDocument puts the document into its new-document state, which every comparison against
    // DefaultSceneBytes depends on.
    void SetUp() override { Doc.OnNewDocument(); }

    // The written file must hold the key line exactly once.
    void ExpectKeyLine(const std::string& key, const std::string& value)
    {
        // The whole scene is written again for each check, so several checks in one test each see
        // the document as it stands at that moment.
        const std::string text = WriteSceneText(Doc);
        // The leading tab and trailing CRLF make the match cover a whole key line. For example,
        // key "Radius" and value "-3.5" look for "\tRadius\t-3.5\r\n", so a longer key ending in
        // the same letters, or a longer value, does not match.
        const std::string line = "\t" + key + "\t" + value + "\r\n";
        const std::size_t at = text.find(line);
        // An ASSERT inside a void helper returns only from the helper, so the test still goes on
        // to check its remaining keys after one is missing.
        ASSERT_NE(at, std::string::npos) << "missing: " << key << " " << value;
        // Searching again from one past the first hit finds any second identical line later in the
        // text.
        EXPECT_EQ(text.find(line, at + 1), std::string::npos) << "repeated: " << key << " " << value;
    }

    COrbivistaDoc Doc;
};

TEST_F(SceneWriter, NewDocumentWritesTheDefaultFileByteForByte)
{
    const std::string text = WriteSceneText(Doc);
    EXPECT_EQ(text, DefaultSceneBytes());
    // The file ends with an empty line, so its last four bytes are two CRLFs.
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

TEST_F(SceneWriter, ConstructorDefaultPlanetFollowsTheSettings)
{
    Doc.Planets.Add(CPlanet());
    // A default-constructed planet is written as exactly DefaultPlanetBytes, appended after the
    // unchanged settings, so planets come after every settings section.
    EXPECT_EQ(WriteSceneText(Doc), DefaultSceneBytes() + DefaultPlanetBytes());
}

TEST_F(SceneWriter, WritingTwiceGivesIdenticalBytes)
{
    CPlanet planet;
    planet.Name = "Earth";
    planet.Mass = 5.97e24;
    // A hundred history points whose values, such as 0.1·i and 1/(i+1), have no short decimal
    // form.
    for (int i = 0; i < 100; ++i)
        planet.PositionHistory.Add(CVector3(i * 0.1, -i, 1.0 / (i + 1)));
    Doc.Planets.Add(planet);
    // A FieldOfView of 1/3 needs more than six digits to write.
    Doc.FunSettings.FieldOfView = 1.0f / 3.0f;
    const std::string first = WriteSceneText(Doc);
    // A second write must give the same bytes, so writing neither changes the document nor depends
    // on state left by an earlier write.
    EXPECT_EQ(WriteSceneText(Doc), first);
}

TEST_F(SceneWriter, SectionCountsFollowTheArrays)
{
    Doc.EnvironmentSettings.SolarPlanes.clear();
    Doc.Planets.Add(CPlanet());
    Doc.Planets.Add(CPlanet());
    std::string text = WriteSceneText(Doc);
    // With no solar planes, no "Solar Plane" section is written at all.
    EXPECT_EQ(text.find("Solar Plane"), std::string::npos);
    // The first "View Controls" heading sits exactly four bytes after the start of a blank-line
    // separator, so it follows the previous section directly and nothing of the missing planes is
    // left between them.
    EXPECT_EQ(text.find("View Controls\r\n"), text.find("\r\n\r\nView Controls\r\n") + 4);

    Doc.EnvironmentSettings.SolarPlanes.assign(5, CSolarPlane());
    text = WriteSceneText(Doc);
    std::size_t planes = 0;
    for (std::size_t at = text.find("\r\nSolar Plane\r\n"); at != std::string::npos;
         at = text.find("\r\nSolar Plane\r\n", at + 1))
        ++planes;
    // Five planes give five sections, each found as a heading line preceded by CRLF.
    EXPECT_EQ(planes, 5u);
    // The tail of the file is exactly two default planets in a row, so the number of planes
    // changes neither where nor how planets are written.
    EXPECT_EQ(text.substr(text.size() - 2 * DefaultPlanetBytes().size()), DefaultPlanetBytes() + DefaultPlanetBytes());
}

TEST_F(SceneWriter, PlanetValuesAreWrittenAsTheyAre)
{
    CPlanet planet;
    planet.Name = "Big \t red  giant";
    planet.Radius = -3.5;
    planet.Mass = -1234567.0;
    planet.PositionHistory.Add(CVector3(9, 9, 9));
    planet.PositionHistory.Add(CVector3(0.123456789, 1e-300, -0.0));
    planet.Velocity = CVector3(1e6, 0, -6.67e-11);
    planet.Locked = true;
    planet.LightSource = true;
    planet.Color.Ambient = {0.5f, 0.25f, 1.0f, 1.0f};
    Doc.Planets.Add(planet);

    // The name is written inside added quotes, with its tab and its double spaces kept.
    ExpectKeyLine("Name", "\"Big \t red  giant\"");
    ExpectKeyLine("Radius", "-3.5");
    // -1234567.0 is written with neither a decimal point nor an exponent.
    ExpectKeyLine("Mass", "-1234567");
    // Position is taken from the last point added to PositionHistory, not from the earlier
    // (9,9,9). 1e-300 keeps its exponent and -0.0 keeps its sign.
    ExpectKeyLine("Position", "0.123456789,1e-300,-0");
    // Exponents are written with three digits, so 1e6 becomes "1e+006" and -6.67e-11 becomes
    // "-6.67e-011".
    ExpectKeyLine("Velocity", "1e+006,0,-6.67e-011");
    ExpectKeyLine("Locked", "1");
    ExpectKeyLine("LightSource", "1");
    // Color is the ambient red, green and blue scaled by 255 and truncated: 0.5 gives 127 (from
    // 127.5), 0.25 gives 63 (from 63.75), 1.0 gives 255. Alpha is not written.
    ExpectKeyLine("Color", "127,63,255");
}

TEST_F(SceneWriter, QuoteInANameIsWrittenUnchanged)
{
    CPlanet planet;
    planet.Name = "say \"hi\"";
    Doc.Planets.Add(planet);
    // Quotes inside the name are not escaped, so the value is the name with one pair of quotes
    // added around it.
    ExpectKeyLine("Name", "\"say \"hi\"\"");
}

// Written only when not at their defaults, after CollisionsUseTrueRadii, in
// this order; a scene at the defaults is the same bytes as before they existed.
TEST_F(SceneWriter, NewerSimulationKeysOnlyWhenChanged)
{
    const std::string before = "\tCollisionsUseTrueRadii\t0\r\n";
    const std::string end = "\r\nDrawing Settings\r\n";
    // At the defaults, the simulation section ends straight after CollisionsUseTrueRadii with a
    // blank line and the next heading.
    EXPECT_NE(WriteSceneText(Doc).find(before + end), std::string::npos);

    Doc.SimulationSettings.IntegratorTolerance = 2.5e-8;
    // With only the tolerance changed, only its line appears.
    EXPECT_NE(WriteSceneText(Doc).find(before + "\tIntegratorTolerance\t2.5e-008\r\n" + end), std::string::npos);

    // The Adaptive integrator is written as 2 and goes before the tolerance line.
    Doc.SimulationSettings.Integrator = EIntegrator::Adaptive;
    EXPECT_NE(WriteSceneText(Doc).find(before + "\tIntegrator\t2\r\n\tIntegratorTolerance\t2.5e-008\r\n" + end),
              std::string::npos);

    Doc.SimulationSettings.IntegratorTolerance = DefaultIntegratorTolerance;
    // Once the tolerance is back at DefaultIntegratorTolerance its line disappears again, while
    // Integrator stays.
    EXPECT_NE(WriteSceneText(Doc).find(before + "\tIntegrator\t2\r\n" + end), std::string::npos);

    Doc.SimulationSettings.UnitSystem = EUnitSystem::Astronomical;
    // The astronomical unit system is written as 1, after Integrator.
    EXPECT_NE(WriteSceneText(Doc).find(before + "\tIntegrator\t2\r\n\tUnitSystem\t1\r\n" + end),
              std::string::npos);
}

TEST_F(SceneWriter, SettingsValuesAreWrittenAsTheyAre)
{
    Doc.SimulationSettings.Timestep = 0.123456789;
    Doc.SimulationSettings.G = 6.67e-11;
    // A negative step count is written as it is.
    Doc.SimulationSettings.MaxSimulationSteps = -5;
    Doc.SimulationSettings.CollisionsUseTrueRadii = true;
    Doc.DrawingSettings.TrailType = 3;
    Doc.DrawingSettings.SelectedPlanet = 42;
    Doc.EnvironmentSettings.StarDistribution = 7;
    // Only the second plane changes. ExpectKeyLine then needs the "0.5" Resolution line to appear
    // exactly once among the planes' lines.
    Doc.EnvironmentSettings.SolarPlanes[1].Resolution = 0.5;
    Doc.ViewSettings.ViewPosition = CVector3(-1, 2.5, 1e7);
    Doc.FunSettings.FieldOfView = 45.5f;

    ExpectKeyLine("Timestep", "0.123456789");
    ExpectKeyLine("G", "6.67e-011");
    ExpectKeyLine("MaxSimulationSteps", "-5");
    ExpectKeyLine("CollisionsUseTrueRadii", "1");
    ExpectKeyLine("TrailType", "3");
    ExpectKeyLine("SelectedPlanet", "42");
    ExpectKeyLine("StarDistribution", "7");
    ExpectKeyLine("Resolution", "0.5");
    // 1e7 is written with a three-digit exponent, as "1e+007".
    ExpectKeyLine("ViewPosition", "-1,2.5,1e+007");
    ExpectKeyLine("FieldOfView", "45.5");

    // A float that six digits do not hold gets the digits it needs, no more.
    Doc.FunSettings.FieldOfView = 1.0f / 3.0f;
    // Eight significant digits are needed here, because fewer would read back as a different
    // float.
    ExpectKeyLine("FieldOfView", "0.33333334");
}

// Keys newer than the first scenes are written only when they are not at
// their default, after the keys of their section.
TEST_F(SceneWriter, NewerKeysOnlyWhenSet)
{
    // At its default, ShowNames is not written at all.
    EXPECT_EQ(WriteSceneText(Doc).find("ShowNames"), std::string::npos);
    Doc.DrawingSettings.ShowNames = true;
    const std::string text = WriteSceneText(Doc);
    // Once set, ShowNames goes right after LightingAmbient and before the blank line that ends the
    // Drawing Settings section.
    EXPECT_NE(text.find("\tLightingAmbient\t0.1\r\n\tShowNames\t1\r\n\r\nEnvironment Settings"), std::string::npos);
}

} // namespace
