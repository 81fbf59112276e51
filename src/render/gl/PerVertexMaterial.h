#pragma once

#include "sim/Material.h"

#include <optional>

// Material changes between the vertices of a primitive, at the cost of a
// colour where that is all they change. Mesa carries each glMaterial inside
// glBegin and glEnd as further attributes of every vertex; a fade changes only
// alphas, and the lit alpha is the diffuse alpha. So while an instance lives
// the diffuse colour tracks the current colour, and ambient, specular,
// emission and shininess are set only when their visible part changes. The
// picture is the one of ApplyMaterial before every vertex.
//
// Make it before glBegin and let it go after glEnd. It starts from the
// material in force, so a vertex before the first Apply keeps that; on the
// way out it restores the lighting state and the current colour and leaves
// the last material applied current, as ApplyMaterial would have.
class CPerVertexMaterial
{
public:
    CPerVertexMaterial();
    ~CPerVertexMaterial();
    CPerVertexMaterial(const CPerVertexMaterial&) = delete;
    CPerVertexMaterial& operator=(const CPerVertexMaterial&) = delete;

    // What ApplyMaterial(material) would show from the next vertex on.
    void Apply(const CMaterial& material);

private:
    CMaterial InForce;
    float ShininessInForce = 0.0f;
    std::optional<CMaterial> LastApplied;
};
