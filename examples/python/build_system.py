"""Build a small planetary system in a script and save it for Orbivista.

    python3 build_system.py [OUT.ovs]

Open the file in the program (orbivista OUT.ovs) to watch it.
"""
import math
import sys

import orbivista

scene = orbivista.Scene()
scene.g = 1.0
scene.timestep = 0.002
scene.collision_type = "inelastic"

scene.add_planet(name="Sun", mass=1.0, radius=0.08, color=(255, 220, 80), light_source=True)
for name, distance, mass, color in [("Inner", 0.6, 2e-5, (180, 120, 90)),
                                    ("Blue", 1.0, 3e-5, (60, 120, 255)),
                                    ("Ringed", 1.8, 3e-4, (220, 200, 150))]:
    speed = math.sqrt(scene.g * 1.0 / distance)  # a circular orbit around the Sun
    scene.add_planet(name=name, mass=mass, radius=0.03, position=(distance, 0, 0),
                     velocity=(0, speed, 0), color=color, rings=name == "Ringed")

for i, planet in enumerate(scene.planets):
    if i:
        print(f"{planet.name:8} period {scene.orbit(i)['period']:.3f}")
path = sys.argv[1] if len(sys.argv) > 1 else "my-system.ovs"
scene.save(path)
print("saved", path)
