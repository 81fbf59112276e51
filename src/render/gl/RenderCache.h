#pragma once

#include "render/geometry/FieldPicture.h"
#include "render/gl/Arrow.h"
#include "render/gl/PlanetMeshes.h"
#include "render/gl/SolarPlanes.h"
#include "render/gl/Trails.h"

// What the renderers keep from frame to frame in the GL context: meshes,
// vertex arrays and geometry that has not changed since it was built. The
// view owns one with its context; Release it, with that context current,
// before the context goes (a new context starts from an empty cache).
class CRenderCache
{
public:
    CRenderCache() = default;
    CRenderCache(const CRenderCache&) = delete;
    CRenderCache& operator=(const CRenderCache&) = delete;

    CPlanetMeshes PlanetMeshes;
    CArrowMeshes Arrows;
    CTrailCache Trails;
    CFieldPictureCache FieldPicture;
    std::vector<CSolarPlaneBuffer> SolarPlanes; // one for each plane of the settings

    // After each frame: lets go of what recent frames have not used.
    void EndFrame();
    void Release();
};
