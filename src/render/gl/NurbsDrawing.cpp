/*
 * Draws cubic NURBS curves and surfaces through GLU. A curve is fed to a GLU renderer in
 * tessellator mode, whose begin, vertex and colour callbacks fill a CTessellatedLines with
 * line-strip vertices. Once that renderer is deleted, the strips go to the GL in one
 * glMultiDrawArrays call. A surface is left to GLU's own rendering as patch outlines. Both first
 * convert the double control points to floats, build knot vectors of point count plus order, and
 * wrap their GL work in an attribute push and pop.
 */
#include "render/gl/NurbsDrawing.h"

#include "render/geometry/KnotVector.h"
#include "render/gl/VertexArrays.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

namespace {

// Order 4 means cubic pieces: each direction needs at least this many control points, and its knot
// count is points plus order.
constexpr GLint CubicOrder = 4;
// With GLU_PATH_LENGTH sampling, this is the longest a sampled segment may be on the screen.
constexpr GLfloat CurveSamplingTolerance = 25.0f; // pixels
// With GLU_DOMAIN_DISTANCE sampling, this is the sample count per unit of parameter, in both u and
// v.
constexpr GLfloat SurfaceSteps = 75.0f;           // samples per unit of the knot range

// Flattens the points into x, y, z floats, the layout GLU reads with a stride of 3.
std::vector<GLfloat> SinglePrecisionPoints(const std::vector<CVector3>& points)
{
    std::vector<GLfloat> coordinates;
    coordinates.reserve(3 * points.size());
    for (const CVector3& point : points) {
        coordinates.push_back(static_cast<GLfloat>(point.x));
        coordinates.push_back(static_cast<GLfloat>(point.y));
        coordinates.push_back(static_cast<GLfloat>(point.z));
    }
    return coordinates;
}

// Flattens each RGBA colour into four floats, the stride-4 layout GL_MAP1_COLOR_4 reads.
std::vector<GLfloat> SinglePrecisionColors(const CColorArray& colors)
{
    std::vector<GLfloat> components;
    components.reserve(4 * colors.size());
    for (const auto& color : colors)
        for (double component : color)
            components.push_back(static_cast<GLfloat>(component));
    return components;
}

// The line strips of a curve as GLU samples and evaluates it, collected
// instead of drawn one evaluator call at a time (each of which costs the GL a
// draw of its own).
struct CTessellatedLines {
    std::vector<GLfloat> Positions; // x, y, z of each vertex
    std::vector<GLfloat> Colors;    // r, g, b, a of each vertex, with a colour curve
    // The first vertex index and vertex count of each strip, the two arrays glMultiDrawArrays
    // takes.
    std::vector<GLint> Firsts;
    std::vector<GLsizei> Counts;

    static CTessellatedLines& Of(void* data) { return *static_cast<CTessellatedLines*>(data); }
};

// Curves come back as line strips only.
void GLAPIENTRY BeginLine(GLenum, void* data)
{
    CTessellatedLines& lines = CTessellatedLines::Of(data);
    // A strip starts at the current vertex count: after strips of 5 and 7 vertices, Positions
    // holds 36 floats and this strip's first index is 12.
    lines.Firsts.push_back(static_cast<GLint>(lines.Positions.size() / 3));
    lines.Counts.push_back(0);
}

void GLAPIENTRY AddVertex(GLfloat* vertex, void* data)
{
    CTessellatedLines& lines = CTessellatedLines::Of(data);
    lines.Positions.insert(lines.Positions.end(), vertex, vertex + 3);
    // Relies on BeginLine having opened a strip before any vertex arrives.
    ++lines.Counts.back();
}

void GLAPIENTRY AddColor(GLfloat* color, void* data)
{
    CTessellatedLines& lines = CTessellatedLines::Of(data);
    // Colours are not tied to strips; DrawStrips uses them only when there is exactly one per
    // vertex.
    lines.Colors.insert(lines.Colors.end(), color, color + 4);
}

using GluCallback = void(GLAPIENTRY*)();

// A NURBS renderer that hands its primitives to `lines`.
GLUnurbs* NewTessellator(CTessellatedLines& lines)
{
    GLUnurbs* nurbs = gluNewNurbsRenderer();
    if (!nurbs)
        return nullptr;
    // Tessellator mode makes GLU return primitives through the callbacks instead of drawing them.
    gluNurbsProperty(nurbs, GLU_NURBS_MODE, GLU_NURBS_TESSELLATOR);
    // Every callback gets &lines as its data, so lines must outlive all GLU calls on this
    // renderer.
    gluNurbsCallbackData(nurbs, &lines);
    gluNurbsCallback(nurbs, GLU_NURBS_BEGIN_DATA, reinterpret_cast<GluCallback>(BeginLine));
    gluNurbsCallback(nurbs, GLU_NURBS_VERTEX_DATA, reinterpret_cast<GluCallback>(AddVertex));
    gluNurbsCallback(nurbs, GLU_NURBS_COLOR_DATA, reinterpret_cast<GluCallback>(AddColor));
    return nurbs;
}

// The strips with the colour curve's colours as the current colour of each
// vertex, as the GL's evaluators would set it.
void DrawStrips(const CTessellatedLines& lines)
{
    if (lines.Firsts.empty())
        return;
    // Colours are passed only when there are four floats for every vertex; otherwise the arrays
    // carry no colour.
    const bool colored = lines.Colors.size() / 4 == lines.Positions.size() / 3;
    const CClientArrays arrays(lines.Positions.data(), colored ? lines.Colors.data() : nullptr);
    glMultiDrawArrays(GL_LINE_STRIP, lines.Firsts.data(), lines.Counts.data(),
                      static_cast<GLsizei>(lines.Firsts.size()));
}

} // namespace

