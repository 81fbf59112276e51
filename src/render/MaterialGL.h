#pragma once

#include "sim/Material.h"

// Makes `material` the current material of both faces, shininess 10.
void ApplyMaterial(const CMaterial& material);
