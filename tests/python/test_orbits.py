"""Placing a planet on an orbit by its elements, checked against the
two-body formulas: vis-viva speeds, periapsis and apoapsis distances."""
import math

import numpy as np
import pytest

import orbivista

G, SUN, PLANET = 2.5, 1.0, 0.01
MU = G * (SUN + PLANET)


def sun_and_planet(**settings):
    scene = orbivista.Scene(threads=1)
    scene.g = G
    for name, value in settings.items():
        setattr(scene, name, value)
    scene.add_planet(name="sun", mass=SUN, position=(1, 2, 3), velocity=(0.1, 0, -0.2))
    scene.add_planet(name="planet", mass=PLANET, position=(5, 0, 0), velocity=(0, 0.3, 0))
    return scene


def periapsis_speed(q, e):
    return math.sqrt(MU * (1 + e) / q)


@pytest.mark.parametrize("i, centre, elements, position, velocity", [
    # circle: v = sqrt(mu / a)
    (1, 0, dict(semi_major_axis=2), (2, 0, 0), (0, math.sqrt(MU / 2), 0)),
    # ellipse at periapsis, a (1 - e) from the centre
    (1, 0, dict(semi_major_axis=2, eccentricity=0.5), (1, 0, 0), (0, periapsis_speed(1, 0.5), 0)),
    # ... and at apoapsis, a (1 + e), with v^2 = mu (2/r - 1/a)
    (1, 0, dict(semi_major_axis=2, eccentricity=0.5, true_anomaly=180), (-3, 0, 0), (0, -math.sqrt(MU / 6), 0)),
    # hyperbola by its periapsis distance
    (1, 0, dict(periapsis_distance=1, eccentricity=2), (1, 0, 0), (0, periapsis_speed(1, 2), 0)),
    # polar orbit with its node on +y: it climbs along +z
    (1, 0, dict(periapsis_distance=1, inclination=90, ascending_node=90), (0, 1, 0), (0, 0, periapsis_speed(1, 0))),
    # retrograde: clockwise seen from +z
    (1, 0, dict(semi_major_axis=1, inclination=180), (1, 0, 0), (0, -math.sqrt(MU), 0)),
    # the periapsis a quarter turn past the node, reached after another quarter turn
    (1, 0, dict(semi_major_axis=1, argument_of_periapsis=90, true_anomaly=90), (-1, 0, 0), (0, -math.sqrt(MU), 0)),
    # the sun about the heaviest of the others, the planet
    (0, 1, dict(semi_major_axis=2), (2, 0, 0), (0, math.sqrt(MU / 2), 0)),
])
def test_place_on_orbit_gives_the_two_body_state(i, centre, elements, position, velocity):
    scene = sun_and_planet()
    momentum = scene.masses @ scene.velocities
    scene.place_on_orbit(i, **elements)
    np.testing.assert_allclose(scene.positions[i] - scene.positions[centre], position, atol=1e-12)
    np.testing.assert_allclose(scene.velocities[i] - scene.velocities[centre], velocity, atol=1e-12)
    # the central planet takes the recoil, and it stays where it was
    np.testing.assert_allclose(scene.masses @ scene.velocities, momentum, atol=1e-15)
    np.testing.assert_array_equal(scene.positions[centre], sun_and_planet().positions[centre])


def test_without_recoil_the_central_planet_keeps_its_velocity():
    scene = sun_and_planet()
    scene.place_on_orbit(1, around=0, semi_major_axis=2, recoil=False)
    np.testing.assert_array_equal(scene.velocities[0], (0.1, 0, -0.2))
    np.testing.assert_allclose(scene.velocities[1], (0.1, math.sqrt(MU / 2), -0.2), atol=1e-12)


def test_the_orbit_placed_reads_back_and_runs_its_period():
    scene = sun_and_planet(integrator="adaptive")
    scene.place_on_orbit(1, around=0, semi_major_axis=1.5, eccentricity=0.4, inclination=30, ascending_node=70,
                         argument_of_periapsis=110, true_anomaly=200)
    orbit = scene.orbit(1, about=0)
    assert orbit["bound"]
    assert orbit["semi_major_axis"] == pytest.approx(1.5, rel=1e-12)
    assert orbit["eccentricity"] == pytest.approx(0.4, rel=1e-12)
    assert orbit["inclination"] == pytest.approx(30, rel=1e-12)
    period = 2 * math.pi * math.sqrt(1.5**3 / MU)
    assert orbit["period"] == pytest.approx(period, rel=1e-12)
    # after one Kepler period the pair is where it started
    start = scene.positions[1] - scene.positions[0]
    scene.timestep = period / 200
    scene.integrate(period)
    np.testing.assert_allclose(scene.positions[1] - scene.positions[0], start, atol=1e-8)


@pytest.mark.parametrize("settings, arguments, error, message", [
    ({}, dict(semi_major_axis=1, eccentricity=1.5), ValueError, "give periapsis_distance"),
    ({}, dict(periapsis_distance=1, eccentricity=2, true_anomaly=150), ValueError, "up to ±120° only"),
    ({}, dict(periapsis_distance=-1), ValueError, "periapsis_distance must be greater than zero"),
    ({}, dict(semi_major_axis=1, eccentricity=-0.1), ValueError, "cannot be negative"),
    ({}, dict(periapsis_distance=1e308, eccentricity=0.9, true_anomaly=180), ValueError, "too large"),
    ({}, dict(semi_major_axis=1, around=1), ValueError, "cannot orbit itself"),
    (dict(g=0.0), dict(semi_major_axis=1), ValueError, "not positive"),
    ({}, dict(semi_major_axis=1, around=2), IndexError, "out of range"),
    ({}, dict(semi_major_axis=1, periapsis_distance=1), TypeError, "one of"),
    ({}, dict(eccentricity=0.5), TypeError, "one of"),
    ({}, dict(semi_major_axis="1"), TypeError, "semi_major_axis"),
    ({}, dict(semi_major_axis=1, inclination=float("nan")), ValueError, "inclination must be finite"),
])
def test_place_on_orbit_refuses_what_is_no_orbit(settings, arguments, error, message):
    scene = sun_and_planet(**settings)
    with pytest.raises(error, match=message):
        scene.place_on_orbit(1, **arguments)
    np.testing.assert_array_equal(scene.positions, sun_and_planet().positions)
    np.testing.assert_array_equal(scene.velocities, sun_and_planet().velocities)


def test_a_lone_planet_has_nothing_to_orbit():
    scene = orbivista.Scene(threads=1)
    scene.add_planet(name="alone", mass=1.0)
    with pytest.raises(ValueError, match="no other planet"):
        scene.place_on_orbit(0, semi_major_axis=1)


def test_another_distance_exponent_places_the_planet_with_a_warning():
    scene = sun_and_planet(distance_exponent=3)
    with pytest.warns(RuntimeWarning, match="exponent is not 2"):
        scene.place_on_orbit(1, semi_major_axis=2)
    np.testing.assert_allclose(scene.positions[1] - scene.positions[0], (2, 0, 0), atol=1e-12)
