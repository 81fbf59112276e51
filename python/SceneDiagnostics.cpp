/*
 * Adds Scene.diagnostics and Scene.orbit, which copy the engine's diagnostic and orbital-element
 * results into plain dicts, with vectors as new numpy arrays. An orbit whose status is not Valid
 * is turned by OrbitProblem into a ValueError giving its reason.
 */
#include "Bindings.h"
#include "Conversions.h"

#include <optional>

namespace py = pybind11;

namespace {

const char* OrbitProblem(OrbitStatus status)
{
    // Gives the reason text after 'no orbit: '; the final return covers a status outside the
    // listed cases.
    switch (status) {
    case OrbitStatus::Valid:
        return "";
    case OrbitStatus::NotInverseSquare:
        return "Kepler orbits exist for a distance exponent of 2 only";
    case OrbitStatus::NoPlanet:
        return "there is no central planet to orbit";
    case OrbitStatus::SamePlanet:
        return "a planet cannot orbit itself";
    case OrbitStatus::NoAttraction:
        return "G and the masses give no pull towards the centre";
    case OrbitStatus::Coincident:
        return "the two planets are at the same place";
    }
    return "no orbit";
}

} // namespace

void BindDiagnostics(SceneClass& scene)
{
    scene.def(
        "diagnostics",
        [](const CScriptScene& self) {
            const CDiagnostics d = self.Diagnostics();
            py::dict values;
            values["kinetic"] = d.Kinetic;
            values["potential"] = d.Potential;
            values["total"] = d.Total;
            // The drift comes from its own scene call, not from the Diagnostics result.
            values["relative_drift"] = self.RelativeDrift();
            values["total_mass"] = d.TotalMass;
            // Each vector becomes a separate (3,) array, so editing one in Python leaves the scene
            // unchanged.
            values["momentum"] = VectorArray(d.Momentum);
            values["angular_momentum"] = VectorArray(d.AngularMomentum);
            values["centre_of_mass"] = VectorArray(d.CentreOfMass);
            values["centre_of_mass_velocity"] = VectorArray(d.CentreOfMassVelocity);
            return values;
        },
        "The Diagnostics panel's quantities now, as a dict: kinetic, potential and total energy, "
        "relative_drift of the total from the start state's (NaN when that is zero), total_mass, momentum, "
        "angular_momentum (about the origin), centre_of_mass and centre_of_mass_velocity (NaN without mass).");
    scene.def(
        "orbit",
        [](const CScriptScene& self, std::size_t index, std::optional<std::size_t> about) {
            // An about of None asks for the default centre.
            const COrbitalElements orbit = self.Orbit(index, about);
            // Every status other than Valid raises, so the dict is only built for a real orbit.
            if (orbit.Status != OrbitStatus::Valid)
                throw py::value_error(std::string("no orbit: ") + OrbitProblem(orbit.Status));
            py::dict elements;
            elements["bound"] = orbit.Bound;
            elements["semi_major_axis"] = orbit.SemiMajorAxis;
            elements["eccentricity"] = orbit.Eccentricity;
            elements["inclination"] = orbit.Inclination;
            elements["period"] = orbit.Period;
            return elements;
        },
        py::arg("i"), py::arg("about") = py::none(),
        "The osculating orbit of planet i about planet `about` (default: the heaviest), as the Diagnostics "
        "panel shows it: a dict of bound, semi_major_axis, eccentricity, inclination (degrees) and period "
        "(NaN for an unbound orbit). Raises ValueError when there is no orbit, IndexError for no such planet.");
}
