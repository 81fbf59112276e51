#include "Bindings.h"
#include "Conversions.h"

#include "doc/ValueText.h"

#include <array>
#include <climits>

namespace py = pybind11;

namespace {

// The Simulation page's collision list, in the order of its values.
constexpr std::array<const char*, 3> CollisionNames{"inelastic", "elastic", "ghost"};
constexpr std::array<EIntegrator, 3> Integrators{EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive};

template <std::size_t N>
std::string ChoiceText(const std::array<const char*, N>& names)
{
    std::string text;
    for (const char* name : names)
        text += (text.empty() ? "'" : ", '") + std::string(name) + "'";
    return text;
}

// A scene's number setting: read as a float, assigned when `check` passes.
void DefineNumber(SceneClass& scene, const char* name, double CSimulationSettings::*field, bool (*check)(double),
                  const char* rule, const char* doc)
{
    scene.def_property(
        name, [field](const CScriptScene& s) { return s.Live().SimulationSettings.*field; },
        [=](CScriptScene& s, py::object value) {
            const double number = NumberFrom(value, name);
            if (!check(number))
                throw py::value_error(std::string(name) + " must be " + rule + ", not " + FormatDouble(number));
            s.Live().SimulationSettings.*field = number;
            s.SettingsChanged();
        },
        doc);
}

bool IsFinite(double value)
{
    return std::isfinite(value);
}

} // namespace

void BindSettings(SceneClass& scene)
{
    DefineNumber(scene, "g", &CSimulationSettings::G, IsFinite, "a finite number",
                 "Gravitational constant of the force law, in the scene's units (G in the file).");
    DefineNumber(scene, "distance_exponent", &CSimulationSettings::DistanceExponent, IsFinite, "a finite number",
                 "The pull falls off with the distance to this power (2: Newton's law).");
    DefineNumber(scene, "timestep", &CSimulationSettings::Timestep, IsFinite, "a finite number",
                 "Simulated time of one step; negative runs the scene backwards.");
    DefineNumber(scene, "animation_speed", &CSimulationSettings::AnimationSpeed, IsFinite, "a finite number",
                 "Steps per animation tick in the program (not used by step() or integrate()).");
    DefineNumber(scene, "integrator_tolerance", &CSimulationSettings::IntegratorTolerance, IsIntegratorTolerance,
                 "from 1e-10 to 0.1", "The adaptive integrator's relative error per sub-step, 1e-10 to 0.1.");
    scene.def_property(
        "max_simulation_steps", [](const CScriptScene& s) { return s.Live().SimulationSettings.MaxSimulationSteps; },
        [](CScriptScene& s, py::object value) {
            if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr()))
                throw py::type_error("max_simulation_steps must be a whole number");
            const long long steps = value.cast<long long>();
            if (steps < 0 || steps > INT_MAX)
                throw py::value_error("max_simulation_steps must be from 0 to " + std::to_string(INT_MAX));
            s.Live().SimulationSettings.MaxSimulationSteps = static_cast<std::int32_t>(steps);
        },
        "The program's animation starts again from the start state past this many steps; step() ignores it.");
    scene.def_property(
        "collision_type",
        [](const CScriptScene& s) -> py::object {
            const auto value = static_cast<std::int32_t>(s.Live().SimulationSettings.CollisionType);
            if (value >= 0 && value < static_cast<std::int32_t>(CollisionNames.size()))
                return py::str(CollisionNames[static_cast<std::size_t>(value)]);
            return py::int_(value); // another number from a file, which steps as ghost
        },
        [](CScriptScene& s, const std::string& name) {
            for (std::size_t i = 0; i < CollisionNames.size(); ++i) {
                if (name == CollisionNames[i]) {
                    s.Live().SimulationSettings.CollisionType = static_cast<ECollisionType>(i);
                    s.SettingsChanged();
                    return;
                }
            }
            throw py::value_error("collision_type must be one of " + ChoiceText(CollisionNames) + ", not '" + name +
                                  "'");
        },
        "What touching planets do: 'inelastic' (merge), 'elastic' (bounce) or 'ghost' (pass through).");
    scene.def_property(
        "collisions_use_true_radii",
        [](const CScriptScene& s) { return s.Live().SimulationSettings.CollisionsUseTrueRadii; },
        [](CScriptScene& s, py::object value) {
            s.Live().SimulationSettings.CollisionsUseTrueRadii = FlagFrom(value, "collisions_use_true_radii");
            s.SettingsChanged();
        },
        "The touch test compares the true radii (True) or the drawn ones (False).");
    scene.def_property(
        "integrator",
        [](const CScriptScene& s) -> py::object {
            const char* name = IntegratorKeyword(s.Live().SimulationSettings.Integrator);
            if (*name)
                return py::str(name);
            return py::int_(static_cast<std::int32_t>(s.Live().SimulationSettings.Integrator));
        },
        [](CScriptScene& s, const std::string& name) {
            for (EIntegrator integrator : Integrators) {
                if (name == IntegratorKeyword(integrator)) {
                    s.Live().SimulationSettings.Integrator = integrator;
                    s.SettingsChanged();
                    return;
                }
            }
            std::array<const char*, 3> names{};
            for (std::size_t i = 0; i < Integrators.size(); ++i)
                names[i] = IntegratorKeyword(Integrators[i]);
            throw py::value_error("integrator must be one of " + ChoiceText(names) + ", not '" + name + "'");
        },
        "How a step moves the planets: 'euler' (semi-implicit, the default), 'leapfrog' or 'adaptive' "
        "(Gauss-Radau with integrator_tolerance).");
}
