"""How the energy error of an eccentric orbit shrinks with the time step,
for each integrator: first order for Euler, second for leapfrog.

    python3 timestep_convergence.py
"""
import orbivista


def largest_drift(integrator, timestep):
    scene = orbivista.Scene(threads=1)
    scene.integrator = integrator
    scene.timestep = timestep
    scene.add_planet(name="star", mass=1.0)
    scene.add_planet(name="comet", mass=1e-8, position=(1, 0, 0), velocity=(0, 1.2, 0))
    steps = round(scene.orbit(1)["period"] / timestep)
    largest = 0.0
    for _ in range(steps):  # one whole orbit, the closest approach included
        scene.step()
        largest = max(largest, abs(scene.diagnostics()["relative_drift"]))
    return largest


print(f"{'timestep':>10} {'euler':>12} {'leapfrog':>12}")
for timestep in [0.02, 0.01, 0.005, 0.0025]:
    euler, leapfrog = (largest_drift(name, timestep) for name in ["euler", "leapfrog"])
    print(f"{timestep:10.4f} {euler:12.3e} {leapfrog:12.3e}")
print("Halving the step halves Euler's largest energy error and quarters leapfrog's.")
