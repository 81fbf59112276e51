#pragma once

#include "sim/Material.h"

// Makes `material` the current material of both faces, shininess 10.
void ApplyMaterial(const CMaterial& material);

// The light model's ambient light now in force.
Rgba SceneAmbientLight();
