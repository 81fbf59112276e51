"""Scene files: what the module reads and writes is what the program does."""
import errno
import os

import numpy as np
import pytest

import orbivista
from conftest import SCENES, two_bodies

SAMPLES = sorted(SCENES.glob("*.ovs"))


@pytest.mark.parametrize("sample", SAMPLES, ids=lambda p: p.name)
def test_save_writes_the_bytes_of_the_program(sample, sim, tmp_path):
    sim("convert", sample, tmp_path / "program.ovs")
    orbivista.Scene.load(sample).save(tmp_path / "script.ovs")
    assert (tmp_path / "script.ovs").read_bytes() == (tmp_path / "program.ovs").read_bytes()


def test_a_scene_built_in_a_script_reads_back_in_the_program(sim, tmp_path):
    scene = two_bodies(orbivista, g=2.5, integrator="adaptive", collision_type="elastic", force_method="tree",
                       tree_opening_angle=0.7, unit_system="dimensionless")
    scene.add_planet(name='moon "b"', mass=3e-3, radius=0.2, position=(0.1, -2.0, 1e-300),
                     velocity=(1 / 3, 0, -7.0), color=(10, 200, 30), locked=True, rings=True, light_source=True)
    scene.save(tmp_path / "built.ovs")
    sim("convert", tmp_path / "built.ovs", tmp_path / "again.ovs")
    assert (tmp_path / "again.ovs").read_bytes() == (tmp_path / "built.ovs").read_bytes()

    back = orbivista.Scene.load(tmp_path / "built.ovs")
    np.testing.assert_array_equal(back.positions, scene.positions)
    np.testing.assert_array_equal(back.velocities, scene.velocities)
    np.testing.assert_array_equal(back.masses, scene.masses)
    moon = back.planets[2]
    assert (moon.name, moon.color, moon.locked, moon.rings, moon.light_source) == \
        ('moon "b"', (10, 200, 30), True, True, True)
    assert (back.g, back.integrator, back.collision_type) == (2.5, "adaptive", "elastic")
    assert (back.force_method, back.tree_opening_angle, back.unit_system) == ("tree", 0.7, "dimensionless")


@pytest.mark.parametrize("units, g", [
    ("si", 1.0),
    ("astronomical", 2.9591220828559e-4),  # Gauss's constant squared, au^3 / (Msun d^2)
    ("dimensionless", 1.0),
])
def test_a_new_scene_takes_its_units_and_their_g_but_a_later_choice_only_relabels(units, g):
    scene = orbivista.Scene(units=units)
    assert (scene.unit_system, scene.g) == (units, g)
    scene.unit_system = "si" if units != "si" else "astronomical"
    assert scene.g == g


def test_a_new_scene_refuses_unknown_units():
    with pytest.raises(ValueError, match="'si', 'astronomical', 'dimensionless'"):
        orbivista.Scene(units="cgs")


def test_save_keeps_the_start_state_until_commit(tmp_path):
    scene = two_bodies(orbivista)
    start = scene.positions
    scene.step(10)
    scene.save(tmp_path / "start.ovs")
    np.testing.assert_array_equal(orbivista.Scene.load(tmp_path / "start.ovs").positions, start)
    moved = scene.positions
    scene.commit()
    scene.save(tmp_path / "moved.ovs")
    np.testing.assert_array_equal(orbivista.Scene.load(tmp_path / "moved.ovs").positions, moved)


@pytest.mark.parametrize("content, error, message", [
    (None, FileNotFoundError, "No such file"),
    (b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", ValueError, "is not an Orbivista scene."),
    ("folder", OSError, ""),
], ids=["missing", "not a scene", "a folder"])
def test_load_refuses_what_is_not_a_scene(content, error, message, tmp_path):
    path = tmp_path / "scene.ovs"
    if content == "folder":
        path.mkdir()
    elif content is not None:
        path.write_bytes(content)
    with pytest.raises(error, match=message):
        orbivista.Scene.load(path)


def test_a_failed_save_leaves_the_old_file(tmp_path):
    scene = two_bodies(orbivista)
    with pytest.raises(OSError) as raised:
        scene.save(tmp_path / "no such folder" / "scene.ovs")
    assert raised.value.errno in (None, errno.ENOENT)
    if os.geteuid() == 0:
        return  # root writes into any folder
    (tmp_path / "kept.ovs").write_text("kept")
    (tmp_path / "kept.ovs").chmod(0o444)
    tmp_path.chmod(0o555)
    try:
        with pytest.raises(OSError):
            scene.save(tmp_path / "kept.ovs")
    finally:
        tmp_path.chmod(0o755)
    assert (tmp_path / "kept.ovs").read_text() == "kept"
