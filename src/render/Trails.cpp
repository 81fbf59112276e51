#include "render/Trails.h"

#include "render/MaterialGL.h"
#include "render/NurbsDrawing.h"
#include "render/PerVertexMaterial.h"
#include "render/PixelSize.h"
#include "render/VertexArrays.h"

#include <GL/gl.h>

#include <vector>

namespace {

// One draw of the trail's points; a faded trail shows, at each point, its
// material with that point's alpha.
void DrawTrailVertices(GLenum mode, const CTrailVertices& vertices, CMaterial& material)
{
    const auto count = static_cast<GLsizei>(vertices.Count());
    if (count == 0)
        return;
    if (vertices.Colors.empty()) {
        const CClientArrays arrays(vertices.Positions.data());
        glDrawArrays(mode, 0, count);
        return;
    }
    // The points' colours come from the array; the material's other parts,
    // the same for every point but for alphas that do not show, and what
    // stays applied after the trail, from the material of its last point.
    CPerVertexMaterial vertexMaterial;
    material.SetAlpha(vertices.Colors.back());
    vertexMaterial.Apply(material);
    const CClientArrays arrays(vertices.Positions.data(), vertices.Colors.data());
    glDrawArrays(mode, 0, count);
}

void DrawLineTrail(const CTrailVertices& vertices, CMaterial& material, float width)
{
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(width);
    DrawTrailVertices(GL_LINE_STRIP, vertices, material);
    glPopAttrib();
}

void DrawDotTrail(const CTrailVertices& vertices, CMaterial& material, float size)
{
    glPushAttrib(GL_POINT_BIT);
    glPointSize(size);
    DrawTrailVertices(GL_POINTS, vertices, material);
    glPopAttrib();
}

void DrawSplineTrail(const CPlanet& planet, const CDrawingSettings& drawing, float width)
{
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(width);
    const double scale = drawing.GetDistanceScale();
    std::vector<CVector3> points;
    CColorArray colors;
    for (const CTrailPoint& point : TrailWalk(planet.PositionHistory.GetSize(), planet.PositionHistory.GetFirstIndex(), drawing)) {
        points.push_back(scale * planet.PositionHistory[point.HistoryIndex]);
        if (drawing.TrailFade)
            colors.push_back({1.0, 1.0, 1.0, TrailFadeAlpha(point.Visit, drawing.TrailLength)});
    }
    DrawNurbsCurve(points, colors, drawing.TrailFade);
    glPopAttrib();
}

} // namespace

void DrawTrail(const CPlanet& planet, const CDrawingSettings& drawing, double pixelRatio, CTrailVertices& scratch)
{
    if (planet.PositionHistory.IsEmpty())
        return;
    const float size = UsablePixelSize(drawing.TrailSize, pixelRatio);
    CMaterial material = planet.Color;
    ApplyMaterial(material);
    switch (TrailStyleOf(drawing.TrailType)) {
    case CTrailStyle::Line:
        CollectTrailVertices(planet, drawing, scratch);
        DrawLineTrail(scratch, material, size);
        break;
    case CTrailStyle::Dots:
        CollectTrailVertices(planet, drawing, scratch);
        DrawDotTrail(scratch, material, size);
        break;
    case CTrailStyle::Spline:
        DrawSplineTrail(planet, drawing, size);
        break;
    case CTrailStyle::None:
        break;
    }
}
