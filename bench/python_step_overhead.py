"""What a step costs from Python against the same step in C++.

    PYTHONPATH=build/python /usr/bin/python3 bench/python_step_overhead.py [build/bin/orbivista-sim]

For 10 and 1000 planets (a random ball, fixed seed, one thread) it times
scene.step(1) called from a Python loop, and orbivista-sim running the same
scene from the same file, which steps with the same call without Python in
between. Prints both per step and their ratio; the best of a few alternating
rounds counts, so that other work on the machine weighs less.
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import time

import numpy as np

import orbivista

SIM = sys.argv[1] if len(sys.argv) > 1 else str(pathlib.Path(__file__).parents[1] / "build" / "bin" / "orbivista-sim")
ROUNDS = 5


def ball(count, path):
    random = np.random.default_rng(12345)
    scene = orbivista.Scene(threads=1)
    scene.timestep = 1e-4
    scene.add_planets(masses=1.0 / count, positions=random.uniform(-1, 1, (count, 3)), radii=0.0)
    scene.save(path)


def python_per_step(path, steps):
    scene = orbivista.Scene.load(path, threads=1)
    start = time.perf_counter()
    for _ in range(steps):
        scene.step(1)
    return (time.perf_counter() - start) / steps


def cpp_per_step(path, steps):
    out = subprocess.run([SIM, "run", path, "--steps", str(steps), "--threads", "1", "--quiet"],
                         capture_output=True, text=True, check=True).stdout
    return float(re.search(r"wall (\S+) s", out).group(1)) / steps


with tempfile.TemporaryDirectory() as folder:
    print(f"{'planets':>8} {'C++ per step':>14} {'Python per step':>16} {'ratio':>7}")
    for count, steps in [(10, 500000), (1000, 1000)]:
        path = f"{folder}/ball-{count}.ovs"
        ball(count, path)
        # Rounds alternate, so that a busy moment of the machine hits both.
        cpp = python = float("inf")
        for _ in range(ROUNDS):
            cpp = min(cpp, cpp_per_step(path, steps))
            python = min(python, python_per_step(path, steps))
        print(f"{count:8} {cpp * 1e6:12.3f} us {python * 1e6:14.3f} us {python / cpp:7.3f}")
