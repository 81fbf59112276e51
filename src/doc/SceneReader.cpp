#include "doc/OrbivistaDoc.h"
#include "doc/SceneFields.h"
#include "doc/ValueText.h"

#include <istream>

namespace {

// Lines end at LF; a CR before the LF is dropped; a last line without a line
// end still counts, a CR at its end included; nothing else is stripped.
class CLineSource
{
public:
    explicit CLineSource(std::istream& in) : In(in) {}

    bool Next(std::string& line)
    {
        if (!std::getline(In, line))
            return false;
        // getline stops at the end of the input without a line feed.
        const bool endedByLineFeed = !In.eof();
        if (endedByLineFeed && !line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

    bool Failed() const { return In.bad(); }

private:
    std::istream& In;
};

std::string_view WithoutLeadingTabs(std::string_view line)
{
    const std::size_t start = line.find_first_not_of('\t');
    return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

// Reads the next line of a section, skipping comments, and splits it at tabs
// and spaces. False at the end of the input.
bool NextSectionLine(CLineSource& source, std::string& line, std::vector<std::string>& fields)
{
    while (source.Next(line)) {
        const std::string_view text = WithoutLeadingTabs(line);
        if (!text.empty() && text.front() == '\'')
            continue;
        SplitText(text, "\t ", fields);
        return true;
    }
    return false;
}

enum class ESection { None, Settings, SolarPlane, Planet };

// A top-level line (leading tabs removed) that starts a section.
ESection KindOfHeader(std::string_view text)
{
    if (text == "Simulation Settings" || text == "Drawing Settings" || text == "Environment Settings" ||
        text == "View Controls" || text == "Fun Controls")
        return ESection::Settings;
    if (text == "Solar Plane")
        return ESection::SolarPlane;
    if (text == "Planet")
        return ESection::Planet;
    return ESection::None;
}

// The name runs from the first double quote of its line to the last, so
// quotes inside it (as the writer writes them, unescaped) belong to it.
// Without a closing quote it runs to the end of the line; without any quote
// it is empty.
std::string NameFromLine(std::string_view line)
{
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos)
        return std::string();
    const std::size_t close = line.rfind('"');
    const std::size_t end = close > open ? close : line.size();
    return std::string(line.substr(open + 1, end - open - 1));
}

class CSceneReader
{
public:
    explicit CSceneReader(COrbivistaDoc& doc) : Doc(doc) {}

    bool Read(std::istream& in)
    {
        CLineSource source(in);
        std::string line;
        while (source.Next(line)) {
            const std::string_view text = WithoutLeadingTabs(line);
            if (text.empty() || text.front() == '\'')
                continue;
            switch (KindOfHeader(text)) {
            case ESection::Settings:
                ReadSettingsSection(source);
                break;
            case ESection::SolarPlane:
                ReadSolarPlaneSection(source);
                break;
            case ESection::Planet:
                if (!ReadPlanetSection(source))
                    return false;
                break;
            case ESection::None:
                break;
            }
        }
        return !source.Failed();
    }

private:
    // All five settings sections accept the keys of all five.
    void ReadSettingsSection(CLineSource& source)
    {
        std::vector<CKeyedField> fields = SimulationFields(Doc.SimulationSettings);
        for (auto more : {DrawingFields(Doc.DrawingSettings), EnvironmentFields(Doc.EnvironmentSettings),
                          ViewFields(Doc.ViewSettings), FunFields(Doc.FunSettings)})
            fields.insert(fields.end(), more.begin(), more.end());

        std::string line;
        std::vector<std::string> parts;
        while (NextSectionLine(source, line, parts) && parts.size() == 2)
            ParseKeyedField(fields, parts[0], parts[1]);
    }

    void ReadSolarPlaneSection(CLineSource& source)
    {
        CSolarPlane plane;
        const std::vector<CKeyedField> fields = SolarPlaneFields(plane);
        std::string line;
        std::vector<std::string> parts;
        while (NextSectionLine(source, line, parts) && parts.size() == 2)
            ParseKeyedField(fields, parts[0], parts[1]);
        Doc.EnvironmentSettings.SolarPlanes.push_back(plane);
    }

    // False when the section holds a name line without a value.
    bool ReadPlanetSection(CLineSource& source)
    {
        CPlanet planet;
        std::string line;
        std::vector<std::string> parts;
        while (NextSectionLine(source, line, parts) && !parts.empty()) {
            const std::string& key = parts[0];
            if (parts.size() != 2 && key != "Name")
                break;
            if (key == "Name") {
                if (parts.size() == 1)
                    return false;
                planet.Name = NameFromLine(line);
                continue;
            }
            ReadPlanetKey(planet, key, parts[1]);
        }
        Doc.Planets.Add(planet);
        return true;
    }

    static void ReadPlanetKey(CPlanet& planet, std::string_view key, std::string_view value)
    {
        if (key == "Radius")
            planet.Radius = DoubleFromText(value);
        else if (key == "Mass")
            planet.Mass = DoubleFromText(value);
        else if (key == "Position") {
            CVector3 position;
            ParseVector(value, position);
            planet.PositionHistory.Add(position);
        } else if (key == "Velocity")
            ParseVector(value, planet.Velocity);
        else if (key == "Orientation")
            ParseVector(value, planet.Orientation);
        else if (key == "Locked")
            planet.Locked = FlagFromText(value);
        else if (key == "HasRings")
            planet.HasRings = FlagFromText(value);
        else if (key == "LightSource")
            planet.LightSource = FlagFromText(value);
        else if (key == "Color")
            ParseColor(value, planet.Color);
    }

    COrbivistaDoc& Doc;
};

} // namespace

bool COrbivistaDoc::ReadScene(std::istream& in)
{
    ResetScene();
    if (!CSceneReader(*this).Read(in))
        return false;
    if (EnvironmentSettings.SolarPlanes.empty())
        EnvironmentSettings.CreateDefaultSolarPlanes();
    UpdateAllViews(HintLoadIntoView);
    return true;
}

bool COrbivistaDoc::IsSceneText(std::string_view bytes)
{
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return true;
    // The reader ignores every line before the first header, so the first
    // line that is a header is the one it recognises.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (KindOfHeader(WithoutLeadingTabs(line)) != ESection::None)
            return true;
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return false;
}
