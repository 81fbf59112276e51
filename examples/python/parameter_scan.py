"""Scan the launch speed of a planet, time its orbit in the simulation and
check Kepler's third law: the period grows as the semi-major axis to the
power 3/2.

    python3 parameter_scan.py [PLOT.png]

Plots with matplotlib when it is installed; prints the table either way.
"""
import math
import sys

import numpy as np

import orbivista

speeds = np.linspace(0.8, 1.2, 9)
axes, periods = [], []
for speed in speeds:
    scene = orbivista.Scene(threads=1)
    scene.add_planet(name="sun", mass=1.0, locked=True)
    scene.add_planet(name="planet", mass=1e-9, position=(1, 0, 0), velocity=(0, float(speed), 0))
    scene.integrator = "adaptive"
    scene.timestep = 0.01
    axes.append(scene.orbit(1)["semi_major_axis"])
    # One orbit ends when the planet crosses the x axis upwards again.
    y = 0.0
    while True:
        scene.step()
        previous, y = y, scene.positions[1][1]
        if previous < 0.0 <= y:
            break
    periods.append(scene.time)
    print(f"speed {speed:4.2f}: a = {axes[-1]:6.4f}, period {periods[-1]:7.3f} "
          f"(Kepler: {2 * math.pi * axes[-1] ** 1.5:7.3f})")

try:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError:
    print("matplotlib is not installed: no plot")
    sys.exit(0)

path = sys.argv[1] if len(sys.argv) > 1 else "kepler.png"
plt.loglog(axes, periods, "o", label="orbivista")
a = np.array(axes)
plt.loglog(a, 2 * math.pi * a ** 1.5, "-", label="T = 2 pi a^1.5")
plt.xlabel("semi-major axis")
plt.ylabel("period")
plt.legend()
plt.savefig(path)
print("plot written to", path)
