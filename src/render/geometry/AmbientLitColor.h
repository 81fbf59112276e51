#pragma once

#include "sim/Material.h"

// The colour a lit line or point shows where no light shines but the scene's
// ambient light, as the GL's lighting computes it: the material's emission
// plus its ambient colour times the light, each clamped to 0..1, with the
// diffuse alpha. Drawn unlit in this colour, it comes out as it would lit,
// without the GL lighting each vertex or changing material between draws.
Rgba AmbientLitColor(const CMaterial& material, const Rgba& sceneAmbient);
