#include "render/Trails.h"

#include "render/MaterialGL.h"
#include "render/NurbsDrawing.h"
#include "render/PerVertexMaterial.h"
#include "render/PixelSize.h"
#include "render/TrailGeometry.h"

#include <GL/gl.h>

#include <vector>

namespace {

// Emits one vertex per drawn point in walk order, giving the trail's material
// the point's fade alpha first when the trail fades.
template <class EmitPoint>
void ForEachDrawnPoint(const CPlanet& planet, const CDrawingSettings& drawing, CMaterial& material,
                       CPerVertexMaterial& vertexMaterial, EmitPoint emit)
{
    const double scale = drawing.GetDistanceScale();
    for (const CTrailPoint& point : TrailWalk(planet.PositionHistory.GetSize(), planet.PositionHistory.GetFirstIndex(), drawing)) {
        if (drawing.TrailFade) {
            material.SetAlpha(TrailFadeAlpha(point.Visit, drawing.TrailLength));
            vertexMaterial.Apply(material);
        }
        emit(scale * planet.PositionHistory[point.HistoryIndex]);
    }
}

void DrawLineTrail(const CPlanet& planet, const CDrawingSettings& drawing, CMaterial& material, float width)
{
    CPerVertexMaterial vertexMaterial; // first, so its attributes are popped last
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(width);
    glBegin(GL_LINE_STRIP);
    ForEachDrawnPoint(planet, drawing, material, vertexMaterial,
                      [](const CVector3& p) { glVertex3d(p.x, p.y, p.z); });
    glEnd();
    glPopAttrib();
}

void DrawDotTrail(const CPlanet& planet, const CDrawingSettings& drawing, CMaterial& material, float size)
{
    CPerVertexMaterial vertexMaterial; // first, so its attributes are popped last
    glPushAttrib(GL_POINT_BIT);
    glPointSize(size);
    ForEachDrawnPoint(planet, drawing, material, vertexMaterial, [](const CVector3& p) {
        glPushMatrix();
        glTranslated(p.x, p.y, p.z);
        glBegin(GL_POINTS);
        glVertex3d(0.0, 0.0, 0.0);
        glEnd();
        glPopMatrix();
    });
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

void DrawTrail(const CPlanet& planet, const CDrawingSettings& drawing, double pixelRatio)
{
    if (planet.PositionHistory.IsEmpty())
        return;
    const float size = UsablePixelSize(drawing.TrailSize, pixelRatio);
    CMaterial material = planet.Color;
    ApplyMaterial(material);
    switch (TrailStyleOf(drawing.TrailType)) {
    case CTrailStyle::Line:
        DrawLineTrail(planet, drawing, material, size);
        break;
    case CTrailStyle::Dots:
        DrawDotTrail(planet, drawing, material, size);
        break;
    case CTrailStyle::Spline:
        DrawSplineTrail(planet, drawing, size);
        break;
    case CTrailStyle::None:
        break;
    }
}
