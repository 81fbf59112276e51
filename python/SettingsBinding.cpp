/*
 * Binds the simulation settings as Python properties on the scene. Number settings go through
 * DefineNumber and choice settings through DefineChoice. Both write their field by member pointer
 * into Live().SimulationSettings, then call SettingsChanged so the engine recomputes
 * accelerations. Each setter validates before writing, so a refused value leaves the setting as it
 * was. max_simulation_steps and collisions_use_true_radii are bound by hand, and the first of them
 * skips SettingsChanged.
 */
#include "Bindings.h"
#include "Conversions.h"
#include "SettingChoices.h"

#include "doc/ValueText.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace py = pybind11;

namespace {

// The order of each array is the order in which ChoiceFrom lists the names in its ValueError.
constexpr std::array Collisions{ECollisionType::Inelastic, ECollisionType::Elastic, ECollisionType::Ghost};
constexpr std::array Integrators{EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive};
constexpr std::array ForceMethods{EForceMethod::Exact, EForceMethod::Tree};

// Returns "" for a value outside the three cases, so the getter falls back to the number.
const char* CollisionKeyword(ECollisionType type)
{
    switch (type) {
    case ECollisionType::Inelastic:
        return "inelastic";
    case ECollisionType::Elastic:
        return "elastic";
    case ECollisionType::Ghost:
        return "ghost";
    }
    return "";
}

// A scene's choice setting: read as its name (or as the number a file gave
// that names none), assigned by name.
template <typename Enum, std::size_t N>
void DefineChoice(SceneClass& scene, const char* name, Enum CSimulationSettings::*field,
                  const std::array<Enum, N>& choices, const char* (*keyword)(Enum), const char* doc)
{
    // The getter returns a str or an int, so a value a file stored outside the keyword list still
    // reads back rather than failing.
    scene.def_property(
        name,
        [field, keyword](const CScriptScene& s) -> py::object {
            const Enum value = s.Live().SimulationSettings.*field;
            // The if-initialiser tests the keyword's first character, so an empty keyword means a
            // value with no name.
            if (const char* text = keyword(value); *text)
                return py::str(text);
            // Cast through int32, so the script sees the enum's stored number. For example, an
            // unnamed collision type stored as 7 reads back as 7.
            return py::int_(static_cast<std::int32_t>(value));
        },
        [=](CScriptScene& s, const std::string& text) {
            // ChoiceFrom throws before the assignment, so an unknown name leaves the field and the
            // engine untouched.
            s.Live().SimulationSettings.*field = ChoiceFrom(text, choices, keyword, name);
            s.SettingsChanged();
        },
        doc);
}

// A scene's number setting: read as a float, assigned when `check` passes.
void DefineNumber(SceneClass& scene, const char* name, double CSimulationSettings::*field, bool (*check)(double),
                  const char* rule, const char* doc)
{
    scene.def_property(
        name, [field](const CScriptScene& s) { return s.Live().SimulationSettings.*field; },
        [=](CScriptScene& s, py::object value) {
            const double number = NumberFrom(value, name);
            // Values that fail the check, for example NaN for g, raise before the field is
            // written.
            if (!check(number))
                throw py::value_error(std::string(name) + " must be " + rule + ", not " + FormatDouble(number));
            s.Live().SimulationSettings.*field = number;
            s.SettingsChanged();
        },
        doc);
}

// A plain function so it fits bool(*)(double). std::isfinite is overloaded, so its address is not
// usable directly here.
bool IsFinite(double value)
{
    return std::isfinite(value);
}

// Both bounds are inclusive.
bool IsTreeOpeningAngle(double angle)
{
    return angle >= LowestTreeOpeningAngle && angle <= HighestTreeOpeningAngle;
}

} // namespace

