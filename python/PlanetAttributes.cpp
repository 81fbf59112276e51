/*
 * Holds the one table of script-visible planet attributes, each with a getter that builds a fresh
 * Python value and a setter that checks the value before writing it. add_planet walks the table in
 * order alongside its keywords, add_planets uses its first entry for names, and the Planet view's
 * properties are generated from it.
 */
#include "PlanetAttributes.h"

#include "Conversions.h"

#include <string>

namespace py = pybind11;

namespace {

// (red, green, blue), each 0 to 255, as the program's colour dialog gives them.
py::object ColorOf(const CPlanet& planet)
{
    // Red is the low byte of the ColorRef, then green, then blue: 0x0080FF reads as (255, 128, 0).
    const ColorRef color = planet.Color.ToColorRef();
    return py::make_tuple(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void SetColor(CPlanet& planet, py::handle value)
{
    const char* error = "color must be (red, green, blue) with whole numbers from 0 to 255";
    // Any sequence of length 3 passes this test except str; lists and tuples both work.
    if (!py::isinstance<py::sequence>(value) || py::isinstance<py::str>(value) || py::len(value) != 3)
        throw py::type_error(error);
    ColorRef color = 0;
    int shift = 0;
    for (py::handle channel : py::reinterpret_borrow<py::sequence>(value)) {
        // Channels must be int; True and False are refused though Python counts them as ints.
        if (!PyLong_Check(channel.ptr()) || PyBool_Check(channel.ptr()))
            throw py::type_error(error);
        const long number = channel.cast<long>();
        if (number < 0 || number > 255)
            throw py::value_error(error);
        // Channels pack at shifts 0, 8 and 16, so (255, 128, 0) becomes 0x0080FF; the planet
        // changes only after all three pass.
        color |= static_cast<ColorRef>(number) << shift;
        shift += 8;
    }
    planet.Color.SetFromColorRef(color);
}

} // namespace

const std::vector<CPlanetAttribute>& PlanetAttributes()
{
    // Built once on first call and kept for the process; its order must stay that of add_planet's
    // keywords, which it matches by position, and name must stay first for add_planets.
    static const std::vector<CPlanetAttribute> attributes{
        {"name", "The planet's name: any text on one line.",
         [](const CPlanet& p) { return py::object(py::str(p.Name)); },
         [](CPlanet& p, py::handle v) {
             // Only str is taken, so bytes and numbers are refused rather than converted.
             if (!py::isinstance<py::str>(v))
                 throw py::type_error("name must be a str");
             const std::string name = v.cast<std::string>();
             // The scene file keeps a name on one line.
             if (name.find_first_of("\r\n") != std::string::npos)
                 throw py::value_error("name must not contain line breaks, which a scene file cannot keep");
             p.Name = name;
         }},
        {"mass", "Mass, in the scene's units (a negative mass repels).",
         [](const CPlanet& p) { return py::object(py::float_(p.Mass)); },
         [](CPlanet& p, py::handle v) { p.Mass = FiniteNumberFrom(v, "mass"); }},
        {"radius", "Radius, zero or more.", [](const CPlanet& p) { return py::object(py::float_(p.Radius)); },
         [](CPlanet& p, py::handle v) {
             const double radius = FiniteNumberFrom(v, "radius");
             // Zero is allowed; mass, by contrast, has no sign check.
             if (radius < 0.0)
                 throw py::value_error("radius must be zero or more");
             p.Radius = radius;
         }},
        {"position", "Position (x, y, z), as a numpy array.",
         [](const CPlanet& p) { return py::object(VectorArray(p.GetPosition())); },
         [](CPlanet& p, py::handle v) { p.SetPosition(VectorFrom(v, "position")); }},
        {"velocity", "Velocity (vx, vy, vz), as a numpy array.",
         [](const CPlanet& p) { return py::object(VectorArray(p.Velocity)); },
         [](CPlanet& p, py::handle v) { p.Velocity = VectorFrom(v, "velocity"); }},
        {"color", "Colour (red, green, blue), whole numbers from 0 to 255.", ColorOf, SetColor},
        {"locked", "Held in place: it pulls the others but never moves.",
         [](const CPlanet& p) { return py::object(py::bool_(p.Locked)); },
         [](CPlanet& p, py::handle v) { p.Locked = FlagFrom(v, "locked"); }},
        {"light_source", "Lights the scene as a sun does.",
         [](const CPlanet& p) { return py::object(py::bool_(p.LightSource)); },
         [](CPlanet& p, py::handle v) { p.LightSource = FlagFrom(v, "light_source"); }},
        {"rings", "Drawn with rings.", [](const CPlanet& p) { return py::object(py::bool_(p.HasRings)); },
         [](CPlanet& p, py::handle v) { p.HasRings = FlagFrom(v, "rings"); }},
    };
    return attributes;
}
