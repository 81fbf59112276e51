/*
 * Builds and keeps the sphere and ring meshes of planets. Level 0 meshes are built for the exact
 * radius and kept in a map keyed by kind, radius and style, each stamped with the frame that last
 * chose it. Coarser levels are built once at radius 1 for each kind, level and style, and are
 * returned with the radius as their scale. EndFrame drops exact meshes that have gone unused for
 * UnusedFramesKept frames, then advances the frame counter.
 */
#include "render/gl/PlanetMeshes.h"

#include "render/geometry/PlanetGeometry.h"

namespace {

CMesh BuildMesh(CPlanetMeshes::CKind kind, double radius, int level, bool wireframe)
{
    const CQuadricStyle style = wireframe ? CQuadricStyle::Line : CQuadricStyle::Fill;
    if (kind == CPlanetMeshes::CKind::Sphere)
        return PlanetSphereMesh(radius, SphereTessellation(level), style);
    return PlanetRingsMesh(radius, RingTessellation(level), style);
}

// Full detail keeps GLU's primitives, so that the picture is GLU's; coarser
// filled meshes go to the GL as one triangle list.
CMeshBuffer UploadMesh(CPlanetMeshes::CKind kind, double radius, int level, bool wireframe)
{
    const CMesh mesh = BuildMesh(kind, radius, level, wireframe);
    // Level 0 and wireframe meshes keep their built primitives; the others become one triangle
    // list.
    if (level == 0 || wireframe)
        return CMeshBuffer(mesh);
    return CMeshBuffer(TriangleList(mesh));
}

} // namespace

CPlanetMeshes::CChoice CPlanetMeshes::Choose(CKind kind, double radius, bool wireframe, int level)
{
    if (level == 0) {
        const CExactKey key{kind, radius, wireframe};
        auto found = ExactMeshes.find(key);
        // std::map nodes do not move on insert, so the returned reference stays valid until
        // EndFrame erases the entry or Release runs.
        if (found == ExactMeshes.end())
            found = ExactMeshes.emplace(key, CExactMesh{UploadMesh(kind, radius, 0, wireframe), Frame})
                        .first;
        found->second.LastUsedFrame = Frame;
        return {found->second.Mesh, 1.0};
    }
    // level must be below DetailLevelCount; the mesh is made on first request and kept until
    // Release.
    std::optional<CMeshBuffer>& unit = UnitMeshes[static_cast<std::size_t>(kind)][static_cast<std::size_t>(level)]
                                                  [wireframe ? 1 : 0];
    if (!unit)
        unit.emplace(UploadMesh(kind, 1.0, level, wireframe));
    return {*unit, radius};
}

void CPlanetMeshes::EndFrame()
{
    for (auto entry = ExactMeshes.begin(); entry != ExactMeshes.end();) {
        // Example: an entry last used at frame 10 survives the EndFrame at frame 109 and is
        // released at frame 110.
        if (Frame - entry->second.LastUsedFrame >= UnusedFramesKept) {
            entry->second.Mesh.Release();
            entry = ExactMeshes.erase(entry);
        } else {
            ++entry;
        }
    }
    ++Frame;
}

void CPlanetMeshes::Release()
{
    for (auto& [key, exact] : ExactMeshes)
        exact.Mesh.Release();
    ExactMeshes.clear();
    for (auto& levels : UnitMeshes)
        for (auto& styles : levels)
            for (std::optional<CMeshBuffer>& mesh : styles) {
                if (mesh)
                    mesh->Release();
                mesh.reset();
            }
}
