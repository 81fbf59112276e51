/*
 * Draws one solar plane as a grey wireframe in the form PlaneDrawingOf picks. The form is a GLU
 * disk, a NURBS surface, or quad strips over a row-major grid of Columns + 1 points per row. The
 * grid is flat, or warped by the planets at the given scale when the plane asks for that.
 */
#include "render/SolarPlanes.h"

#include "render/Alignment.h"
#include "render/MaterialGL.h"
#include "render/NurbsDrawing.h"
#include "render/SolarPlaneGeometry.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

const CMaterial PlaneMaterial(Rgba{0.5f, 0.5f, 0.5f, 1.0f}, Rgba{0.0f, 0.0f, 0.0f, 0.0f});

void DrawFlatDisk(const CSolarPlane& plane)
{
    const CPlaneGridSize size = PlaneGridSize(plane);
    glPushMatrix();
    AlignZToVector(plane.Normal);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricDrawStyle(quadric, GLU_LINE);
        ApplyMaterial(PlaneMaterial);
        // The grid's rows and columns become the disk's slices and loops.
        gluDisk(quadric, 0.0, DiskRadius(plane.Size), size.Rows, size.Columns);
        gluDeleteQuadric(quadric);
    }
    glPopMatrix();
}

// One quad strip between each pair of neighbouring rows, outlined.
void DrawQuadGrid(const std::vector<CVector3>& grid, const CPlaneGridSize& size)
{
    // Strips read rows 0 through Rows, so the grid needs (Rows + 1) × (Columns + 1) points; a 10
    // by 10 size needs 121.
    const auto rowLength = static_cast<std::size_t>(size.Columns) + 1;
    glPushAttrib(GL_POLYGON_BIT);
    // Line mode outlines each quad, and popping GL_POLYGON_BIT restores the caller's fill mode.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    for (std::size_t row = 0; row < static_cast<std::size_t>(size.Rows); ++row) {
        glBegin(GL_QUAD_STRIP);
        for (std::size_t column = 0; column < rowLength; ++column) {
            const CVector3& here = grid[row * rowLength + column];
            const CVector3& next = grid[(row + 1) * rowLength + column];
            glVertex3d(here.x, here.y, here.z);
            glVertex3d(next.x, next.y, next.z);
        }
        glEnd();
    }
    glPopAttrib();
}

} // namespace

void DrawSolarPlane(const CSolarPlane& plane, const CPlanetArray& planets, double scale)
{
    const CPlaneDrawing drawing = PlaneDrawingOf(plane);
    if (drawing == CPlaneDrawing::Hidden)
        return;
    // This is applied before the form is chosen, so the NURBS and quad forms use the same grey.
    ApplyMaterial(PlaneMaterial);
    if (drawing == CPlaneDrawing::FlatDisk) {
        DrawFlatDisk(plane);
        return;
    }
    const CPlaneGridSize size = PlaneGridSize(plane);
    const std::vector<CVector3> flat = FlatPlaneGrid(plane);
    // Without a warp the flat grid is used as it is, with the same layout as a warped grid.
    const std::vector<CVector3> grid = plane.Warp ? WarpPlaneGrid(plane, flat, planets, scale) : flat;
    if (drawing == CPlaneDrawing::NurbsSurface)
        DrawNurbsSurface(grid, static_cast<std::size_t>(size.Columns) + 1);
    else
        DrawQuadGrid(grid, size);
}
