/*
 * Builds the orbivista module: the Planet and PlanetList types, then the Scene class, whose
 * methods each Bind function adds in turn, and its repr.
 */
#include "Bindings.h"

namespace py = pybind11;

PYBIND11_MODULE(orbivista, module)
{
    module.doc() = "Orbivista's gravity engine and scene files for scripts: build or load a scene, step it, read "
                   "its state as numpy arrays, and save it for the program.";
    BindPlanets(module);
    // The shared_ptr holder lets planet views and lists share ownership of the scene.
    SceneClass scene(module, "Scene",
                     "A scene: its settings, its planets (now and at the start state) and the engine that steps "
                     "them, the same as the Orbivista program and orbivista-sim use. Edits of planets act like "
                     "Apply on the Planets page: the current state becomes the start state.");
    BindSceneFiles(scene);
    BindSettings(scene);
    BindPlanetEdits(scene);
    BindState(scene);
    BindRunning(scene);
    BindDiagnostics(scene);
    BindOrbitPlacement(scene);
    BindRender(scene);
    // Reads e.g. <orbivista.Scene with 3 planets at step 0>, from the live step count.
    scene.def("__repr__", [](const CScriptScene& s) {
        return "<orbivista.Scene with " + std::to_string(s.PlanetCount()) + " planets at step " +
               std::to_string(s.Live().StepCount) + ">";
    });
}
