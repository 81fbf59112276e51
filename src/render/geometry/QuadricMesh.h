#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// GLU's quadrics (smooth normals, facing outward, no texture coordinates) as
// vertex arrays: the vertices, normals and primitives GLU sends, in GLU's
// order and rounded as GLU rounds them, so that drawing the arrays gives the
// pixels of the GLU call while the arrays can be built once and kept.

enum class CMeshPrimitive { TriangleFan, QuadStrip, LineStrip };

// One primitive: Count vertices from First.
struct CMeshRun {
    CMeshPrimitive Primitive;
    int First;
    int Count;
};

struct CMesh {
    std::vector<float> Positions; // x, y, z of each vertex
    std::vector<float> Normals;   // x, y, z of each vertex
    std::vector<CMeshRun> Runs;   // in drawing order

    std::size_t VertexCount() const { return Positions.size() / 3; }
    // Appends `other`'s primitives after this mesh's own.
    void Append(const CMesh& other);
};

// The filled primitives of a mesh as one list of triangles over shared
// vertices (those of equal position and normal are one), each facing the way
// its fan or quad did: the same surface in a form that is cheaper to draw,
// though the GL may shade its inside slightly differently. Lines are left out.
struct CTriangleMesh {
    std::vector<float> Positions; // x, y, z of each vertex
    std::vector<float> Normals;
    std::vector<std::uint32_t> Indices; // three per triangle
};
CTriangleMesh TriangleList(const CMesh& mesh);

enum class CQuadricStyle { Fill, Line };

// Arguments as GLU takes them; where GLU would refuse them (too few slices,
// negative radii) the mesh is empty, as GLU draws nothing then. GLU's limit of
// 239 slices and stacks applies too.
CMesh SphereMesh(double radius, int slices, int stacks, CQuadricStyle style);
CMesh DiskMesh(double innerRadius, double outerRadius, int slices, int loops, CQuadricStyle style);
CMesh CylinderMesh(double baseRadius, double topRadius, double height, int slices, int stacks,
                   CQuadricStyle style);