void BindSettings(SceneClass& scene)
{
    // Only finiteness is checked, so zero and negative values of g are accepted.
    DefineNumber(scene, "g", &CSimulationSettings::G, IsFinite, "a finite number",
                 "Gravitational constant of the force law, in the scene's units (G in the file).");
    DefineNumber(scene, "distance_exponent", &CSimulationSettings::DistanceExponent, IsFinite, "a finite number",
                 "The pull falls off with the distance to this power (2: Newton's law).");
    // Zero and negative timesteps are accepted here; integrate() still refuses any time step that
    // is not positive.
    DefineNumber(scene, "timestep", &CSimulationSettings::Timestep, IsFinite, "a finite number",
                 "Simulated time of one step; negative runs the scene backwards.");
    DefineNumber(scene, "animation_speed", &CSimulationSettings::AnimationSpeed, IsFinite, "a finite number",
                 "Steps per animation tick in the program (not used by step() or integrate()).");
    DefineNumber(scene, "integrator_tolerance", &CSimulationSettings::IntegratorTolerance, IsIntegratorTolerance,
                 "from 1e-10 to 0.1", "The adaptive integrator's relative error per sub-step, 1e-10 to 0.1.");
    scene.def_property(
        "max_simulation_steps", [](const CScriptScene& s) { return s.Live().SimulationSettings.MaxSimulationSteps; },
        [](CScriptScene& s, py::object value) {
            // Python bool is a subclass of int, so PyLong_Check alone would accept True. Floats
            // fail PyLong_Check and are refused too.
            if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr()))
                throw py::type_error("max_simulation_steps must be a whole number");
            const long long steps = value.cast<long long>();
            // The range 0..INT_MAX fits the int32 field, so the cast below is exact.
            if (steps < 0 || steps > INT_MAX)
                throw py::value_error("max_simulation_steps must be from 0 to " + std::to_string(INT_MAX));
            // No SettingsChanged here, since only the program's animation reads this limit.
            s.Live().SimulationSettings.MaxSimulationSteps = static_cast<std::int32_t>(steps);
        },
        "The program's animation starts again from the start state past this many steps; step() ignores it.");
    DefineChoice(scene, "collision_type", &CSimulationSettings::CollisionType, Collisions, CollisionKeyword,
                 "What touching planets do: 'inelastic' (merge), 'elastic' (bounce) or 'ghost' (pass through).");
    scene.def_property(
        "collisions_use_true_radii",
        [](const CScriptScene& s) { return s.Live().SimulationSettings.CollisionsUseTrueRadii; },
        [](CScriptScene& s, py::object value) {
            s.Live().SimulationSettings.CollisionsUseTrueRadii = FlagFrom(value, "collisions_use_true_radii");
            s.SettingsChanged();
        },
        "The touch test compares the true radii (True) or the drawn ones (False).");
    DefineChoice(scene, "integrator", &CSimulationSettings::Integrator, Integrators, IntegratorKeyword,
                 "How a step moves the planets: 'euler' (semi-implicit, the default), 'leapfrog' or 'adaptive' "
                 "(Gauss-Radau with integrator_tolerance).");
    DefineChoice(scene, "force_method", &CSimulationSettings::ForceMethod, ForceMethods, ForceMethodKeyword,
                 "How the pulls are summed: 'exact' (every pair, the default) or 'tree' (Barnes-Hut with "
                 "tree_opening_angle; fast for thousands of planets).");
    DefineNumber(scene, "tree_opening_angle", &CSimulationSettings::TreeOpeningAngle, IsTreeOpeningAngle,
                 "above 0 and at most 1",
                 "The tree takes a group of planets whole when it looks smaller than this angle (radians), "
                 "above 0 and at most 1: smaller is more accurate, larger faster. Default 0.5.");
    DefineChoice(scene, "unit_system", &CSimulationSettings::UnitSystem, UnitSystems, UnitSystemKeyword,
                 "What the scene's numbers mean: 'si' (m, kg, s), 'astronomical' (au, solar masses, days) or "
                 "'dimensionless'. It relabels only, as on the Simulation page: the numbers, g included, stay "
                 "as they are; Scene(units=...) starts a new scene in the units with their G.");
}
