#include "render/gl/Trails.h"

#include "render/geometry/AmbientLitColor.h"
#include "render/geometry/PixelSize.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/NurbsDrawing.h"

#include <GL/gl.h>

#include <vector>

namespace {

// Lines and dots of all trails from one buffer. Their lit colour depends on
// nothing but the material and the scene's ambient light, so it is computed
// here once a trail and sent as the points' colour with lighting off: the
// GL then does no lighting per point, and no material changes between trails.
void DrawBatchedTrails(const CPlanetArray& planets, const CDrawingSettings& drawing, GLenum mode, float size,
                       CTrailCache& cache)
{
    CTrailBatch& batch = cache.Batch;
    const Rgba sceneAmbient = SceneAmbientLight();
    batch.Clear();
    const CPlanet* last = nullptr;
    for (const CPlanet& planet : planets) {
        if (planet.Locked || planet.PositionHistory.IsEmpty())
            continue;
        AppendTrail(planet, drawing, AmbientLitColor(planet.Color, sceneAmbient), batch);
        last = &planet;
    }
    if (batch.Firsts.empty())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(size);
    glPointSize(size);
    cache.Buffer.Draw(mode, batch.Positions, batch.Colors, batch.Firsts, batch.Counts);
    glPopAttrib();
    CMaterial material = last->Color;
    if (drawing.TrailFade)
        material.SetAlpha(batch.Colors.back());
    ApplyMaterial(material);
}

void DrawSplineTrail(const CPlanet& planet, const CDrawingSettings& drawing, float width)
{
    ApplyMaterial(planet.Color);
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

void DrawTrails(const CPlanetArray& planets, const CDrawingSettings& drawing, double pixelRatio, CTrailCache& cache)
{
    const float size = UsablePixelSize(drawing.TrailSize, pixelRatio);
    switch (TrailStyleOf(drawing.TrailType)) {
    case CTrailStyle::Line:
        DrawBatchedTrails(planets, drawing, GL_LINE_STRIP, size, cache);
        break;
    case CTrailStyle::Dots:
        DrawBatchedTrails(planets, drawing, GL_POINTS, size, cache);
        break;
    case CTrailStyle::Spline:
        for (const CPlanet& planet : planets)
            if (!planet.Locked && !planet.PositionHistory.IsEmpty())
                DrawSplineTrail(planet, drawing, size);
        break;
    case CTrailStyle::None:
        break;
    }
}
