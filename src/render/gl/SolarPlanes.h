#pragma once

#include "doc/EnvironmentSettings.h"
#include "render/gl/MeshBuffer.h"
#include "sim/Planet.h"

#include <vector>

// What a solar plane's drawing keeps in the GL context: the plane as a mesh,
// built again only when its picture key changes: its settings, and for a
// warped plane the planets or the distance scale. NURBS surfaces are drawn
// afresh every frame.
class CSolarPlaneBuffer
{
public:
    // Draws `plane` from the buffer, building it first when it is out of date.
    void Draw(const CSolarPlane& plane, const CPlanetArray& planets, double scale);
    void Release();

private:
    void Build(const CSolarPlane& plane, const CPlanetArray& planets, double scale);

    std::vector<double> Key;
    bool Built = false;
    CMeshBuffer Mesh; // a flat disk or a quad grid
};

// One grey wireframe solar plane through the origin, warped by the planets
// at distance scale s when it asks for that. Drawn with no lights, so it
// shows its ambient grey.
void DrawSolarPlane(const CSolarPlane& plane, const CPlanetArray& planets, double scale, CSolarPlaneBuffer& buffer);
