/*
 * Draws the aiming preview in three passes, each saving and restoring the GL state it touches. The
 * first is the new planet, lit by the scene's planet lights and ambient level. The second is an
 * arrow stretched from the planet to the drag point and lit from the eye. The third is the
 * predicted path as an unlit stippled line strip. Every position is multiplied by the drawing's
 * distance scale before it reaches the GL.
 */
#include "render/gl/ThrowPreview.h"

#include "render/geometry/PixelSize.h"
#include "render/gl/AlignZToVector.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/MotionVectors.h"
#include "render/gl/PlanetPass.h"
#include "render/gl/VertexArrays.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr double PathWidth = 2.0; // screen pixels
constexpr GLushort DotPattern = 0x3333;
// The velocity arrows' needle, made this much stouter: the aim is read off it.
constexpr double ArrowStoutness = 2.5;

void DrawNewPlanet(const CThrowPreview& preview, const CPlanetArray& planets, const CDrawingSettings& drawing,
                   CRenderCache& cache)
{
    // The planet lights and ambient model set below are undone by the matching pop, so the later
    // passes see the lighting as it was.
    glPushAttrib(GL_LIGHTING_BIT);
    SetupPlanetLights(planets, drawing);
    const auto ambient = static_cast<GLfloat>(drawing.LightingAmbient);
    const GLfloat ambientLight[] = {ambient, ambient, ambient, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientLight);
    {
        const CMeshDrawing meshDrawing;
        DrawPlanet(preview.Planet, drawing, false, cache.PlanetMeshes, CurrentScreenScale());
    }
    glPopAttrib();
}

// From the new planet to where the drag has reached, lit from the eye as the
// velocity arrows are.
void DrawDragArrow(const CThrowPreview& preview, const CDrawingSettings& drawing, const CVector3& eyePoint,
                   CArrowMeshes& arrows)
{
    const double scale = drawing.GetDistanceScale();
    const CVector3 start = scale * preview.Planet.GetPosition();
    const CVector3 drag = scale * preview.DragEnd - start;
    const double length = drag.Length();
    // The negated test also rejects NaN, so a zero-length or non-finite drag, which would give no
    // direction to align to, draws no arrow.
    if (!(length > 0.0) || !std::isfinite(length))
        return;
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
    LightFromEye(eyePoint, EyeLightDiffuse, {0.0f, 0.0f, 0.0f, 1.0f});
    // The non-uniform scale below stretches the mesh's normals; renormalising keeps the eye
    // light's shading correct.
    glEnable(GL_NORMALIZE);
    ApplyMaterial(VelocityVectorColor);
    glPushMatrix();
    glTranslated(start.x, start.y, start.z);
    AlignZToVector(drag);
    glScaled(ArrowStoutness * length, ArrowStoutness * length, length);
    {
        const CMeshDrawing meshDrawing;
        DrawArrow(arrows, false);
    }
    glPopMatrix();
    glPopAttrib();
}

void DrawDottedPath(const CThrowPreview& preview, const CDrawingSettings& drawing, double pixelRatio)
{
    // A line strip needs two vertices; with fewer there is nothing to draw.
    if (preview.Path.size() < 2)
        return;
    const double scale = drawing.GetDistanceScale();
    std::vector<float> positions;
    positions.reserve(3 * preview.Path.size());
    for (const CVector3& point : preview.Path)
        for (const double coordinate : {point.x, point.y, point.z})
            positions.push_back(static_cast<float>(scale * coordinate));
    // The colour below moves each channel halfway to white, e.g. a diffuse channel of 0.2 becomes
    // 0.6.
    const Rgba& colour = preview.Planet.Color.Diffuse;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    // Lighter than the planet, so that a dark planet's path still shows.
    glColor4f(0.5f + 0.5f * colour[0], 0.5f + 0.5f * colour[1], 0.5f + 0.5f * colour[2], 1.0f);
    glLineWidth(UsablePixelSize(PathWidth, pixelRatio));
    glEnable(GL_LINE_STIPPLE);
    // Each pattern bit covers round(2 × pixelRatio) pixels, e.g. 3 at a ratio of 1.5, so the dots
    // keep their screen size on dense displays.
    glLineStipple(static_cast<GLint>(std::lround(2.0 * pixelRatio)), DotPattern);
    // The arrays stay bound to the function's end; glPopAttrib does not touch client state, and
    // the destructor restores it.
    const CClientArrays arrays(positions.data());
    glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(preview.Path.size()));
    glPopAttrib();
}

} // namespace

void DrawThrowPreview(const CThrowPreview& preview, const CPlanetArray& planets, const CDrawingSettings& drawing,
                      const CVector3& eyePoint, CRenderCache& cache, double pixelRatio)
{
    DrawNewPlanet(preview, planets, drawing, cache);
    DrawDragArrow(preview, drawing, eyePoint, cache.Arrows);
    DrawDottedPath(preview, drawing, pixelRatio);
}
