/*
 * Exposes the planets' current state to scripts as arrays and lets scripts overwrite positions and
 * velocities. Each read property walks Live().Planets through Collect, taking one value per
 * planet, and passes the vector to VectorArray or NumberArray. Because Live() refuses access while
 * another thread steps, the reads raise at that time. set_state converts each given array with
 * VectorsFrom against the current planet count, then hands both to SetState, which writes and
 * commits them.
 */
#include "Bindings.h"
#include "Conversions.h"

namespace py = pybind11;

namespace {

// The extractor is a plain function pointer, so only captureless lambdas convert to it, as every
// caller here uses. The reserve uses PlanetCount, and the loop then reads through Live().
template <class Value>
std::vector<Value> Collect(const CScriptScene& scene, Value (*of)(const CPlanet&))
{
    std::vector<Value> values;
    values.reserve(scene.PlanetCount());
    for (const CPlanet& planet : scene.Live().Planets)
        values.push_back(of(planet));
    return values;
}

} // namespace

void BindState(SceneClass& scene)
{
    scene.def_property_readonly(
        "positions",
        [](const CScriptScene& s) { return VectorArray(Collect<CVector3>(s, [](const CPlanet& p) { return p.GetPosition(); })); },
        "Positions now, an (N, 3) float64 array (a copy).");
    scene.def_property_readonly(
        "velocities",
        [](const CScriptScene& s) { return VectorArray(Collect<CVector3>(s, [](const CPlanet& p) { return p.Velocity; })); },
        "Velocities now, an (N, 3) float64 array (a copy).");
    scene.def_property_readonly(
        "accelerations",
        [](const CScriptScene& s) {
            return VectorArray(Collect<CVector3>(s, [](const CPlanet& p) { return p.Acceleration; }));
        },
        "Accelerations now under the scene's force law, an (N, 3) float64 array (a copy).");
    scene.def_property_readonly(
        "masses", [](const CScriptScene& s) { return NumberArray(Collect<double>(s, [](const CPlanet& p) { return p.Mass; })); },
        "Masses, an (N,) float64 array (a copy).");
    scene.def_property_readonly(
        "radii", [](const CScriptScene& s) { return NumberArray(Collect<double>(s, [](const CPlanet& p) { return p.Radius; })); },
        "Radii, an (N,) float64 array (a copy).");
    scene.def(
        "set_state",
        [](CScriptScene& self, py::object positions, py::object velocities) {
            // The count is read first so that VectorsFrom can refuse an array whose row count
            // differs from the number of planets.
            const std::size_t count = self.PlanetCount();
            // Both inputs are converted before SetState runs. A bad velocities array therefore
            // raises before the positions are written.
            std::optional<std::vector<CVector3>> places, speeds;
            if (!positions.is_none())
                places = VectorsFrom(positions, "positions", count);
            if (!velocities.is_none())
                speeds = VectorsFrom(velocities, "velocities", count);
            // A null pointer tells SetState to leave that quantity as it is. Passing neither still
            // commits, making the current planets the start state.
            self.SetState(places ? &*places : nullptr, speeds ? &*speeds : nullptr);
        },
        py::kw_only(), py::arg("positions") = py::none(), py::arg("velocities") = py::none(),
        "Writes positions and/or velocities, (N, 3) arrays of finite numbers, and makes the result the start "
        "state, as Apply does. Nothing changes when either is refused.");
}
