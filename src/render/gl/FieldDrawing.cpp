#include "render/gl/FieldDrawing.h"

#include "render/geometry/PixelSize.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/PerVertexMaterial.h"
#include "render/gl/VertexArrays.h"
#include "sim/FieldGeometry.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <optional>
#include <vector>

namespace {

const CMaterial FieldColor(FieldColorRgba);

void DrawLineStrip(const std::vector<float>& vertices)
{
    const CClientArrays arrays(vertices.data());
    glDrawArrays(GL_LINE_STRIP, 0, static_cast<GLsizei>(vertices.size() / 3));
}

// Unlit, in the colours of their vertices. They write no depth: a line that
// fades to nothing in front of a planet drawn later must not hide it.
void DrawColoredLines(const CFieldLines& lines)
{
    if (lines.Firsts.empty())
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    const CClientArrays arrays(lines.Vertices.data(), lines.Colors.data());
    glMultiDrawArrays(GL_LINE_STRIP, lines.Firsts.data(), lines.Counts.data(),
                      static_cast<GLsizei>(lines.Firsts.size()));
    glPopAttrib();
}

} // namespace

CFieldVisualizer::CFieldVisualizer(const CPlanetArray& planets, const CDrawingSettings& drawingSettings,
                                   const CEnvironmentSettings& environmentSettings,
                                   const CSimulationSettings& simulationSettings, double pixelRatio,
                                   CFieldPictureCache& cache)
    : Planets(planets), DrawingSettings(drawingSettings), EnvironmentSettings(environmentSettings),
      SimulationSettings(simulationSettings), PixelRatio(pixelRatio), Cache(cache)
{
}

void CFieldVisualizer::Draw()
{
    const std::int32_t style = EnvironmentSettings.FieldVisualizationType;
    if (style < FieldLines || style > FieldPotential)
        return;
    const CFieldPicture& picture =
        Cache.PictureFor(style, MakeFieldScene(Planets, DrawingSettings, SimulationSettings, EnvironmentSettings),
                         DrawingSettings.GetDistanceScale());
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(UsablePixelSize(DrawingSettings.TrailSize, PixelRatio));
    switch (style) {
    case FieldLines:
        DrawFieldLines(picture);
        break;
    case FieldContours:
        DrawContours(picture);
        break;
    case FieldVectors:
        DrawFieldVectors(picture);
        break;
    case FieldPoints:
        DrawFieldPoints(picture);
        break;
    case FieldGravityLines:
        DrawColoredLines(picture.GravityLines);
        break;
    case FieldPotential:
        DrawColoredLines(picture.PotentialLines);
        break;
    }
    glPopAttrib();
}

// Each line's first vertex keeps whatever material is current: for the first
// line that is the material in force before the picture, so the first
// segment goes to the GL on its own, the material changing between its two
// vertices; for every later line it is the field colour at the fade the line
// before it ended with. All the rest changes only the diffuse alpha and is
// drawn in one call; the alpha after the last vertex stays applied.
void CFieldVisualizer::DrawFieldLines(const CFieldPicture& picture) const
{
    const CFieldLines& lines = picture.Lines;
    if (lines.Firsts.empty())
        return;
    CPerVertexMaterial vertexMaterial;
    CMaterial material = FieldColor;
    glBegin(GL_LINE_STRIP);
    glVertex3fv(&lines.Vertices[0]);
    material.SetAlpha(FieldLineAlpha(1));
    vertexMaterial.Apply(material);
    glVertex3fv(&lines.Vertices[3]);
    glEnd();
    material.SetAlpha(FieldLineAlpha(static_cast<std::size_t>(lines.Counts.back())));
    vertexMaterial.Apply(material);
    std::vector<GLint> firsts = lines.Firsts;
    std::vector<GLsizei> counts = lines.Counts;
    ++firsts.front(); // the first segment is drawn
    --counts.front();
    const CClientArrays arrays(lines.Vertices.data(), lines.Colors.data());
    glMultiDrawArrays(GL_LINE_STRIP, firsts.data(), counts.data(), static_cast<GLsizei>(firsts.size()));
}

void CFieldVisualizer::DrawContours(const CFieldPicture& picture) const
{
    for (const std::vector<CFieldContour>& plane : picture.PlaneContours)
        DrawPlaneContours(plane);
}

// Each planet's contours in its colour, the more transparent the weaker the
// field they follow.
void CFieldVisualizer::DrawPlaneContours(const std::vector<CFieldContour>& contours) const
{
    ApplyMaterial(FieldColor);
    std::size_t source = Planets.GetSize();
    CMaterial material;
    for (const CFieldContour& contour : contours) {
        if (contour.Source != source) {
            source = contour.Source;
            material = Planets[source].Color;
            ApplyMaterial(material);
        }
        material.SetAlpha(static_cast<float>(contour.Level));
        ApplyMaterial(material);
        DrawLineStrip(contour.Vertices);
    }
}

void CFieldVisualizer::DrawFieldVectors(const CFieldPicture& picture) const
{
    ApplyMaterial(FieldColor);
    const CClientArrays arrays(picture.Segments.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(picture.Segments.size() / 3));
}

void CFieldVisualizer::DrawFieldPoints(const CFieldPicture& picture) const
{
    ApplyMaterial(FieldColor);
    glPushAttrib(GL_POINT_BIT);
    const CClientArrays arrays(picture.Points.data());
    for (std::size_t i = 0; i < picture.PointSizes.size(); ++i) {
        const std::optional<float> size = DrawablePixelSize(picture.PointSizes[i], PixelRatio);
        if (!size)
            continue; // where the field vanishes, a point has no size
        glPointSize(*size);
        glDrawArrays(GL_POINTS, static_cast<GLint>(i), 1);
    }
    glPopAttrib();
}
