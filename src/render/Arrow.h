#pragma once

// A unit arrow along +z from the origin: a thin shaft and a cone head that
// encloses its end. Callers scale and turn it.
void DrawArrow(bool wireframe);
