/*
 * EndFrame ages only the planet meshes; Release frees the planet, trail, arrow and solar-plane GL
 * buffers.
 */
#include "render/gl/RenderCache.h"

void CRenderCache::EndFrame()
{
    PlanetMeshes.EndFrame();
}

void CRenderCache::Release()
{
    PlanetMeshes.Release();
    Trails.Buffer.Release();
    Arrows.Release();
    for (CSolarPlaneBuffer& plane : SolarPlanes)
        plane.Release();
    SolarPlanes.clear();
}
