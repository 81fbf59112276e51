"""Bad input gives a clear exception and leaves the scene as it was; it
never crashes the interpreter."""
import numpy as np
import pytest

import orbivista
from conftest import run_script, two_bodies

NAN = float("nan")


@pytest.mark.parametrize("arguments, error", [
    (dict(positions=np.zeros((3, 3))), ValueError),          # one row too many
    (dict(positions=np.zeros((2, 2))), ValueError),          # two columns
    (dict(positions=np.zeros(6)), ValueError),               # flat
    (dict(velocities=[[0, 0, 0], [0, NAN, 0]]), ValueError),
    (dict(positions=[[0, 0, 0], [float("inf"), 0, 0]]), ValueError),
    (dict(positions=[["a", "b", "c"]] * 2), TypeError),
    (dict(positions=[[0, 0, 0], [1, 2]]), TypeError),         # ragged
    (dict(velocities=object()), TypeError),
])
def test_set_state_refuses_bad_arrays(arguments, error):
    scene = two_bodies(orbivista)
    before = scene.positions, scene.velocities
    with pytest.raises(error):
        scene.set_state(**arguments)
    np.testing.assert_array_equal(scene.positions, before[0])
    np.testing.assert_array_equal(scene.velocities, before[1])


@pytest.mark.parametrize("attribute, value, error", [
    ("mass", "heavy", TypeError),
    ("mass", NAN, ValueError),
    ("radius", -1.0, ValueError),
    ("position", (1, 2), ValueError),
    ("velocity", (0, "fast", 0), TypeError),
    ("color", (300, 0, 0), ValueError),
    ("color", "red", TypeError),
    ("locked", 1, TypeError),
    ("name", "two\nlines", ValueError),
])
def test_planet_attributes_are_checked(attribute, value, error):
    scene = two_bodies(orbivista)
    with pytest.raises(error):
        scene.add_planet(**{attribute: value})
    with pytest.raises(error):
        setattr(scene.planets[1], attribute, value)
    assert len(scene.planets) == 2
    assert scene.planets[1].name == "planet"


@pytest.mark.parametrize("setting, value, error", [
    ("g", NAN, ValueError),
    ("g", "1", TypeError),
    ("timestep", float("inf"), ValueError),
    ("distance_exponent", True, TypeError),
    ("integrator", "rk4", ValueError),
    ("integrator_tolerance", 1.0, ValueError),
    ("collision_type", "bouncy", ValueError),
    ("force_method", "Tree", ValueError),
    ("tree_opening_angle", 0.0, ValueError),
    ("tree_opening_angle", 1.01, ValueError),
    ("tree_opening_angle", "0.5", TypeError),
    ("unit_system", "cgs", ValueError),
    ("unit_system", 1, TypeError),
    ("collisions_use_true_radii", "yes", TypeError),
    ("max_simulation_steps", -1, ValueError),
    ("max_simulation_steps", 2**40, ValueError),
])
def test_settings_are_checked_on_assignment(setting, value, error):
    scene = orbivista.Scene()
    before = getattr(scene, setting)
    with pytest.raises(error):
        setattr(scene, setting, value)
    assert getattr(scene, setting) == before


def test_a_deleted_planet_is_gone_for_its_views():
    scene = two_bodies(orbivista)
    last = scene.planets[1]
    del scene.planets[0]
    assert [p.name for p in scene.planets] == ["planet"]
    with pytest.raises(IndexError):
        last.mass
    with pytest.raises(IndexError):
        del scene.planets[1]
    with pytest.raises(IndexError):
        scene.orbit(0, about=7)


def test_a_run_that_overflows_stops_with_floating_point_error():
    scene = two_bodies(orbivista, g=1e308)
    scene.planets[0].mass = 10.0  # a pull of 1e309: infinite
    with pytest.raises(FloatingPointError, match="no longer a finite number"):
        scene.step(1000)
    stopped = scene.steps
    assert 0 < stopped < 1000
    assert not np.isfinite(scene.accelerations).all()
    with pytest.raises(FloatingPointError):
        scene.step()
    assert scene.steps == stopped
    scene.g = 1.0
    scene.reset()
    scene.step(10)
    assert np.isfinite(scene.positions).all()


def test_a_huge_planet_count_raises_memory_error_under_a_memory_limit():
    # The positions are one row seen N times (no memory); the planets would
    # need gigabytes.
    result = run_script("""
import resource, numpy as np, orbivista
scene = orbivista.Scene(threads=1)
scene.add_planet(name="kept", mass=1.0)
limit = 1 << 30
resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
try:
    scene.add_planets(masses=1.0, positions=np.broadcast_to(np.zeros(3), (10**8, 3)))
except MemoryError:
    print("MemoryError", [p.name for p in scene.planets])
scene.step(3)
print(scene.steps)
""")
    assert result.stdout.split() == ["MemoryError", "['kept']", "3"], result.stderr
