/*
 * Exposes a scene's planets to scripts as Planet views and a PlanetList sequence, and adds Scene's
 * add_planet, add_planets and planets. A view holds the scene by shared_ptr plus an index, so it
 * keeps the scene alive and goes through PlanetAt or EditPlanet on every access; its attribute
 * properties come from the PlanetAttributes table. Both adding methods build and check their
 * planets locally and call AddPlanets only at the end.
 */
#include "Bindings.h"
#include "Conversions.h"
#include "PlanetAttributes.h"

#include <string>

namespace py = pybind11;

namespace {

// A planet by its index in a scene: reads the planet as it is now, and an
// assignment edits it like Apply on the Planets page.
struct CPlanetView
{
    std::shared_ptr<CScriptScene> Scene;
    // A view stores only the index, not the planet, so it reads whichever planet is at that index
    // when used.
    std::size_t Index;
};

// The scene's planets as a sequence of views.
struct CPlanetList
{
    std::shared_ptr<CScriptScene> Scene;

    std::size_t Checked(py::ssize_t index) const
    {
        const auto size = static_cast<py::ssize_t>(Scene->PlanetCount());
        // Negative indexes count from the end as in Python: with 4 planets, -1 resolves to 3 and
        // -5 to -1, which is refused with the index as given.
        const py::ssize_t resolved = index < 0 ? index + size : index;
        if (resolved < 0 || resolved >= size)
            throw py::index_error("planet index " + std::to_string(index) + " out of range (the scene has " +
                                  std::to_string(size) + " planets)");
        return static_cast<std::size_t>(resolved);
    }
};

} // namespace

void BindPlanets(py::module_& module)
{
    py::class_<CPlanetView> planet(module, "Planet",
                                   "One planet of a scene, by its index. Reading gives the planet as it is now; "
                                   "assigning an attribute edits it and makes the current state the start state, "
                                   "as Apply does on the Planets page.");
    for (const CPlanetAttribute& attribute : PlanetAttributes()) {
        // The lambdas keep references to table entries, which stay valid because PlanetAttributes
        // returns a function-static table.
        planet.def_property(
            attribute.Name,
            [&attribute](const CPlanetView& view) { return attribute.Get(view.Scene->PlanetAt(view.Index)); },
            [&attribute](const CPlanetView& view, py::object value) {
                // The setter runs inside EditPlanet and throws before changing the planet when the
                // value is refused.
                view.Scene->EditPlanet(view.Index, [&](CPlanet& p) { attribute.Set(p, value); });
            },
            attribute.Doc);
    }
    planet.def_property_readonly("index", [](const CPlanetView& view) { return view.Index; },
                                 "The planet's index in the scene.");
    // Read-only and outside the attribute table, so neither add_planet nor assignment can set it.
    planet.def_property_readonly(
        "acceleration",
        [](const CPlanetView& view) { return VectorArray(view.Scene->PlanetAt(view.Index).Acceleration); },
        "Acceleration (ax, ay, az) under the scene's force law.");
    planet.def("__repr__", [](const CPlanetView& view) {
        const CPlanet& p = view.Scene->PlanetAt(view.Index);
        // E.g. <orbivista.Planet 0 'Sun' mass=1.0>; the name goes through Python's repr, so quotes
        // and escapes show.
        return "<orbivista.Planet " + std::to_string(view.Index) + " " + std::string(py::repr(py::str(p.Name))) +
               " mass=" + std::string(py::repr(py::float_(p.Mass))) + ">";
    });

    // __getitem__ takes one integer only, so slices are refused.
    py::class_<CPlanetList>(module, "PlanetList", "The planets of a scene, in order; del removes one.")
        .def("__len__", [](const CPlanetList& list) { return list.Scene->PlanetCount(); })
        .def("__getitem__",
             [](const CPlanetList& list, py::ssize_t index) { return CPlanetView{list.Scene, list.Checked(index)}; })
        .def("__delitem__",
             [](const CPlanetList& list, py::ssize_t index) { list.Scene->RemovePlanet(list.Checked(index)); })
        .def("__iter__", [](const CPlanetList& list) {
            py::list views;
            // All views are made up front, for the planet count when iteration starts.
            for (std::size_t i = 0; i < list.Scene->PlanetCount(); ++i)
                views.append(CPlanetView{list.Scene, i});
            return py::iter(views);
        });
}

