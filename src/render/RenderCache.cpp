/*
 * EndFrame reaches only the planet meshes. Release frees every cache and empties the solar-plane
 * list.
 */
#include "render/RenderCache.h"

void CRenderCache::EndFrame()
{
    PlanetMeshes.EndFrame();
}

void CRenderCache::Release()
{
    PlanetMeshes.Release();
    Arrows.Release();
    for (CSolarPlaneBuffer& plane : SolarPlanes)
        plane.Release();
    SolarPlanes.clear();
}
