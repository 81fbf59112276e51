#pragma once

#include "doc/EnvironmentSettings.h"
#include "sim/Planet.h"

// One grey wireframe solar plane through the origin, warped by the planets
// at distance scale s when it asks for that. Drawn with no lights, so it
// shows its ambient grey.
void DrawSolarPlane(const CSolarPlane& plane, const CPlanetArray& planets, double scale);
