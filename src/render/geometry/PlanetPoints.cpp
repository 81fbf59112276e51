/*
 * Works out, on the CPU, the one colour of a sphere's point facing the eye, following
 * fixed-function GL lighting with a local viewer, so a tiny planet drawn as a point matches how
 * its mesh would be lit.
 */
#include "render/geometry/PlanetPoints.h"

#include <algorithm>
#include <cmath>

Rgba FacingPointColor(const CMaterial& material, const CVector3& centre, const CVector3& eye,
                      const Rgba& sceneAmbient, const std::vector<CPointLight>& lights)
{
    // The facing point's normal points from the centre toward the eye.
    CVector3 normal = eye - centre;
    normal.Normalize();
    std::array<double, 3> sum{};
    for (std::size_t i = 0; i < 3; ++i)
        sum[i] = material.Emission[i] + sceneAmbient[i] * material.Ambient[i];
    for (const CPointLight& light : lights) {
        CVector3 toLight = light.Position - centre;
        // A light exactly at the centre has no direction, so it adds nothing.
        if (!toLight.Normalize())
            continue;
        const double diffuse = Dot(normal, toLight);
        if (diffuse <= 0.0)
            continue;
        // This is the Blinn half vector between the light and the eye direction. Since the eye
        // lies along the normal, the eye direction is the normal itself.
        CVector3 halfway = toLight + normal;
        halfway.Normalize();
        const double specular = std::pow(std::max(0.0, Dot(normal, halfway)), MaterialShininess);
        for (std::size_t i = 0; i < 3; ++i)
            sum[i] += diffuse * light.Diffuse[i] * material.Diffuse[i] +
                      specular * light.Specular[i] * material.Specular[i];
    }
    Rgba color{};
    for (std::size_t i = 0; i < 3; ++i)
        color[i] = static_cast<float>(std::clamp(sum[i], 0.0, 1.0));
    // Only the colour channels take lighting; alpha is the material's diffuse alpha.
    color[3] = std::clamp(material.Diffuse[3], 0.0f, 1.0f);
    return color;
}
