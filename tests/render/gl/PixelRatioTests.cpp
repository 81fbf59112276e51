// On a high-density screen (two device pixels to each pixel of the screen)
// text, trails and stars keep their size on the screen: twice as many device
// pixels across.

#include "DecorPixelTest.h"
#include "render/gl/Trails.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The smallest rectangle holding every lit pixel.
QRect LitBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsLit(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct RatioCase
{
    std::string Name;
    std::function<QImage(double pixelRatio)> Draw;
    std::function<double(const QImage&)> Measure;
    double Lowest; // accepted range of measure(ratio 2) / measure(ratio 1)
    double Highest;
};

using PixelRatioPixels = DecorPixelTest;

TEST_F(PixelRatioPixels, TextAndTrailsDoubleAtRatioTwo)
{
    // Wide enough for the status text at twice its size.
    GL.reset();
    GL = std::make_unique<CDecorGLContext>(3 * FrameSize, FrameSize);
    ASSERT_TRUE(GL->IsValid());
    Scene.Simulation.StepCount = 1234;
    // A line of fifty points, and five dots too far apart to overlap.
    CPlanetArray line;
    CPlanetArray dots;
    line.Add(CPlanet());
    dots.Add(CPlanet());
    line[0].Color = dots[0].Color = CMaterial(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
    for (int i = 0; i < 50; ++i)
        line[0].PositionHistory.Add(CVector3(-5.0 + i * 10.0 / 49.0, 0.0, 0.0));
    for (int i = 0; i < 5; ++i)
        dots[0].PositionHistory.Add(CVector3(-4.0 + i * 2.0, 0.0, 0.0));
    Scene.DrawingSettings.TrailSize = 5.0;

    const auto status = [this](double ratio) {
        GL->BeginFrame(DefaultEye, CVector3());
        GL->BeginOverlay();
        Environment().SetPixelRatio(ratio);
        Environment().DrawStatus(GL->Width, GL->Height);
        return GL->ReadFrame();
    };
    const auto environment = [this](double ratio) {
        Environment().SetPixelRatio(ratio);
        return DrawEnvironmentFrame();
    };
    const auto trail = [&](const CPlanetArray& planets, std::int32_t type) {
        return [&, type](double ratio) {
            Scene.DrawingSettings.TrailType = type;
            GL->BeginFrame(CVector3(0.0, -20.0, 10.0), CVector3());
            DrawTrails(planets, Scene.DrawingSettings, ratio, Cache.Trails);
            return GL->ReadFrame();
        };
    };
    const auto width = [](const QImage& image) { return double(LitBounds(image).width()); };
    const auto height = [](const QImage& image) { return double(LitBounds(image).height()); };
    // From the frame's lower left corner to the text's.
    const auto left = [](const QImage& image) { return double(LitBounds(image).left()); };
    const auto bottom = [](const QImage& image) { return double(image.height() - LitBounds(image).bottom()); };
    // Smoothed edges count by how much of a pixel they cover.
    const auto redCoverage = [](const QImage& image) {
        double coverage = 0.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                coverage += image.pixelColor(x, y).redF();
        return coverage;
    };
    const auto withLabels = [&](double ratio) {
        Scene.EnvironmentSettings.AxesLabelsDisplay = true;
        return environment(ratio);
    };
    // The letter X rises to the right of the end of its axis.
    const auto letterX = [&](const QImage& image) {
        const QPoint end = GL->Project(CVector3(10.0, 0.0, 0.0));
        return image.copy(end.x() - 4, end.y() - 100, 100, 104);
    };
    const auto letterWidth = [&](const QImage& image) { return width(letterX(image)); };
    const auto letterHeight = [&](const QImage& image) { return height(letterX(image)); };

    const RatioCase cases[] = {
        {"status text width", status, width, 1.8, 2.2},
        {"status text height", status, height, 1.8, 2.2},
        {"status text left offset", status, left, 1.8, 2.2},
        {"status text bottom offset", status, bottom, 1.8, 2.2},
        {"axis letter width", withLabels, letterWidth, 1.8, 2.2},
        {"axis letter height", withLabels, letterHeight, 1.8, 2.2},
        {"line trail", trail(line, TrailLine), redCoverage, 1.8, 2.2}, // as long, twice as wide
        {"dot trail", trail(dots, TrailDots), redCoverage, 3.0, 5.5}, // dots twice as wide and high
    };
    for (const RatioCase& c : cases) {
        const double single = c.Measure(c.Draw(1.0));
        const double twice = c.Measure(c.Draw(2.0));
        EXPECT_GT(single, 0.0) << c.Name;
        EXPECT_GE(twice / single, c.Lowest) << c.Name << ": " << single << " -> " << twice;
        EXPECT_LE(twice / single, c.Highest) << c.Name << ": " << single << " -> " << twice;
    }
}

// The lit pixels of one blob: connected, diagonals included.
struct CBlob
{
    int Pixels = 0;
    QRect Bounds;
};

std::vector<CBlob> LitBlobs(const QImage& image)
{
    std::vector<CBlob> blobs;
    std::vector<bool> seen(std::size_t(image.width()) * std::size_t(image.height()), false);
    const auto index = [&](int x, int y) { return std::size_t(y) * std::size_t(image.width()) + std::size_t(x); };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index(x, y)] || !IsLit(image.pixelColor(x, y)))
                continue;
            CBlob blob;
            std::vector<QPoint> open{QPoint(x, y)};
            seen[index(x, y)] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                ++blob.Pixels;
                blob.Bounds |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (image.rect().contains(q) && !seen[index(q.x(), q.y())] && IsLit(image.pixelColor(q))) {
                            seen[index(q.x(), q.y())] = true;
                            open.push_back(q);
                        }
                    }
            }
            blobs.push_back(blob);
        }
    return blobs;
}

