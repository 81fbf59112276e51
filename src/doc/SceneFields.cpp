#include "doc/SceneFields.h"

#include "doc/ValueText.h"

namespace {
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;
} // namespace

std::vector<CKeyedField> SimulationFields(CSimulationSettings& s)
{
    return {
        {"MaxSimulationSteps", &s.MaxSimulationSteps},
        {"G", &s.G},
        {"DistanceExponent", &s.DistanceExponent},
        {"Timestep", &s.Timestep},
        {"AnimationSpeed", &s.AnimationSpeed},
        {"CollisionType", &s.CollisionType},
        {"CollisionsUseTrueRadii", &s.CollisionsUseTrueRadii},
        {"ForceMethod", &s.ForceMethod, true},
        {"TreeOpeningAngle", &s.TreeOpeningAngle, true},
    };
}

std::vector<CKeyedField> DrawingFields(CDrawingSettings& s)
{
    return {
        {"SolarSystemScale", &s.SolarSystemScale},
        {"SolarSystemUserFactor", &s.SolarSystemUserFactor},
        {"RadiiScaling", &s.RadiiScaling},
        {"RadiiScalingFactor", &s.RadiiScalingFactor},
        {"VelocityScaling", &s.VelocityScaling},
        {"VelocityScalingFactor", &s.VelocityScalingFactor},
        {"AccelerationScaling", &s.AccelerationScaling},
        {"AccelerationScalingFactor", &s.AccelerationScalingFactor},
        {"VectorsDisplayVelocity", &s.VectorsDisplayVelocity},
        {"VectorsDisplayAcceleration", &s.VectorsDisplayAcceleration},
        {"UseStandardVectorColors", &s.UseStandardVectorColors},
        {"SelectedPlanet", &s.SelectedPlanet},
        {"WireframeMode", &s.WireframeMode},
        {"TrailType", &s.TrailType},
        {"TrailStationary", &s.TrailStationary},
        {"TrailLength", &s.TrailLength},
        {"TrailSize", &s.TrailSize},
        {"TrailFade", &s.TrailFade},
        {"TrailNumPointsToSkip", &s.TrailNumPointsToSkip},
        {"LightingAmbient", &s.LightingAmbient},
    };
}

std::vector<CKeyedField> EnvironmentFields(CEnvironmentSettings& s)
{
    // The file puts the background first although the record declares it last.
    return {
        {"ReverseBackground", &s.ReverseBackground},
        {"AxesDisplay", &s.AxesDisplay},
        {"AxesLabelsDisplay", &s.AxesLabelsDisplay},
        {"StarsDisplay", &s.StarsDisplay},
        {"StarsNumber", &s.StarsNumber},
        {"StarDistribution", &s.StarDistribution},
        {"FieldVisualizationType", &s.FieldVisualizationType},
    };
}

std::vector<CKeyedField> SolarPlaneFields(CSolarPlane& p)
{
    return {
        {"Normal", &p.Normal},
        {"Display", &p.Display},
        {"Size", &p.Size},
        {"Resolution", &p.Resolution},
        {"Warp", &p.Warp},
        {"WarpOutOfPlane", &p.WarpOutOfPlane},
        {"Spline", &p.Spline},
        {"Disk", &p.Disk},
        {"WarpScaling", &p.WarpScaling},
        {"WarpScalingFactor", &p.WarpScalingFactor},
        {"WarpLocalization", &p.WarpLocalization},
    };
}

std::vector<CKeyedField> ViewFields(CViewSettings& s)
{
    return {
        {"LookAtOption", &s.LookAtOption},
        {"LookFromOption", &s.LookFromOption},
        {"LookAtPlanet", &s.LookAtPlanet},
        {"LookFromPlanet", &s.LookFromPlanet},
        {"ViewPosition", &s.ViewPosition},
    };
}

std::vector<CKeyedField> FunFields(CFunSettings& s)
{
    return {{"FieldOfView", &s.FieldOfView}};
}

std::string FormatField(const FieldRef& field)
{
    return std::visit(Overloaded{
                          [](double* v) { return FormatExactDouble(*v); },
                          [](std::int32_t* v) { return FormatInteger(*v); },
                          [](bool* v) { return FormatFlag(*v); },
                          [](CVector3* v) { return FormatExactVector(*v); },
                          [](float* v) { return FormatExactFloat(*v); },
                      },
                      field);
}

void ParseField(const FieldRef& field, std::string_view text)
{
    std::visit(Overloaded{
                   [text](double* v) { *v = DoubleFromText(text); },
                   [text](std::int32_t* v) { *v = IntegerFromText(text); },
                   [text](bool* v) { *v = FlagFromText(text); },
                   [text](CVector3* v) { ParseVector(text, *v); },
                   [text](float* v) { *v = NarrowToFloat(DoubleFromText(text)); },
               },
               field);
}

bool ParseKeyedField(const std::vector<CKeyedField>& fields, std::string_view key, std::string_view text)
{
    for (const CKeyedField& field : fields) {
        if (key == field.Key) {
            ParseField(field.Field, text);
            return true;
        }
    }
    return false;
}
