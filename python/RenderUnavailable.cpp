#include "Bindings.h"

#include <stdexcept>

// A build without the desktop program has no renderer.
void BindRender(SceneClass& scene)
{
    scene.def(
        "render",
        [](CScriptScene&, pybind11::args, pybind11::kwargs) {
            throw std::runtime_error("this build of orbivista has no renderer (it was built without the desktop "
                                     "program)");
        },
        "Not available: this build has no renderer.");
}