// The sky stays the same at another pixel ratio; only its points grow. Where
// a star lands within a pixel decides how many pixels it lights, and
// neighbours merge into one blob, so the growth is measured on the stars that
// stand alone, together: a point twice as wide lights at least half as many
// pixels again (about four times as many on average), whichever sky it is.
TEST_F(PixelRatioPixels, StarsKeepTheirPlacesAndGrow)
{
    for (const std::uint32_t seed : {1u, 4u, 190u}) {
        SCOPED_TRACE("sky seed " + std::to_string(seed));
        Scene.EnvironmentSettings.StarsDisplay = true;
        Scene.EnvironmentSettings.StarsNumber = 300;
        Environment().SeedSky(seed);
        Environment().StarsDirty = true;
        Environment().SetPixelRatio(1.0);
        const QImage single = DrawEnvironmentFrame();
        Scene.EnvironmentSettings.StarsNumber = 10; // a new sky would have only these
        Environment().SetPixelRatio(2.0);
        const QImage twice = DrawEnvironmentFrame();

        int litInBoth = 0;
        for (int y = 0; y < FrameSize; ++y)
            for (int x = 0; x < FrameSize; ++x)
                litInBoth += IsLit(single.pixelColor(x, y)) && IsLit(twice.pixelColor(x, y));
        EXPECT_EQ(litInBoth, CountPixels(single, WholeFrame, IsLit));

        // Away from the frame's edges, where a star would be cut.
        const QRect inside = WholeFrame.adjusted(1, 1, -1, -1);
        int alone = 0;
        int litAlone = 0;
        int grownAlone = 0;
        for (const CBlob& grown : LitBlobs(twice)) {
            const std::vector<CBlob> before = LitBlobs(single.copy(grown.Bounds));
            if (!inside.contains(grown.Bounds) || before.size() != 1)
                continue;
            ++alone;
            litAlone += before[0].Pixels;
            grownAlone += grown.Pixels;
        }
        EXPECT_GE(alone, 5);
        EXPECT_GE(grownAlone, 1.5 * litAlone) << alone << " stars alone";
    }
}

} // namespace
