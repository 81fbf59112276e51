#pragma once

#include "sim/Material.h"
#include "sim/Vector3.h"

// Makes `material` the current material of both faces, shininess 10.
void ApplyMaterial(const CMaterial& material);

// The light model's ambient light now in force.
Rgba SceneAmbientLight();

// A point light at `position` (drawing units, in the current model-view).
// `light` is a GLenum (GL_LIGHT0 ...); gl.h is left to the callers, some of
// which need its extension prototypes.
void SetPositionalLight(unsigned int light, const CVector3& position);

// The grey light at the eye that arrows and glowing planets are lit by.
inline constexpr Rgba EyeLightDiffuse{0.5f, 0.5f, 0.5f, 1.0f};

// GL_LIGHT5 at the eye with `diffuse`, and the light model's ambient set to
// `ambient`: how arrows, axes and glowing planets are lit. The caller keeps
// the lighting attributes to restore.
void LightFromEye(const CVector3& eye, const Rgba& diffuse, const Rgba& ambient);
