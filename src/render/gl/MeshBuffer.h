#pragma once

#include "render/geometry/QuadricMesh.h"

#include <vector>

// A mesh in a vertex buffer of the current context, drawn with one call per
// run of primitives of one kind, or a triangle list drawn with one call. The buffer belongs to the context: Release
// it while that context is current; the destructor makes no GL call.
class CMeshBuffer
{
public:
    CMeshBuffer() = default;
    explicit CMeshBuffer(const CMesh& mesh);
    explicit CMeshBuffer(const CTriangleMesh& mesh);
    CMeshBuffer(CMeshBuffer&& other) noexcept;
    CMeshBuffer& operator=(CMeshBuffer&& other) noexcept;
    CMeshBuffer(const CMeshBuffer&) = delete;
    CMeshBuffer& operator=(const CMeshBuffer&) = delete;

    // Inside a CMeshDrawing: the mesh with its normals (a mesh without any
    // takes the current normal), in the mesh's order.
    void Draw() const;
    void Release();

private:
    struct CBatch {
        unsigned Mode;
        std::vector<int> Firsts, Counts;
    };
    void Upload(const std::vector<float>& positions, const std::vector<float>& normals);

    unsigned Buffer = 0;
    std::size_t NormalOffset = 0; // bytes
    bool HasNormals = false;
    std::vector<CBatch> Batches;
    unsigned IndexBuffer = 0; // triangles, when drawn by index
    int IndexCount = 0;
};

// While it lives, the GL draws from vertex arrays (and normal arrays, for
// meshes that have normals), for drawing mesh buffers; the client state of
// before comes back afterwards.
class CMeshDrawing
{
public:
    CMeshDrawing();
    ~CMeshDrawing();
    CMeshDrawing(const CMeshDrawing&) = delete;
    CMeshDrawing& operator=(const CMeshDrawing&) = delete;
};
