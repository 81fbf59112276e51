#pragma once

#include "render/geometry/SphereDetail.h"
#include "render/gl/MeshBuffer.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

// The sphere and ring meshes of the planet pass, kept in the GL context.
// At full detail a mesh is built for the exact radius, as GLU computes it,
// so the picture is GLU's; coarser levels are unit meshes that the caller
// scales. Meshes of exact radii that no frame has used for a while are let go.
class CPlanetMeshes
{
public:
    enum class CKind { Sphere, Rings };

    struct CChoice {
        const CMeshBuffer& Mesh;
        double Scale; // 1 for a mesh of the exact radius
    };
    // The mesh of a sphere (or its rings) of `radius` at detail `level`.
    CChoice Choose(CKind kind, double radius, bool wireframe, int level);

    // Ends the use of the meshes in one frame.
    void EndFrame();
    void Release();

    // Frames that an exact mesh may go unused before it is released.
    static constexpr std::uint64_t UnusedFramesKept = 100;

private:
    struct CExactKey {
        CKind Kind;
        double Radius;
        bool Wireframe;
        auto operator<=>(const CExactKey&) const = default;
    };
    struct CExactMesh {
        CMeshBuffer Mesh;
        std::uint64_t LastUsedFrame;
    };
    // By kind, level and style (filled, lines); built when first needed.
    using CUnitMeshes = std::array<std::array<std::array<std::optional<CMeshBuffer>, 2>, DetailLevelCount>, 2>;

    std::map<CExactKey, CExactMesh> ExactMeshes;
    CUnitMeshes UnitMeshes;
    std::uint64_t Frame = 0;
};
