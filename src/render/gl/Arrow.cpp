/*
 * Draws a unit arrow from two cached meshes. Parts builds the shaft cylinder and head cone lazily,
 * once per fill style, and keeps them until Release frees both styles. DrawArrow draws the shaft
 * from the origin, then the head shifted up the z axis.
 */
#include "render/gl/Arrow.h"

#include <GL/gl.h>

namespace {

constexpr double ShaftRadius = 0.01;
constexpr double ShaftLength = 0.5;
// The head runs from 0.3 to 0.3 + 0.7 = 1, so it ends the arrow and covers the shaft, which stops
// at 0.5.
constexpr GLdouble HeadStart = 0.3;
constexpr double HeadRadius = 0.5 * ArrowHeadWidth;
constexpr double HeadLength = 0.7;
constexpr int Slices = 20;
constexpr int Stacks = 1;

} // namespace

const CArrowMeshes::CParts& CArrowMeshes::Parts(bool wireframe)
{
    std::optional<CParts>& parts = Styles[wireframe ? 1 : 0];
    if (!parts) {
        const CQuadricStyle style = wireframe ? CQuadricStyle::Line : CQuadricStyle::Fill;
        parts.emplace(CParts{CMeshBuffer(CylinderMesh(ShaftRadius, ShaftRadius, ShaftLength, Slices, Stacks, style)),
                             CMeshBuffer(CylinderMesh(HeadRadius, 0.0, HeadLength, Slices, Stacks, style))});
    }
    return *parts;
}

void CArrowMeshes::Release()
{
    for (std::optional<CParts>& parts : Styles) {
        if (parts) {
            parts->Shaft.Release();
            parts->Head.Release();
        }
        parts.reset();
    }
}

void DrawArrow(CArrowMeshes& arrows, bool wireframe)
{
    const CArrowMeshes::CParts& parts = arrows.Parts(wireframe);
    parts.Shaft.Draw();
    glPushMatrix();
    glTranslated(0.0, 0.0, HeadStart);
    parts.Head.Draw();
    glPopMatrix();
}
