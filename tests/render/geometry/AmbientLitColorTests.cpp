#include "render/geometry/AmbientLitColor.h"

#include <gtest/gtest.h>

namespace {

// Emission plus ambient times the light, clamped; the diffuse colour does not
// show, its alpha does.
TEST(AmbientLitColor, IsWhatTheLightingShows)
{
    CMaterial material;
    material.Ambient = {0.2f, 0.6f, 0.5f, 0.3f};
    material.Diffuse = {0.0f, 0.0f, 0.9f, 0.4f};
    material.Emission = {0.4f, -0.5f, 0.9f, 0.0f};
    EXPECT_EQ((Rgba{0.4f + 0.2f, -0.5f + 0.6f, 1.0f, 0.4f}), AmbientLitColor(material, Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ((Rgba{0.4f + 0.5f * 0.2f, 0.0f, 1.0f, 0.4f}), AmbientLitColor(material, Rgba{0.5f, 0.5f, 0.5f, 1.0f}));
    material.Diffuse[3] = 1.5f;
    EXPECT_EQ(1.0f, AmbientLitColor(material, Rgba{}).back());
}

} // namespace
