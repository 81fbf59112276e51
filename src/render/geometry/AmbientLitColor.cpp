/*
 * Adds the material's emission to the scene ambient times the material's ambient, channel by
 * channel, clamps each to 0..1, and takes alpha from the diffuse colour.
 */
#include "render/geometry/AmbientLitColor.h"

#include <algorithm>
#include <cstddef>

Rgba AmbientLitColor(const CMaterial& material, const Rgba& sceneAmbient)
{
    Rgba lit{};
    for (std::size_t i = 0; i < 3; ++i)
        lit[i] = std::clamp(material.Emission[i] + sceneAmbient[i] * material.Ambient[i], 0.0f, 1.0f);
    lit[3] = std::clamp(material.Diffuse[3], 0.0f, 1.0f);
    return lit;
}
