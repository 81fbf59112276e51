/*
 * Draws solar planes, keeping one flat-disk or quad-grid mesh per plane until the plane's picture
 * key changes. Draw computes the key on every call. When the buffer is unbuilt or any bit of the
 * key differs, Build releases the old mesh and makes the mesh for the plane's drawing kind. NURBS
 * surfaces keep no mesh and are tessellated again on each call. DrawSolarPlane skips hidden planes
 * and applies the grey material before drawing.
 */
#include "render/gl/SolarPlanes.h"

#include "render/geometry/SolarPlaneGeometry.h"
#include "render/gl/AlignZToVector.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/NurbsDrawing.h"

#include <GL/gl.h>

#include <cstring>

namespace {

const CMaterial PlaneMaterial(Rgba{0.5f, 0.5f, 0.5f, 1.0f}, Rgba{0.0f, 0.0f, 0.0f, 0.0f});

// Compares bit patterns, so any change in a key value, even 0.0 to -0.0, forces a rebuild.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

std::vector<CVector3> PlaneGrid(const CSolarPlane& plane, const CPlanetArray& planets, double scale)
{
    const std::vector<CVector3> flat = FlatPlaneGrid(plane);
    // Only a warped plane depends on the planets and the scale.
    return plane.Warp ? WarpPlaneGrid(plane, flat, planets, scale) : flat;
}

} // namespace

void CSolarPlaneBuffer::Build(const CSolarPlane& plane, const CPlanetArray& planets, double scale)
{
    Release();
    const CPlaneGridSize size = PlaneGridSize(plane);
    switch (PlaneDrawingOf(plane)) {
    case CPlaneDrawing::FlatDisk:
        Mesh = CMeshBuffer(DiskMesh(0.0, DiskRadius(plane.Size), size.Rows, size.Columns, CQuadricStyle::Line));
        break;
    case CPlaneDrawing::QuadGrid:
        Mesh = CMeshBuffer(PlaneQuadStrips(PlaneGrid(plane, planets, scale), size));
        break;
    case CPlaneDrawing::NurbsSurface:
    case CPlaneDrawing::Hidden:
        break;
    }
    // Set for every kind, so NURBS and hidden planes also skip rebuilding until their key changes.
    Built = true;
}

void CSolarPlaneBuffer::Draw(const CSolarPlane& plane, const CPlanetArray& planets, double scale)
{
    std::vector<double> key = PlanePictureKey(plane, planets, scale);
    if (!Built || !SameBits(key, Key)) {
        Build(plane, planets, scale);
        Key = std::move(key);
    }
    switch (PlaneDrawingOf(plane)) {
    case CPlaneDrawing::FlatDisk: {
        glPushMatrix();
        // Turns the disk's z axis onto the plane normal; the pushed matrix is popped after
        // drawing.
        AlignZToVector(plane.Normal);
        ApplyMaterial(PlaneMaterial);
        const CMeshDrawing meshDrawing;
        Mesh.Draw();
        glPopMatrix();
        break;
    }
    case CPlaneDrawing::QuadGrid: {
        glPushAttrib(GL_POLYGON_BIT);
        // The quads show as lines; popping the pushed polygon state brings back the previous mode.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        const CMeshDrawing meshDrawing;
        Mesh.Draw();
        glPopAttrib();
        break;
    }
    case CPlaneDrawing::NurbsSurface:
        // Drawn afresh: kept in a display list it would replay the evaluators
        // at no saving, and GLU's own tessellation would move its lines.
        DrawNurbsSurface(PlaneGrid(plane, planets, scale), static_cast<std::size_t>(PlaneGridSize(plane).Columns) + 1);
        break;
    case CPlaneDrawing::Hidden:
        break;
    }
}

void CSolarPlaneBuffer::Release()
{
    Mesh.Release();
    Built = false;
}

void DrawSolarPlane(const CSolarPlane& plane, const CPlanetArray& planets, double scale, CSolarPlaneBuffer& buffer)
{
    // A hidden plane never reaches the buffer, so its key and mesh are not updated.
    if (PlaneDrawingOf(plane) == CPlaneDrawing::Hidden)
        return;
    ApplyMaterial(PlaneMaterial);
    buffer.Draw(plane, planets, scale);
}
