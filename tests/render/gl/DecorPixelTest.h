#pragma once

#include "DecorGLHarness.h"
#include "doc/LiveScene.h"
#include "render/gl/EnvironmentRenderer.h"
#include "render/gl/RenderCache.h"

#include <gtest/gtest.h>

#include <memory>

inline constexpr int DecorFrameSize = 256;
inline const QRect WholeFrame{0, 0, DecorFrameSize, DecorFrameSize};

// A small frame of a scene with every decoration off; each test turns on
// what it looks at, draws, and reads the picture back.
class DecorPixelTest : public ::testing::Test
{
protected:
    static constexpr int FrameSize = DecorFrameSize;

    void SetUp() override;
    void TearDown() override;

    // The environment renderer of the scene, with glyphs from Qt's fonts or none.
    CEnvironmentRenderer& Environment(bool withGlyphs = true);
    // One frame of the environment pass seen from `eye`, looking at the origin.
    QImage DrawEnvironmentFrame(const CVector3& eye = DefaultEye);

    static constexpr CVector3 DefaultEye{15.0, 15.0, 15.0};

    CLiveScene Scene;
    std::unique_ptr<CDecorGLContext> GL;
    CRenderCache Cache; // of GL's context

private:
    std::unique_ptr<CEnvironmentRenderer> Renderer;
};

bool IsGrey(const QColor& color);
bool IsMostlyRed(const QColor& color);
bool IsMostlyBlue(const QColor& color);
// Pixels of a kind within `radius` pixels of a point.
int CountNear(const QImage& image, const QPoint& point, int radius, bool (*predicate)(const QColor&));
