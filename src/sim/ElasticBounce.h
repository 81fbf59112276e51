#pragma once

#include "sim/Planet.h"

// Two touching planets bounce as elastic spheres: along the line of centres
// their normal velocities are exchanged by the masses, across it nothing
// changes, so momentum and kinetic energy are kept. They bounce only while
// they approach: a pair that still overlaps after a bounce separates instead
// of bouncing again. A locked planet does not move whatever its velocity
// says: it is a wall of infinite mass that reflects the other planet's normal
// velocity (energy is kept, momentum is not). Massless planets pass through,
// as do two walls and opposite masses that sum to zero.
// Returns whether the planets bounced.
bool BounceElastically(CPlanet& a, CPlanet& b);
