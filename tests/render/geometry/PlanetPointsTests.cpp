// The colour of a planet drawn as a point: what the GL's lighting gives the
// point of its sphere that faces the eye.
#include "render/geometry/PlanetPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const CVector3 Eye(0.0, 0.0, 10.0);
const Rgba Grey{0.8f, 0.8f, 0.8f, 1.0f};

struct CFacingCase {
    const char* Name;
    std::vector<CPointLight> Lights;
    Rgba Ambient;
    Rgba Expected;
};

class FacingPointColorTest : public testing::TestWithParam<CFacingCase> {};

// A green planet with a grey highlight at the origin, seen from +z.
TEST_P(FacingPointColorTest, IsTheLightingOfTheSpheresNearestPoint)
{
    CMaterial material(Rgba{0.0f, 1.0f, 0.0f, 0.5f}, Rgba{0.3f, 0.3f, 0.3f, 1.0f});
    const Rgba color = FacingPointColor(material, CVector3(), Eye, GetParam().Ambient, GetParam().Lights);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(color[i], GetParam().Expected[i], 1e-6) << "channel " << i;
}

// Light along the line of sight: full diffuse, and the highlight's
// full strength (the halfway vector is the normal).
const double Oblique = std::cos(std::atan(1.0)); // a light 45 degrees off the line of sight
const double ObliqueHighlight = std::pow(std::cos(std::atan(1.0) / 2.0), 10);

INSTANTIATE_TEST_SUITE_P(
    Lights, FacingPointColorTest,
    testing::Values(
        CFacingCase{"AmbientOnly", {}, Rgba{0.1f, 0.1f, 0.1f, 1.0f}, Rgba{0.0f, 0.1f, 0.0f, 0.5f}},
        CFacingCase{"HeadOn", {{CVector3(0, 0, 5), Grey, Grey}}, Rgba{0.1f, 0.1f, 0.1f, 1.0f},
                    Rgba{0.24f, 1.0f, 0.24f, 0.5f}}, // green clamped: 0.1 + 0.8 + 0.24
        CFacingCase{"Oblique",
                    {{CVector3(5, 0, 5), Grey, Grey}},
                    Rgba{0.0f, 0.0f, 0.0f, 1.0f},
                    Rgba{static_cast<float>(0.24 * ObliqueHighlight),
                         static_cast<float>(0.8 * Oblique + 0.24 * ObliqueHighlight),
                         static_cast<float>(0.24 * ObliqueHighlight), 0.5f}},
        CFacingCase{"BehindThePlanet", {{CVector3(0, 0, -5), Grey, Grey}}, Rgba{0.0f, 0.0f, 0.0f, 1.0f},
                    Rgba{0.0f, 0.0f, 0.0f, 0.5f}},
        CFacingCase{"AtTheCentre", {{CVector3(), Grey, Grey}}, Rgba{0.0f, 0.0f, 0.0f, 1.0f},
                    Rgba{0.0f, 0.0f, 0.0f, 0.5f}}),
    [](const testing::TestParamInfo<CFacingCase>& info) { return std::string(info.param.Name); });

} // namespace
