/*
 * Produces the bytes of a scene file. Sections come in a fixed order: simulation, drawing and
 * environment settings, one section per solar plane, view and fun controls, and then one section
 * per planet. Each section is a header line, then tab-key-tab-value lines, then a blank line. The
 * text is built whole in memory. FormatScene, ComparableSceneText and WriteScene share
 * FormatRecordsAndPlanets, so the comparison text equals the saved bytes except for the camera
 * position.
 */
#include "doc/OrbivistaDoc.h"
#include "doc/SceneFields.h"
#include "doc/SceneState.h"
#include "doc/ValueText.h"

#include <ostream>

namespace {

// Every line is formatted in memory and written as raw bytes, CR LF included.
void WriteLine(std::string& out, std::string_view text)
{
    out += text;
    // The reader drops a CR that comes before the LF, so these lines read back without it.
    out += "\r\n";
}

void WriteKeyLine(std::string& out, std::string_view key, std::string_view value)
{
    out += '\t';
    out += key;
    out += '\t';
    WriteLine(out, value);
}

void WriteSection(std::string& out, std::string_view header, const std::vector<CKeyedField>& fields)
{
    WriteLine(out, header);
    for (const CKeyedField& field : fields)
        if (IsWritten(field))
            WriteKeyLine(out, field.Key, FormatField(field.Field));
    // The blank line ends the section: the reader stops at the first line that does not split into
    // a key and a value.
    WriteLine(out, "");
}

void WritePlanet(std::string& out, const CPlanet& planet)
{
    WriteLine(out, "Planet");
    // The name is quoted without escaping. The reader takes everything from the first quote to the
    // last, so quotes inside the name survive.
    WriteKeyLine(out, "Name", "\"" + planet.Name + "\"");
    WriteKeyLine(out, "Radius", FormatExactDouble(planet.Radius));
    WriteKeyLine(out, "Mass", FormatExactDouble(planet.Mass));
    // Only the current position is written, not the rest of the history.
    WriteKeyLine(out, "Position", FormatExactVector(planet.GetPosition()));
    WriteKeyLine(out, "Velocity", FormatExactVector(planet.Velocity));
    WriteKeyLine(out, "Locked", FormatFlag(planet.Locked));
    WriteKeyLine(out, "HasRings", FormatFlag(planet.HasRings));
    WriteKeyLine(out, "Orientation", FormatExactVector(planet.Orientation));
    WriteKeyLine(out, "Color", FormatColor(planet.Color));
    WriteKeyLine(out, "LightSource", FormatFlag(planet.LightSource));
    WriteLine(out, "");
}

void WritePlanets(std::string& out, const CPlanetArray& planets)
{
    for (const CPlanet& planet : planets)
        WritePlanet(out, planet);
}

// The field lists point into records; these copies let the writer take them
// as they are.
std::string FormatRecordsAndPlanets(CSimulationSettings simulation, CDrawingSettings drawing,
                                    CEnvironmentSettings environment, CViewSettings view, CFunSettings fun,
                                    const CPlanetArray& planets)
{
    std::string out;
    WriteSection(out, "Simulation Settings", SimulationFields(simulation));
    WriteSection(out, "Drawing Settings", DrawingFields(drawing));
    WriteSection(out, "Environment Settings", EnvironmentFields(environment));
    // Each plane gets its own section. The planes are taken from the copy, because
    // SolarPlaneFields needs a record it can point into.
    for (CSolarPlane& plane : environment.SolarPlanes)
        WriteSection(out, "Solar Plane", SolarPlaneFields(plane));
    WriteSection(out, "View Controls", ViewFields(view));
    WriteSection(out, "Fun Controls", FunFields(fun));
    WritePlanets(out, planets);
    return out;
}

} // namespace

std::string FormatScene(const CSceneState& scene)
{
    return FormatRecordsAndPlanets(scene.SimulationSettings, scene.DrawingSettings, scene.EnvironmentSettings,
                                   scene.ViewSettings, scene.FunSettings, scene.Planets);
}

std::string ComparableSceneText(const CSceneState& scene)
{
    CViewSettings view = scene.ViewSettings;
    // Zeroing the camera makes two states that differ only in where the mouse moved the eye
    // produce equal text.
    view.ViewPosition = CVector3();
    return FormatRecordsAndPlanets(scene.SimulationSettings, scene.DrawingSettings, scene.EnvironmentSettings, view,
                                   scene.FunSettings, scene.Planets);
}

std::string FormatPlanets(const CPlanetArray& planets)
{
    std::string out;
    WritePlanets(out, planets);
    return out;
}

void COrbivistaDoc::WriteScene(std::ostream& stream)
{
    // The view must first hand its start state and records into these members; otherwise the file
    // would hold the scene as last loaded.
    UpdateAllViews(HintStoreFromView);
    const std::string out = FormatRecordsAndPlanets(SimulationSettings, DrawingSettings, EnvironmentSettings,
                                                    ViewSettings, FunSettings, Planets);
    // Written in one call; the caller sees any failure in the stream's state.
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
}
