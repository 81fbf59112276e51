/*
 * Wraps fixed-function material and light calls: it sets a material on both faces, reads the
 * ambient light and places point lights, including the eye light used for arrows and glowing
 * planets.
 */
#include "render/gl/MaterialGL.h"

#include "render/geometry/PlanetPoints.h"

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
    glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, MaterialShininess);
}

void SetPositionalLight(unsigned int light, const CVector3& position)
{
    // A w of 1 makes the light positional; the GL transforms the position by the model-view matrix
    // current at this call.
    const GLfloat homogeneous[] = {static_cast<GLfloat>(position.x), static_cast<GLfloat>(position.y),
                                   static_cast<GLfloat>(position.z), 1.0f};
    glLightfv(light, GL_POSITION, homogeneous);
}

void LightFromEye(const CVector3& eye, const Rgba& diffuse, const Rgba& ambient)
{
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    // Only the diffuse colour of GL_LIGHT5 is set; its other parameters stay as they were.
    glLightfv(GL_LIGHT5, GL_DIFFUSE, diffuse.data());
    SetPositionalLight(GL_LIGHT5, eye);
    glEnable(GL_LIGHT5);
}
