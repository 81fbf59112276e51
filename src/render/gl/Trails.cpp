#include "render/gl/Trails.h"

#include "render/geometry/AmbientLitColor.h"
#include "render/geometry/PixelSize.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/NurbsDrawing.h"
#include "render/gl/PlanetPass.h"

#include <GL/gl.h>

#include <vector>

namespace {

// The vertices go to the GL in parts of about this many, so that the frame
// keeps no second copy of them all.
constexpr std::size_t VerticesPerPart = 16384;

bool HasTrail(const CPlanet& planet)
{
    return !planet.Locked && !planet.PositionHistory.IsEmpty();
}

// Lines and dots of all trails from one buffer. Their lit colour depends on
// nothing but the material and the scene's ambient light, so it is computed
// here once a trail and sent as the points' colour with lighting off: the
// GL then does no lighting per point, and no material changes between trails.
void DrawBatchedTrails(const CPlanetArray& planets, const CDrawingSettings& drawing, GLenum mode, float size,
                       CTrailCache& cache)
{
    std::size_t most = 0;
    for (const CPlanet& planet : planets)
        if (HasTrail(planet))
            most += MostTrailPoints(planet.PositionHistory.GetSize(), drawing);
    CTrailBatch& batch = cache.Batch;
    batch.Clear();
    cache.Buffer.Begin(most);
    const Rgba sceneAmbient = SceneAmbientLight();
    const CScreenScale screen = CurrentScreenScale();
    const CPlanet* last = nullptr;
    float lastAlpha = 1.0f;
    const auto send = [&] {
        if (batch.Vertices.empty())
            return;
        lastAlpha = batch.Vertices.back().Color[3];
        cache.Buffer.Append(batch.Vertices);
        batch.Vertices.clear();
    };
    for (const CPlanet& planet : planets) {
        if (!HasTrail(planet))
            continue;
        AppendTrail(planet, drawing, AmbientLitColor(planet.Color, sceneAmbient), batch, &screen, size);
        last = &planet;
        if (batch.Vertices.size() >= VerticesPerPart)
            send();
    }
    send();
    if (batch.Counts.empty())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(size);
    glPointSize(size);
    if (mode == GL_POINTS)
        cache.Buffer.Draw(mode);
    else
        cache.Buffer.DrawStrips(mode, batch.Counts);
    glPopAttrib();
    CMaterial material = last->Color;
    if (drawing.TrailFade)
        material.SetAlpha(lastAlpha);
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
            if (HasTrail(planet))
                DrawSplineTrail(planet, drawing, size);
        break;
    case CTrailStyle::None:
        break;
    }
}
