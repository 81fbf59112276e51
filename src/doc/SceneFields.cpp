/*
 * Maps the fields of each settings record to scene-file keys and converts their values to and from
 * text. Each list function returns key and pointer pairs in the order the writer uses. FormatField
 * and ParseField pick the text form from the pointer's type through std::visit. Newer keys are
 * left out by IsWritten while at their default, and ParseNewerField range-checks them on reading.
 * The lists point into the record passed in, so they stay valid only while that record lives.
 */
#include "doc/SceneFields.h"

#include "doc/ValueText.h"

#include <cmath>
#include <limits>

namespace {
// Merges several lambdas into one visitor whose call operator overloads all of theirs, so
// std::visit picks a lambda by pointer type.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// A field's value as a number; NaN for a vector, which no newer key is.
double FieldNumber(const FieldRef& field)
{
    // Non-template lambdas win over the generic one. The generic lambda therefore handles only the
    // integer, float, double and enum pointers.
    return std::visit(Overloaded{
                          [](CVector3*) { return std::numeric_limits<double>::quiet_NaN(); },
                          [](bool* v) { return *v ? 1.0 : 0.0; },
                          [](auto* v) { return static_cast<double>(*v); },
                      },
                      field);
}

bool HoldsWholeNumbers(const FieldRef& field)
{
    // Doubles and floats are the only fractional fields. A vector counts as whole here, but no
    // newer key is a vector.
    return !std::holds_alternative<double*>(field) && !std::holds_alternative<float*>(field);
}

// The number, in the field's own type; it is known to be in range.
void SetFieldNumber(const FieldRef& field, double value)
{
    std::visit(Overloaded{
                   [](CVector3*) {},
                   [value](bool* v) { *v = value != 0.0; },
                   [value](float* v) { *v = static_cast<float>(value); },
                   [value]<class T>(T* v) { *v = static_cast<T>(value); },
               },
               field);
}

void ParseNewerField(const CKeyedField& field, std::string_view text)
{
    const CNewerKey& newer = *field.Newer;
    double value = 0.0;
    // A NaN fails both range comparisons, so it reads as the default. For example, Integrator
    // "2.5" is not whole, and a number above Adaptive is out of range; both store Euler.
    const bool usable = ParseDouble(text, value) && value >= newer.Lowest && value <= newer.Highest &&
                        (!HoldsWholeNumbers(field.Field) || value == std::trunc(value));
    SetFieldNumber(field.Field, usable ? value : newer.Default);
}

// The choices' numbers as the scene file gives them.
std::optional<CNewerKey> WholeChoices(double defaultValue, double highest)
{
    // The result is always engaged: choices run from 0 to highest. For example, ShowNames, a bool,
    // takes "0" or "1", and "2" reads as its default 0.
    return CNewerKey{defaultValue, 0.0, highest};
}

} // namespace

std::vector<CKeyedField> SimulationFields(CSimulationSettings& s)
{
    // Only the last five keys are newer ones: the integrator, its tolerance, the force method, the
    // opening angle and the unit system.
    return {
        {"MaxSimulationSteps", &s.MaxSimulationSteps},
        {"G", &s.G},
        {"DistanceExponent", &s.DistanceExponent},
        {"Timestep", &s.Timestep},
        {"AnimationSpeed", &s.AnimationSpeed},
        {"CollisionType", &s.CollisionType},
        {"CollisionsUseTrueRadii", &s.CollisionsUseTrueRadii},
        {"Integrator", &s.Integrator,
         WholeChoices(static_cast<double>(EIntegrator::Euler), static_cast<double>(EIntegrator::Adaptive))},
        {"IntegratorTolerance", &s.IntegratorTolerance,
         CNewerKey{DefaultIntegratorTolerance, LowestIntegratorTolerance, HighestIntegratorTolerance}},
        {"ForceMethod", &s.ForceMethod,
         WholeChoices(static_cast<double>(EForceMethod::Exact), static_cast<double>(EForceMethod::Tree))},
        {"TreeOpeningAngle", &s.TreeOpeningAngle,
         CNewerKey{DefaultTreeOpeningAngle, LowestTreeOpeningAngle, HighestTreeOpeningAngle}},
        {"UnitSystem", &s.UnitSystem,
         WholeChoices(static_cast<double>(EUnitSystem::SI), static_cast<double>(EUnitSystem::Dimensionless))},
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
        {"ShowNames", &s.ShowNames, WholeChoices(0.0, 1.0)},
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
    // Enums are written as 32-bit integers. Only enum pointers reach the template lambda, since
    // every other type has an exact non-template match.
    return std::visit(Overloaded{
                          [](double* v) { return FormatExactDouble(*v); },
                          [](std::int32_t* v) { return FormatInteger(*v); },
                          [](bool* v) { return FormatFlag(*v); },
                          [](CVector3* v) { return FormatExactVector(*v); },
                          [](float* v) { return FormatExactFloat(*v); },
                          []<class E>(E* v) { return FormatInteger(static_cast<std::int32_t>(*v)); },
                      },
                      field);
}

bool IsWritten(const CKeyedField& field)
{
    // The comparison is made as doubles. For example, an Integrator at Euler, a ShowNames that is
    // false, or a tolerance equal to DefaultIntegratorTolerance is not written.
    return !field.Newer || FieldNumber(field.Field) != field.Newer->Default;
}

void ParseField(const FieldRef& field, std::string_view text)
{
    // Older keys take whatever the text converts to, with no range check. An enum takes the parsed
    // integer by a plain cast.
    std::visit(Overloaded{
                   [text](double* v) { *v = DoubleFromText(text); },
                   [text](std::int32_t* v) { *v = IntegerFromText(text); },
                   [text](bool* v) { *v = FlagFromText(text); },
                   [text](CVector3* v) { ParseVector(text, *v); },
                   [text](float* v) { *v = FloatFromText(text); },
                   [text]<class E>(E* v) { *v = static_cast<E>(IntegerFromText(text)); },
               },
               field);
}

bool ParseKeyedField(const std::vector<CKeyedField>& fields, std::string_view key, std::string_view text)
{
    // A linear search in list order. The reader joins all five settings lists into one, whose keys
    // are distinct as listed.
    for (const CKeyedField& field : fields) {
        if (key == field.Key) {
            if (field.Newer)
                ParseNewerField(field, text);
            else
                ParseField(field.Field, text);
            // True once the key is known, even if its value fell back to a default.
            return true;
        }
    }
    return false;
}