void BindPlanetEdits(SceneClass& scene)
{
    scene.def(
        "add_planet",
        [](CScriptScene& self, py::object name, py::object mass, py::object radius, py::object position,
           py::object velocity, py::object color, py::object locked, py::object lightSource, py::object rings) {
            // Same order as the attribute table, which the loop below walks with i in step.
            const py::object given[] = {name, mass, radius, position, velocity, color, locked, lightSource, rings};
            CPlanet planet;
            // Set explicitly so that an unset position is the origin.
            planet.SetPosition(CVector3());
            std::size_t i = 0;
            for (const CPlanetAttribute& attribute : PlanetAttributes()) {
                // Unset keywords keep the CPlanet default; each given value passes through the
                // same setter a Planet property uses.
                if (!given[i].is_none())
                    attribute.Set(planet, given[i]);
                ++i;
            }
            return self.AddPlanets({planet});
        },
        py::kw_only(), py::arg("name") = py::none(), py::arg("mass") = py::none(), py::arg("radius") = py::none(),
        py::arg("position") = py::none(), py::arg("velocity") = py::none(), py::arg("color") = py::none(),
        py::arg("locked") = py::none(), py::arg("light_source") = py::none(), py::arg("rings") = py::none(),
        "Adds a planet at the end and returns its index. What is not given is as the Planets page's Add makes "
        "it: named 'planet', no mass or size, at rest at the origin, green, no flags. position and velocity "
        "take three numbers, color (red, green, blue) from 0 to 255.");
    scene.def(
        "add_planets",
        [](CScriptScene& self, py::object masses, py::object positions, py::object velocities, py::object radii,
           py::object names) {
            const std::vector<CVector3> places = VectorsFrom(positions, "positions", std::nullopt);
            // positions alone fixes N; every other array is checked against it.
            const std::size_t count = places.size();
            const std::vector<double> massList = NumbersFrom(masses, "masses", count);
            const std::vector<double> radiusList = NumbersFrom(radii, "radii", count);
            const std::vector<CVector3> speeds =
                velocities.is_none() ? std::vector<CVector3>(count) : VectorsFrom(velocities, "velocities", count);
            // py::list(names) copies any iterable, so a generator is consumed once here; its
            // length is then checked against N.
            py::list nameList = names.is_none() ? py::list() : py::list(names);
            if (!names.is_none() && py::len(nameList) != count)
                throw py::value_error("names must hold one name per planet (" + std::to_string(count) + ")");
            // The table's first entry is name, so each name gets add_planet's str and line-break
            // checks.
            const CPlanetAttribute& nameAttribute = PlanetAttributes().front();
            std::vector<CPlanet> planets(count);
            for (std::size_t i = 0; i < count; ++i) {
                CPlanet& planet = planets[i];
                planet.SetPosition(places[i]);
                planet.Velocity = speeds[i];
                planet.Mass = massList[i];
                planet.Radius = radiusList[i];
                // Radii are checked here, since NumbersFrom only checks finiteness.
                if (planet.Radius < 0.0)
                    throw py::value_error("radii must be zero or more");
                if (!names.is_none())
                    nameAttribute.Set(planet, nameList[i]);
            }
            // Every check runs before this call, so a refused value adds nothing; e.g. positions
            // of shape (2, 3) with masses=1.0 give masses [1, 1] and radii [0, 0].
            return self.AddPlanets(planets);
        },
        py::kw_only(), py::arg("masses"), py::arg("positions"), py::arg("velocities") = py::none(),
        py::arg("radii") = 0.0, py::arg("names") = py::none(),
        "Adds N planets at once from arrays and returns the index of the first: positions (N, 3), masses and "
        "radii (N,) or one number for all, velocities (N, 3) or at rest, names a sequence of N str. Nothing is "
        "added when any value is refused.");
    // Takes self as a shared_ptr so the list shares ownership of the scene.
    scene.def_property_readonly(
        "planets", [](const std::shared_ptr<CScriptScene>& self) { return CPlanetList{self}; },
        "The planets as a sequence of Planet views; del scene.planets[i] removes one.");
}
