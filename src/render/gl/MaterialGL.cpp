#include "render/gl/MaterialGL.h"

#include <GL/gl.h>

Rgba SceneAmbientLight()
{
    Rgba ambient{};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    return ambient;
}

void ApplyMaterial(const CMaterial& material)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.Ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.Diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.Specular.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, material.Emission.data());
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, 10);
}
