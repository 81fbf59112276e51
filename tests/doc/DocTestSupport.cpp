#include "DocTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

CTempDir::CTempDir()
{
    std::string pattern = (fs::temp_directory_path() / "orbivista-doc-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    DirPath = pattern;
}

CTempDir::~CTempDir()
{
    std::error_code ignored;
    // A test may have taken write permissions away.
    fs::permissions(DirPath, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(DirPath, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(DirPath, ignored);
}

std::vector<std::string> CTempDir::Entries() const
{
    return DirectoryEntries(DirPath);
}

std::vector<std::string> DirectoryEntries(const std::string& path)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void CRecordingObserver::OnUpdate(int hint)
{
    Calls.push_back({hint, Doc.SimulationSettings.G, Doc.Planets.GetSize(), Doc.EnvironmentSettings.SolarPlanes.size()});
    if (hint == HintStoreFromView && OnStore)
        OnStore(Doc);
}

std::vector<int> CRecordingObserver::Hints() const
{
    std::vector<int> hints;
    for (const CCall& call : Calls)
        hints.push_back(call.Hint);
    return hints;
}

bool ReadSceneText(COrbivistaDoc& doc, const std::string& text)
{
    std::istringstream in(text);
    return doc.ReadScene(in);
}

std::string WriteSceneText(COrbivistaDoc& doc)
{
    std::ostringstream out;
    doc.WriteScene(out);
    return out.str();
}

std::string SectionBytes(const std::string& header, const KeyValues& keys)
{
    std::string bytes = header + "\r\n";
    for (const auto& [key, value] : keys)
        bytes += "\t" + key + "\t" + value + "\r\n";
    return bytes + "\r\n";
}

namespace {

std::string SolarPlaneBytes(const std::string& normal, const std::string& display)
{
    return SectionBytes("Solar Plane", {
                                           {"Normal", normal},
                                           {"Display", display},
                                           {"Size", "10"},
                                           {"Resolution", "48"},
                                           {"Warp", "0"},
                                           {"WarpOutOfPlane", "1"},
                                           {"Spline", "0"},
                                           {"Disk", "1"},
                                           {"WarpScaling", "0"},
                                           {"WarpScalingFactor", "1"},
                                           {"WarpLocalization", "2"},
                                       });
}

} // namespace

std::string DefaultSceneBytes()
{
    return SectionBytes("Simulation Settings", {
                                                   {"MaxSimulationSteps", "100000"},
                                                   {"G", "1"},
                                                   {"DistanceExponent", "2"},
                                                   {"Timestep", "0.01"},
                                                   {"AnimationSpeed", "1"},
                                                   {"CollisionType", "2"},
                                                   {"CollisionsUseTrueRadii", "0"},
                                               }) +
           SectionBytes("Drawing Settings", {
                                                {"SolarSystemScale", "1"},
                                                {"SolarSystemUserFactor", "1"},
                                                {"RadiiScaling", "0"},
                                                {"RadiiScalingFactor", "1"},
                                                {"VelocityScaling", "0"},
                                                {"VelocityScalingFactor", "1"},
                                                {"AccelerationScaling", "0"},
                                                {"AccelerationScalingFactor", "1"},
                                                {"VectorsDisplayVelocity", "0"},
                                                {"VectorsDisplayAcceleration", "0"},
                                                {"UseStandardVectorColors", "1"},
                                                {"SelectedPlanet", "-1"},
                                                {"WireframeMode", "0"},
                                                {"TrailType", "0"},
                                                {"TrailStationary", "1"},
                                                {"TrailLength", "500"},
                                                {"TrailSize", "1"},
                                                {"TrailFade", "1"},
                                                {"TrailNumPointsToSkip", "0"},
                                                {"LightingAmbient", "0.1"},
                                            }) +
           SectionBytes("Environment Settings", {
                                                    {"ReverseBackground", "0"},
                                                    {"AxesDisplay", "1"},
                                                    {"AxesLabelsDisplay", "1"},
                                                    {"StarsDisplay", "1"},
                                                    {"StarsNumber", "6000"},
                                                    {"StarDistribution", "1"},
                                                    {"FieldVisualizationType", "0"},
                                                }) +
           SolarPlaneBytes("0,0,1", "1") + SolarPlaneBytes("0,1,0", "0") + SolarPlaneBytes("1,0,0", "0") +
           SectionBytes("View Controls", {
                                             {"LookAtOption", "0"},
                                             {"LookFromOption", "1"},
                                             {"LookAtPlanet", "-1"},
                                             {"LookFromPlanet", "-1"},
                                             {"ViewPosition", "15,15,15"},
                                         }) +
           SectionBytes("Fun Controls", {{"FieldOfView", "60"}});
}

std::string DefaultPlanetBytes()
{
    return SectionBytes("Planet", {
                                      {"Name", "\"planet\""},
                                      {"Radius", "0"},
                                      {"Mass", "0"},
                                      {"Position", "0,0,0"},
                                      {"Velocity", "0,0,0"},
                                      {"Locked", "0"},
                                      {"HasRings", "0"},
                                      {"Orientation", "1,1,6"},
                                      {"Color", "0,255,0"},
                                      {"LightSource", "0"},
                                  });
}
