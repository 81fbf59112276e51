#include "render/gl/PerVertexMaterial.h"

#include "render/gl/MaterialGL.h"

#include <GL/gl.h>

namespace {

constexpr GLfloat MaterialShininess = 10.0f; // as ApplyMaterial sets it

// Only red, green and blue of these colours reach the picture; the lit alpha
// is the diffuse alpha.
void SetIfShownDifferently(GLenum parameter, Rgba& inForce, const Rgba& wanted)
{
    if (inForce[0] == wanted[0] && inForce[1] == wanted[1] && inForce[2] == wanted[2])
        return;
    glMaterialfv(GL_FRONT_AND_BACK, parameter, wanted.data());
    inForce = wanted;
}

} // namespace

CPerVertexMaterial::CPerVertexMaterial()
{
    // Lines and points are lit with the front material.
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, InForce.Ambient.data());
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, InForce.Diffuse.data());
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, InForce.Specular.data());
    glGetMaterialfv(GL_FRONT, GL_EMISSION, InForce.Emission.data());
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &ShininessInForce);
    // One push for both: Mesa restores the colour only when they come back
    // together, not when the tracking ends in a pop of its own.
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glColor4fv(InForce.Diffuse.data()); // enabling the tracking copies the colour in
    glEnable(GL_COLOR_MATERIAL);
}

CPerVertexMaterial::~CPerVertexMaterial()
{
    glPopAttrib();
    if (LastApplied)
        ApplyMaterial(*LastApplied);
}

void CPerVertexMaterial::Apply(const CMaterial& material)
{
    SetIfShownDifferently(GL_AMBIENT, InForce.Ambient, material.Ambient);
    SetIfShownDifferently(GL_SPECULAR, InForce.Specular, material.Specular);
    SetIfShownDifferently(GL_EMISSION, InForce.Emission, material.Emission);
    if (ShininessInForce != MaterialShininess) {
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, MaterialShininess);
        ShininessInForce = MaterialShininess;
    }
    glColor4fv(material.Diffuse.data());
    LastApplied = material;
}
