#include "Bindings.h"

#include "app/CommandLine.h"
#include "view/OffscreenRenderer.h"
#include "view/OrbivistaView.h"
#include "view/PngFile.h"

#include <pybind11/stl/filesystem.h>

#include <QApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <utility>

namespace py = pybind11;

namespace {

constexpr std::uint32_t ScriptSkySeed = 1;

// Whether an X server answers on DISPLAY. Qt ends the process when it cannot
// reach one, so the module asks first.
bool DisplayReachable()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The application object the renderer needs, made once for the process
// unless the script has one (a Qt program of its own).
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display || !DisplayReachable())
        throw std::runtime_error(std::string("render needs an X display, like orbivista --render, and ") +
                                 (display && *display ? "none answers on DISPLAY=" + std::string(display)
                                                      : std::string("DISPLAY is not set")) +
                                 "; run the script under xvfb-run for a virtual one");
    qputenv("QT_QPA_PLATFORM", "xcb");
    COrbivistaView::SetDefaultSurfaceFormat();
    static int argc = 1;
    static char name[] = "orbivista";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // as the program has it; lives as long as the process
}

} // namespace

void BindRender(SceneClass& scene)
{
    scene.def(
        "render",
        [](CScriptScene& self, const std::filesystem::path& path, std::pair<int, int> size) {
            const auto [width, height] = size;
            if (width < 1 || height < 1 || width > MaxRenderSide || height > MaxRenderSide)
                throw py::value_error("size must be (width, height) in pixels, each 1 to " +
                                      std::to_string(MaxRenderSide));
            EnsureApplication();
            COffscreenRenderer renderer(self.Live(), QSize(width, height));
            if (!renderer.Start())
                throw std::runtime_error("no OpenGL context could be created for rendering");
            // A script's pictures are reproducible: the same scene gives the same
            // PNG, stars included.
            renderer.SeedSky(ScriptSkySeed);
            const QImage image = renderer.Draw();
            if (image.isNull())
                throw std::runtime_error("no " + std::to_string(width) + "x" + std::to_string(height) +
                                         " framebuffer could be made for rendering");
            QString reason;
            if (!WritePngFile(image, QString::fromStdString(path.string()), reason)) {
                PyErr_SetString(PyExc_OSError,
                                ("cannot write '" + path.string() + "': " + reason.toStdString()).c_str());
                throw py::error_already_set();
            }
        },
        py::arg("path"), py::kw_only(), py::arg("size") = std::make_pair(1280, 720),
        "Writes a PNG of the planets as they are now, drawn exactly as orbivista --render draws a frame, "
        "seen from the scene's saved camera. Needs an X display (RuntimeError without one; xvfb-run gives a "
        "virtual one).");
}
