/*
 * Puts a planet on a two-body Kepler orbit about another, for the Scene's place_on_orbit.
 * PlaceOnOrbit first converts and checks every argument, then resolves both planet indexes, asks
 * KeplerProblem whether the elements give an orbit and warns about a distance exponent other than
 * 2, and only then calls PutOnOrbit, commits and refits the system scale. Each refusal comes
 * before the planets change; ProblemText turns a KeplerProblem result into the ValueError's
 * reason.
 */
#include "Bindings.h"
#include "Conversions.h"

#include "doc/ValueText.h"
#include "sim/OrbitPlacement.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace py = pybind11;

namespace {

// The planet the dialog offers first: the heaviest of the others, the first of equal ones.
std::size_t DefaultCentre(const CPlanetArray& planets, std::size_t orbiting)
{
    // Strict > keeps the first of equal masses: masses [5, 9, 9] orbiting 0 give 1, orbiting 1
    // give 2. With one planet nothing is found.
    std::optional<std::size_t> heaviest;
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        if (i != orbiting && (!heaviest || planets[i].Mass > planets[*heaviest].Mass))
            heaviest = i;
    if (!heaviest)
        throw py::value_error("no orbit: there is no other planet to orbit");
    return *heaviest;
}

std::string ProblemText(EKeplerProblem problem, const CKeplerElements& elements, const char* distanceName)
{
    switch (problem) {
    case EKeplerProblem::None:
        return "";
    case EKeplerProblem::NoAttraction:
        return "G times the masses of the two planets is not positive";
    case EKeplerProblem::NoPeriapsis:
        return std::string(distanceName) + " must be greater than zero";
    case EKeplerProblem::NegativeEccentricity:
        return "the eccentricity cannot be negative";
    case EKeplerProblem::BeyondAsymptote:
        // The limit is acos(-1/e) in degrees: e = 2 gives acos(-0.5), so ±120°.
        return "an open orbit of eccentricity " + FormatDouble(elements.Eccentricity) +
               " reaches true anomalies up to ±" +
               FormatDouble(std::acos(-1.0 / elements.Eccentricity) * 180.0 / std::numbers::pi) + "° only";
    case EKeplerProblem::NotFinite:
        return "these numbers are too large for an orbit";
    }
    return "no orbit";
}

void PlaceOnOrbit(CScriptScene& self, std::size_t index, std::optional<std::size_t> around,
                  const py::object& semiMajorAxis, const py::object& periapsisDistance, const py::object& eccentricity,
                  const py::object& inclination, const py::object& node, const py::object& periapsis,
                  const py::object& anomaly, const py::object& recoil)
{
    // Both or neither given is a TypeError: exactly one of them fixes the size of the orbit.
    if (semiMajorAxis.is_none() == periapsisDistance.is_none())
        throw py::type_error("place_on_orbit takes one of semi_major_axis and periapsis_distance");
    CKeplerElements elements;
    elements.Eccentricity = FiniteNumberFrom(eccentricity, "eccentricity");
    elements.Inclination = FiniteNumberFrom(inclination, "inclination");
    elements.AscendingNode = FiniteNumberFrom(node, "ascending_node");
    elements.ArgumentOfPeriapsis = FiniteNumberFrom(periapsis, "argument_of_periapsis");
    elements.TrueAnomaly = FiniteNumberFrom(anomaly, "true_anomaly");
    const bool withRecoil = FlagFrom(recoil, "recoil");
    // A bad distance's reason then names whichever argument the caller gave.
    const char* distanceName = semiMajorAxis.is_none() ? "periapsis_distance" : "semi_major_axis";
    if (semiMajorAxis.is_none()) {
        elements.PeriapsisDistance = FiniteNumberFrom(periapsisDistance, distanceName);
    } else {
        const double a = FiniteNumberFrom(semiMajorAxis, distanceName);
        // a(1 - e) is zero or negative for e of 1 or more, so an open orbit needs the periapsis
        // distance itself.
        if (elements.Eccentricity >= 1.0)
            throw py::value_error("no orbit: an orbit of eccentricity 1 or more is open and has no semi-major "
                                  "axis; give periapsis_distance");
        // a = 10, e = 0.2 gives a periapsis distance of 8.
        elements.PeriapsisDistance = a * (1.0 - elements.Eccentricity);
    }

    // Result unused: the call stands as the check of i, made before any planet is touched.
    self.PlanetAt(index);
    CLiveScene& live = self.Live();
    // An explicit around is taken as given and checked on the next line; otherwise DefaultCentre
    // picks it.
    const std::size_t centre = around ? *around : DefaultCentre(live.Planets, index);
    self.PlanetAt(centre);
    // Checked after both indexes are known valid, so a bad index reports IndexError first.
    if (centre == index)
        throw py::value_error("no orbit: a planet cannot orbit itself");
    CPlanet& orbiting = live.Planets[index];
    CPlanet& central = live.Planets[centre];
    const double g = live.SimulationSettings.G;
    // The elements are judged against this pair's masses and the scene's G before anything is
    // written.
    const EKeplerProblem problem = KeplerProblem(elements, OrbitParameter(orbiting, central, g));
    if (problem != EKeplerProblem::None)
        throw py::value_error("no orbit: " + ProblemText(problem, elements, distanceName));
    // Before the change, so that warnings turned into errors leave the scene as it was.
    if (live.SimulationSettings.DistanceExponent != 2.0 &&
        PyErr_WarnEx(PyExc_RuntimeWarning,
                     "the distance exponent is not 2: the planet will not keep to an orbit of these elements",
                     1) != 0)
        throw py::error_already_set();
    PutOnOrbit(orbiting, central, elements, g, withRecoil);
    self.Commit();
    live.FitSystemScale();
}

} // namespace

void BindOrbitPlacement(SceneClass& scene)
{
    // i and around are positional; the rest are keyword-only and default to a circular orbit
    // (eccentricity 0) at true anomaly 0 with recoil.
    scene.def("place_on_orbit", &PlaceOnOrbit, py::arg("i"), py::arg("around") = py::none(), py::kw_only(),
              py::arg("semi_major_axis") = py::none(), py::arg("periapsis_distance") = py::none(),
              py::arg("eccentricity") = 0.0, py::arg("inclination") = 0.0, py::arg("ascending_node") = 0.0,
              py::arg("argument_of_periapsis") = 0.0, py::arg("true_anomaly") = 0.0, py::arg("recoil") = true,
              "Puts planet i on an orbit about planet `around` (default: the heaviest of the others), as the "
              "Planets page's Orbit... dialog does: give semi_major_axis (closed orbits) or periapsis_distance, "
              "and the eccentricity and, in degrees, inclination, ascending_node (its longitude), "
              "argument_of_periapsis and true_anomaly, in the scene's frame (reference plane x-y, reference "
              "direction +x). With recoil (the default) the central planet's velocity changes so that the "
              "pair's momentum is what it was. The orbit is the two-body one for G (M + m). Raises ValueError "
              "with the reason when the elements give no orbit, IndexError for no such planet; warns "
              "(RuntimeWarning) when the distance exponent is not 2.");
}
