/*
 * Binds the scene's constructor, the static load and save to Python, and turns the C++ calls'
 * false-with-a-reason results into Python exceptions. NewScene builds a scene and applies an
 * optional thread count. NewSceneInUnits builds on it, starting the settings in a unit system and
 * then calling SettingsChanged so the engine takes up the new settings. ThrowOpenFailure chooses
 * the exception class from the failure kind, whether the path exists, and one particular reason
 * text.
 */
#include "Bindings.h"
#include "SettingChoices.h"

#include "doc/Units.h"

#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <optional>

namespace py = pybind11;

namespace {

// With threads absent, the constructor's count stays: the hardware's concurrency, but at least 1.
std::shared_ptr<CScriptScene> NewScene(std::optional<unsigned> threads)
{
    auto scene = std::make_shared<CScriptScene>();
    if (threads)
        scene->SetThreads(*threads);
    return scene;
}

// As File > New makes it in the units: astronomical units bring their G.
std::shared_ptr<CScriptScene> NewSceneInUnits(std::optional<unsigned> threads, const std::string& units)
{
    // The units name is checked before any scene is built. For example, units='au' raises
    // ValueError listing 'si', 'astronomical', 'dimensionless' and no scene is created.
    const EUnitSystem system = ChoiceFrom(units, UnitSystems, UnitSystemKeyword, "units");
    auto scene = NewScene(threads);
    // The accelerations were computed under the constructor's settings, so SettingsChanged
    // recomputes them under the new unit system's settings.
    StartInUnitSystem(scene->Live().SimulationSettings, system);
    scene->SettingsChanged();
    return scene;
}

// The exceptions Python code expects for each way an open fails.
[[noreturn]] void ThrowOpenFailure(const std::string& path, const std::string& reason, EOpenFailure why)
{
    // A file that is not a scene gives ValueError whether or not other reasons apply.
    if (why == EOpenFailure::NotAScene)
        throw py::value_error(path + " is not an Orbivista scene.");
    // The error_code overload keeps exists() from throwing; if it fails it returns false, and the
    // path is then reported as missing.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        // Building FileNotFoundError from (errno, message, filename) fills its errno, strerror and
        // filename attributes, as Python's own open() does.
        PyErr_SetObject(PyExc_FileNotFoundError,
                        py::make_tuple(ENOENT, "cannot read '" + path + "': " + reason, path).ptr());
        throw py::error_already_set();
    }
    // This one reason text is singled out as ValueError rather than OSError.
    if (reason == "a planet's name line has no value")
        throw py::value_error("cannot read '" + path + "': " + reason);
    PyErr_SetString(PyExc_OSError, ("cannot read '" + path + "': " + reason).c_str());
    throw py::error_already_set();
}

} // namespace

void BindSceneFiles(SceneClass& scene)
{
    // A factory init: pybind11 stores the returned shared_ptr as the holder. kw_only means threads
    // and units can only be given by name.
    scene.def(py::init(&NewSceneInUnits), py::kw_only(), py::arg("threads") = py::none(), py::arg("units") = "si",
              "The default scene, as File > New makes it: no planets, default settings. threads: how many "
              "threads share a step (default: all of the machine's). units: 'si' (the default), "
              "'astronomical' (au, solar masses, days; g becomes Gauss's constant squared, 2.959e-4) or "
              "'dimensionless'.");
    scene.def_static(
        "load",
        [](const std::filesystem::path& file, std::optional<unsigned> threads) {
            const std::string path = file.string();
            auto scene = NewScene(threads);
            std::string error;
            EOpenFailure why = EOpenFailure::None;
            // On failure the new scene is dropped by the throw, so a failed load never yields a
            // half-read scene.
            if (!scene->Open(path, error, why))
                ThrowOpenFailure(path, error, why);
            return scene;
        },
        py::arg("path"), py::kw_only(), py::arg("threads") = py::none(),
        "Reads a scene file (.ovs) as the program opens it, at its start state. Raises FileNotFoundError for a "
        "missing file and ValueError for a file that is not a scene.");
    scene.def(
        "save",
        [](CScriptScene& self, const std::filesystem::path& file) {
            const std::string path = file.string();
            std::string error;
            // A failed save leaves self unchanged and raises OSError with the reason Save
            // reported.
            if (!self.Save(path, error)) {
                PyErr_SetString(PyExc_OSError, ("cannot write '" + path + "': " + error).c_str());
                throw py::error_already_set();
            }
        },
        py::arg("path"),
        "Writes the scene file exactly as the program saves it: the settings and the start state (commit() "
        "first to save the current positions). An existing file is replaced only once the new one is whole.");
}
