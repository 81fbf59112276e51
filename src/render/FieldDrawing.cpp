/*
 * Draws the gravitational field for one frame in immediate-mode GL. Draw picks one of four styles,
 * and each style asks the field geometry helpers for sources, lines, contours, segments or points
 * in simulation units, then emits them at the distance scale. Line widths and point sizes come
 * from TrailSize and the pixel ratio. GL line or point state is pushed and popped around each
 * draw, so the caller's widths and sizes survive.
 */
#include "render/FieldDrawing.h"

#include "render/MaterialGL.h"
#include "render/PerVertexMaterial.h"
#include "render/PixelSize.h"
#include "sim/FieldGeometry.h"

#include <GL/gl.h>

#include <optional>
#include <vector>

namespace {

// Opaque blue, used wherever a planet's own colour is not.
const CMaterial FieldColor(Rgba{0.0f, 0.0f, 1.0f, 1.0f});

// Field geometry is in simulation units, drawn at the distance scale like the planets.
void EmitVertex(const CVector3& point, double scale)
{
    const CVector3 drawn = scale * point;
    glVertex3d(drawn.x, drawn.y, drawn.z);
}

// Runs `emitVertices` inside one line strip of the given width.
template <class EmitVertices>
void InLineStrip(float lineWidth, EmitVertices emitVertices)
{
    // Pushing GL_LINE_BIT restores the caller's line width once the strip is done.
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(lineWidth);
    glBegin(GL_LINE_STRIP);
    emitVertices();
    glEnd();
    glPopAttrib();
}

void DrawContourLine(const std::vector<CVector3>& vertices, double scale, float lineWidth)
{
    InLineStrip(lineWidth, [&] {
        for (const CVector3& vertex : vertices)
            EmitVertex(vertex, scale);
    });
}

// The first vertex keeps whatever material is current; each later one is
// more transparent, and the alpha after the last is applied as well.
void DrawFadingFieldLine(const std::vector<CVector3>& vertices, double scale, float lineWidth)
{
    CPerVertexMaterial vertexMaterial;
    InLineStrip(lineWidth, [&] {
        CMaterial material = FieldColor;
        // front() needs at least one vertex, so a traced line must not be empty.
        EmitVertex(vertices.front(), scale);
        for (std::size_t n = 1; n < vertices.size(); ++n) {
            material.SetAlpha(FieldLineAlpha(n));
            vertexMaterial.Apply(material);
            EmitVertex(vertices[n], scale);
        }
        material.SetAlpha(FieldLineAlpha(vertices.size()));
        vertexMaterial.Apply(material);
    });
}

} // namespace

CFieldVisualizer::CFieldVisualizer(const CPlanetArray& planets, const CDrawingSettings& drawingSettings,
                                   const CEnvironmentSettings& environmentSettings, double pixelRatio)
    : Planets(planets), DrawingSettings(drawingSettings), EnvironmentSettings(environmentSettings),
      PixelRatio(pixelRatio)
{
}

void CFieldVisualizer::Draw()
{
    switch (EnvironmentSettings.FieldVisualizationType) {
    case FieldLines:
        DrawFieldLines();
        break;
    case FieldContours:
        DrawContours();
        break;
    case FieldVectors:
        DrawFieldVectors();
        break;
    case FieldPoints:
        DrawFieldPoints();
        break;
    default:
        break;
    }
}

void CFieldVisualizer::DrawFieldLines()
{
    // Each source is traced once from every seed, so the number of lines drawn is the number of
    // sources times the number of seeds.
    const std::vector<CVector3> sources = FieldSources(Planets);
    const double scale = DrawingSettings.GetDistanceScale();
    const float lineWidth = UsablePixelSize(DrawingSettings.TrailSize, PixelRatio);
    for (std::size_t source = 0; source < sources.size(); ++source)
        for (const CVector3& seed : FieldLineSeeds)
            DrawFadingFieldLine(TraceFieldLine(sources, source, seed), scale, lineWidth);
}

void CFieldVisualizer::DrawContours()
{
    for (double z : ContourPlaneHeights)
        DrawPlaneContours(z);
}

void CFieldVisualizer::DrawPlaneContours(double z)
{
    // Sources are rebuilt for each plane, because DrawContours calls this once per height.
    const std::vector<CVector3> sources = FieldSources(Planets);
    const double scale = DrawingSettings.GetDistanceScale();
    const float lineWidth = UsablePixelSize(DrawingSettings.TrailSize, PixelRatio);
    // Each source's planet colour replaces this at once; with no sources, blue is simply left
    // current.
    ApplyMaterial(FieldColor);
    for (std::size_t source = 0; source < sources.size(); ++source) {
        // The source index is also used as the planet index, so the sources must line up with
        // Planets in array order.
        CMaterial material = Planets[source].Color;
        ApplyMaterial(material);
        for (double level : ContourLevels()) {
            // The contour level itself becomes the alpha: a level of 0.5 draws at half opacity.
            material.SetAlpha(static_cast<float>(level));
            ApplyMaterial(material);
            // An empty result means there is no contour at this level in this plane, and that
            // level is skipped.
            if (const std::optional<std::vector<CVector3>> contour = PlaneContour(sources, source, level, z))
                DrawContourLine(*contour, scale, lineWidth);
        }
    }
}

void CFieldVisualizer::DrawFieldVectors()
{
    const double scale = DrawingSettings.GetDistanceScale();
    ApplyMaterial(FieldColor);
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(UsablePixelSize(DrawingSettings.TrailSize, PixelRatio));
    // All segments go into one GL_LINES batch, with two vertices for each segment.
    glBegin(GL_LINES);
    for (const CFieldSegment& segment : FieldVectorSegments(FieldSources(Planets))) {
        EmitVertex(segment.From, scale);
        EmitVertex(segment.To, scale);
    }
    glEnd();
    glPopAttrib();
}

// A point where the field vanishes has no size and is not drawn.
void CFieldVisualizer::DrawFieldPoints()
{
    const double scale = DrawingSettings.GetDistanceScale();
    ApplyMaterial(FieldColor);
    glPushAttrib(GL_POINT_BIT);
    for (const CFieldPoint& point : FieldStrengthPoints(FieldSources(Planets))) {
        // The size is converted with the pixel ratio; an empty result skips the point.
        const std::optional<float> size = DrawablePixelSize(point.Size, PixelRatio);
        if (!size)
            continue;
        // glPointSize cannot change between glBegin and glEnd, so each point gets its own begin
        // and end pair.
        glPointSize(*size);
        glBegin(GL_POINTS);
        EmitVertex(point.Point, scale);
        glEnd();
    }
    glPopAttrib();
}
