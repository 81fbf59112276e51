"""Shared fixtures of the orbivista module's tests.

ctest puts the built module on PYTHONPATH and names orbivista-sim and the
sample scenes in the environment.
"""
import os
import pathlib
import subprocess
import sys

import pytest

SIM = os.environ.get("ORBIVISTA_SIM", "")
SCENES = pathlib.Path(os.environ.get("ORBIVISTA_SCENES", pathlib.Path(__file__).parents[2] / "scenes"))


@pytest.fixture
def sim():
    """Runs orbivista-sim with the arguments; fails the test on an error."""
    if not SIM:
        pytest.skip("ORBIVISTA_SIM does not name orbivista-sim")

    def run(*args):
        result = subprocess.run([SIM, *map(str, args)], capture_output=True, text=True)
        assert result.returncode == 0, result.stderr
        return result

    return run


def run_script(source):
    """Runs Python source in a fresh interpreter (for memory limits and
    signals, which would disturb the test process); returns the result."""
    return subprocess.run([sys.executable, "-c", source], capture_output=True, text=True, timeout=600)


def two_bodies(orbivista, **settings):
    """A light planet on a circular orbit of radius 1 around a unit mass
    (G = 1: period 2 pi, speed 1)."""
    scene = orbivista.Scene(threads=1)
    for name, value in settings.items():
        setattr(scene, name, value)
    scene.add_planet(name="sun", mass=1.0, radius=0.05)
    scene.add_planet(name="planet", mass=1e-9, radius=0.01, position=(1, 0, 0), velocity=(0, 1, 0))
    return scene
