#include "doc/OrbivistaDoc.h"
#include "doc/SceneFields.h"
#include "doc/ValueText.h"

#include <ostream>

namespace {

// Every line is formatted in memory and written as raw bytes, CR LF included.
void WriteLine(std::string& out, std::string_view text)
{
    out += text;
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
        WriteKeyLine(out, field.Key, FormatField(field.Field));
    WriteLine(out, "");
}

void WritePlanet(std::string& out, const CPlanet& planet)
{
    WriteLine(out, "Planet");
    WriteKeyLine(out, "Name", "\"" + planet.Name + "\"");
    WriteKeyLine(out, "Radius", FormatExactDouble(planet.Radius));
    WriteKeyLine(out, "Mass", FormatExactDouble(planet.Mass));
    WriteKeyLine(out, "Position", FormatExactVector(planet.GetPosition()));
    WriteKeyLine(out, "Velocity", FormatExactVector(planet.Velocity));
    WriteKeyLine(out, "Locked", FormatFlag(planet.Locked));
    WriteKeyLine(out, "HasRings", FormatFlag(planet.HasRings));
    WriteKeyLine(out, "Orientation", FormatExactVector(planet.Orientation));
    WriteKeyLine(out, "Color", FormatColor(planet.Color));
    WriteKeyLine(out, "LightSource", FormatFlag(planet.LightSource));
    WriteLine(out, "");
}

} // namespace

void COrbivistaDoc::WriteScene(std::ostream& stream)
{
    UpdateAllViews(HintStoreFromView);

    std::string out;
    WriteSection(out, "Simulation Settings", SimulationFields(SimulationSettings));
    WriteSection(out, "Drawing Settings", DrawingFields(DrawingSettings));
    WriteSection(out, "Environment Settings", EnvironmentFields(EnvironmentSettings));
    for (CSolarPlane& plane : EnvironmentSettings.SolarPlanes)
        WriteSection(out, "Solar Plane", SolarPlaneFields(plane));
    WriteSection(out, "View Controls", ViewFields(ViewSettings));
    WriteSection(out, "Fun Controls", FunFields(FunSettings));
    for (const CPlanet& planet : Planets)
        WritePlanet(out, planet);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
}
