"""Stepping: the very doubles of orbivista-sim, and physics a user can check."""
import csv
import math

import numpy as np
import pytest

import orbivista
from conftest import SCENES, run_script, two_bodies


def last_rows(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    last_step = rows[-1]["step"]
    return [row for row in rows if row["step"] == last_step]


def columns(rows, names):
    return np.array([[float(row[name]) for name in names] for row in rows])


@pytest.mark.parametrize("scene_file, integrator, steps", [
    ("solar-system.ovs", "euler", 300),
    ("figure-eight.ovs", "leapfrog", 200),
    ("binary-star.ovs", "adaptive", 50),
    ("collision-demo.ovs", "euler", 400),  # planets merge on the way
])
def test_steps_give_the_doubles_of_orbivista_sim(scene_file, integrator, steps, sim, tmp_path):
    sim("run", SCENES / scene_file, "--steps", steps, "--integrator", integrator, "--threads", 2,
        "--csv", tmp_path / "run.csv", "--quiet")
    rows = last_rows(tmp_path / "run.csv")

    scene = orbivista.Scene.load(SCENES / scene_file, threads=1)
    scene.integrator = integrator
    for _ in range(steps):
        scene.step()
    assert scene.steps == int(rows[0]["step"])
    assert scene.time == float(rows[0]["time"])
    assert [p.name for p in scene.planets] == [row["name"] for row in rows]
    # %.17g reads back as the same double: compare exactly.
    np.testing.assert_array_equal(scene.positions, columns(rows, ["x", "y", "z"]))
    np.testing.assert_array_equal(scene.velocities, columns(rows, ["vx", "vy", "vz"]))
    np.testing.assert_array_equal(scene.accelerations, columns(rows, ["ax", "ay", "az"]))
    np.testing.assert_array_equal(scene.masses, columns(rows, ["mass"])[:, 0])


def test_a_circular_orbit_closes_after_its_period():
    scene = two_bodies(orbivista, integrator="adaptive", timestep=2 * math.pi / 100)
    elements = scene.orbit(1)
    assert elements["bound"]
    assert elements["semi_major_axis"] == pytest.approx(1.0, rel=1e-6)
    assert elements["eccentricity"] == pytest.approx(0.0, abs=1e-6)
    assert elements["period"] == pytest.approx(2 * math.pi, rel=1e-6)
    scene.integrate(2 * math.pi)
    assert scene.steps == 100
    # The planet's own mass shortens the period a little.
    np.testing.assert_allclose(scene.positions[1], [1.0, 0.0, 0.0], atol=1e-7)
    assert abs(scene.diagnostics()["relative_drift"]) < 1e-10


def test_diagnostics_are_the_textbook_sums():
    scene = orbivista.Scene()
    scene.g = 2.0
    scene.add_planets(masses=[3.0, 5.0], positions=[[0, 0, 0], [0, 4, 0]], velocities=[[1, 0, 0], [0, 0, 2]])
    d = scene.diagnostics()
    assert d["kinetic"] == pytest.approx(0.5 * 3 * 1 + 0.5 * 5 * 4)
    assert d["potential"] == pytest.approx(-2.0 * 3 * 5 / 4)
    assert d["total"] == pytest.approx(d["kinetic"] + d["potential"])
    np.testing.assert_allclose(d["momentum"], [3, 0, 10])
    np.testing.assert_allclose(d["angular_momentum"], [5 * 4 * 2, 0, 0])  # r x p of the second
    np.testing.assert_allclose(d["centre_of_mass"], [0, 2.5, 0])
    assert d["relative_drift"] == 0.0


def test_threads_change_no_double():
    one = orbivista.Scene.load(SCENES / "solar-system.ovs", threads=1)
    two = orbivista.Scene.load(SCENES / "solar-system.ovs", threads=2)
    one.step(50)
    two.step(50)
    np.testing.assert_array_equal(one.positions, two.positions)


def test_reset_and_commit_move_the_start_state():
    scene = two_bodies(orbivista)
    start = scene.positions
    scene.step(20)
    moved = scene.positions
    scene.reset()
    assert (scene.steps, scene.time) == (0, 0.0)
    np.testing.assert_array_equal(scene.positions, start)
    scene.step(20)
    scene.commit()
    scene.step(5)
    scene.reset()
    np.testing.assert_array_equal(scene.positions, moved)


@pytest.mark.parametrize("timestep, t, steps", [
    (0.1, 1.0, 10),
    (0.3, 1.0, 4),   # the last step passes t
    (0.1, 0.0, 0),
])
def test_integrate_runs_the_steps_that_reach_t(timestep, t, steps):
    scene = two_bodies(orbivista, timestep=timestep)
    scene.integrate(t)
    assert scene.steps == steps


@pytest.mark.parametrize("timestep, t", [(0.0, 1.0), (-0.1, 1.0), (0.1, -1.0), (0.1, float("nan"))])
def test_integrate_refuses_what_it_cannot_reach(timestep, t):
    scene = two_bodies(orbivista, timestep=timestep)
    with pytest.raises(ValueError):
        scene.integrate(t)
    assert scene.steps == 0


def test_ctrl_c_stops_a_long_step_between_two_steps():
    # A second thread runs while the steps do (the GIL is released): once it
    # finds the scene busy it sends Ctrl+C.
    result = run_script("""
import os, signal, threading, numpy as np, orbivista
scene = orbivista.Scene(threads=1)
scene.add_planets(masses=1.0, positions=np.arange(60.0).reshape(20, 3))
def interrupt():
    while True:
        try:
            scene.positions
        except RuntimeError:
            break
    os.kill(os.getpid(), signal.SIGINT)
threading.Thread(target=interrupt).start()
try:
    scene.step(10**12)
except KeyboardInterrupt:
    print("interrupted", 0 < scene.steps < 10**12, np.isfinite(scene.positions).all())
scene.step(1)
print("steps on")
""")
    assert result.stdout.split() == ["interrupted", "True", "True", "steps", "on"], result.stderr
