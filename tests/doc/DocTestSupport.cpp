/*
 * Helpers shared by the document tests. An observer records every update hint together with a
 * snapshot of the document at that moment. Thin wrappers read and write a scene through string
 * streams. Builders reproduce the exact bytes the scene writer produces. SectionBytes lays out a
 * single section, and DefaultSceneBytes and DefaultPlanetBytes chain it into the whole file of a
 * new document and into a default planet section, so that tests can compare saved files byte for
 * byte.
 */
#include "DocTestSupport.h"

#include <sstream>

void CRecordingObserver::OnUpdate(int hint)
{
    // The snapshot is taken before OnStore runs, so each call records the document as it stood
    // when the hint arrived, not what the callback later changes.
    Calls.push_back({hint, Doc.SimulationSettings.G, Doc.Planets.GetSize(), Doc.EnvironmentSettings.SolarPlanes.size()});
    // OnStore runs only on the store hint and only when it is set. Whatever it changes in the
    // document is what a save then writes.
    if (hint == HintStoreFromView && OnStore)
        OnStore(Doc);
}

std::vector<int> CRecordingObserver::Hints() const
{
    // Returns the hints in arrival order, one per recorded call.
    std::vector<int> hints;
    for (const CCall& call : Calls)
        hints.push_back(call.Hint);
    return hints;
}

bool ReadSceneText(COrbivistaDoc& doc, const std::string& text)
{
    std::istringstream in(text);
    // The result is ReadScene's own verdict on the text.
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
    // Example: header "Planet" with the single key Name and value x gives
    // "Planet\r\n\tName\tx\r\n\r\n". With no keys, only the header line and the empty line remain.
    std::string bytes = header + "\r\n";
    for (const auto& [key, value] : keys)
        bytes += "\t" + key + "\t" + value + "\r\n";
    return bytes + "\r\n";
}

namespace {

std::string SolarPlaneBytes(const std::string& normal, const std::string& display)
{
    // The three default planes differ only in Normal and Display. The other nine keys are the same
    // for all of them.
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
    // Section order and key order here must match the writer's, because tests compare whole files.
    // Three Solar Plane sections follow the environment settings, and only the first one has
    // Display set to 1.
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
    // The name is written in double quotes. Radius, mass, position and velocity all default to
    // zero.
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