void DrawNurbsCurve(const std::vector<CVector3>& points, const CColorArray& colors, bool useColors)
{
    const std::size_t order = CubicOrder;
    // Example: 3 points draw nothing; 6 points with 5 colours and useColors set draw nothing; with
    // useColors false, the colours are ignored.
    if (points.size() < order || (useColors && colors.size() != points.size()))
        return;
    std::vector<GLfloat> controlPoints = SinglePrecisionPoints(points);
    std::vector<GLfloat> controlColors = SinglePrecisionColors(colors);
    // For 6 control points this gives 10 knots; the colour curve's knots are built the same way.
    const std::size_t knotCount = points.size() + CubicOrder;
    std::vector<GLfloat> pointKnots = MakeKnotVector(knotCount);
    std::vector<GLfloat> colorKnots = MakeKnotVector(knotCount);

    // Whatever enable flags change before the matching pop are restored there.
    glPushAttrib(GL_ENABLE_BIT);
    CTessellatedLines curve;
    // If GLU cannot make a renderer, nothing is drawn, and the pop below still balances the push.
    if (GLUnurbs* nurbs = NewTessellator(curve)) {
        gluNurbsProperty(nurbs, GLU_SAMPLING_METHOD, GLU_PATH_LENGTH);
        gluNurbsProperty(nurbs, GLU_SAMPLING_TOLERANCE, CurveSamplingTolerance);
        gluBeginCurve(nurbs);
        gluNurbsCurve(nurbs, static_cast<GLint>(knotCount), pointKnots.data(), 3, controlPoints.data(), CubicOrder,
                      GL_MAP1_VERTEX_3);
        // Both maps sit inside one gluBeginCurve/gluEndCurve pair, so GLU reports a colour along
        // with each vertex.
        if (useColors)
            gluNurbsCurve(nurbs, static_cast<GLint>(knotCount), colorKnots.data(), 4, controlColors.data(),
                          CubicOrder, GL_MAP1_COLOR_4);
        gluEndCurve(nurbs);
        // The strips already live in curve, so the renderer can be deleted before they are drawn.
        gluDeleteNurbsRenderer(nurbs);
        DrawStrips(curve);
    }
    glPopAttrib();
}

void DrawNurbsSurface(const std::vector<CVector3>& grid, std::size_t rowLength)
{
    const std::size_t order = CubicOrder;
    // The row check comes first, so a rowLength of 0 never reaches the division; points past the
    // last whole row are left out.
    if (rowLength < order || grid.size() / rowLength < order)
        return;
    const std::size_t rows = grid.size() / rowLength;
    std::vector<GLfloat> controlPoints = SinglePrecisionPoints(grid);
    // Example: rowLength 5 and 20 points give 4 rows, 9 knots along a row and 8 across the rows.
    std::vector<GLfloat> rowKnots = MakeKnotVector(rowLength + CubicOrder);
    std::vector<GLfloat> columnKnots = MakeKnotVector(rows + CubicOrder);

    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
    // Unlike the curve, this renderer draws directly instead of returning primitives through
    // callbacks.
    if (GLUnurbs* nurbs = gluNewNurbsRenderer()) {
        gluNurbsProperty(nurbs, GLU_DISPLAY_MODE, GLU_OUTLINE_PATCH);
        gluNurbsProperty(nurbs, GLU_SAMPLING_METHOD, GLU_DOMAIN_DISTANCE);
        gluNurbsProperty(nurbs, GLU_U_STEP, SurfaceSteps);
        gluNurbsProperty(nurbs, GLU_V_STEP, SurfaceSteps);
        gluBeginSurface(nurbs);
        // Along a row, consecutive points are 3 floats apart; the next row starts 3 * rowLength
        // floats on (15 for rowLength 5).
        gluNurbsSurface(nurbs, static_cast<GLint>(rowKnots.size()), rowKnots.data(),
                        static_cast<GLint>(columnKnots.size()), columnKnots.data(), 3,
                        static_cast<GLint>(3 * rowLength), controlPoints.data(), CubicOrder, CubicOrder,
                        GL_MAP2_VERTEX_3);
        gluEndSurface(nurbs);
        gluDeleteNurbsRenderer(nurbs);
    }
    glPopAttrib();
}
