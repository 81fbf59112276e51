/*
 * Draws the scene's surroundings and overlays. DrawEnvironment draws solar planes, the field
 * picture, axes, axis labels and stars in scene space; DrawStatus and DrawPlanetNames draw text at
 * pixel positions. The GL objects (two bitmap fonts and a star display list) are built lazily and
 * rebuilt when PixelRatio changes. DevicePixels scales sizes given in screen pixels by that ratio.
 * ReleaseContextObjects drops these objects and marks the stars dirty, so the next draw rebuilds
 * them from a fresh random sky drawn from SkyRandom.
 */
#include "render/gl/EnvironmentRenderer.h"

#include "render/geometry/NameLabels.h"
#include "render/geometry/PixelSize.h"
#include "render/gl/Arrow.h"
#include "render/gl/FieldDrawing.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/SolarPlanes.h"
#include "render/gl/StarDrawing.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int SmallFontHeight = 12;
// Room between a planet and its name, and between names, in screen pixels.
constexpr int NameGap = 3;
// A name's box is this much taller than the letters: room for descenders.
constexpr double NameBoxHeight = 1.3;
constexpr int LabelFontHeight = 36;
constexpr double AxisLength = 10.0;
constexpr Rgba AxisLightDiffuse{0.8f, 0.8f, 0.8f, 1.0f};

const CMaterial AxisMaterial(Rgba{0.8f, 0.8f, 0.8f, 1.0f}, Rgba{0.8f, 0.8f, 0.8f, 1.0f});
const CMaterial WhiteStarMaterial(Rgba{1.0f, 1.0f, 1.0f, 1.0f}, Rgba{1.0f, 1.0f, 1.0f, 1.0f});
const CMaterial BlackStarMaterial(Rgba{0.0f, 0.0f, 0.0f, 1.0f}, Rgba{0.0f, 0.0f, 0.0f, 1.0f});
// Text takes the colours of the stars' background: light grey letters and
// white status lines on black; on the reversed, white background, where they
// would not show, dark grey letters and black lines.
const CMaterial DarkLabelMaterial(Rgba{0.25f, 0.25f, 0.25f, 1.0f}, Rgba{0.25f, 0.25f, 0.25f, 1.0f});
const CMaterial& StatusMaterial(bool reverseBackground)
{
    // Built once on first use; the default material serves the status lines on the normal
    // background.
    static const CMaterial white;
    return reverseBackground ? BlackStarMaterial : white;
}

} // namespace

CEnvironmentRenderer::CEnvironmentRenderer(std::unique_ptr<IGlyphRasterizer> glyphs) : Glyphs(std::move(glyphs))
{
}

void CEnvironmentRenderer::DrawEnvironment(const CFrameScene& scene, const CVector3& eye, CRenderCache& cache)
{
    const CDrawingSettings& drawing = scene.Records.DrawingSettings;
    const CEnvironmentSettings& environment = scene.Records.EnvironmentSettings;
    const double scale = drawing.GetDistanceScale();
    const std::vector<CSolarPlane>& planes = environment.SolarPlanes;
    // The cache only grows: entries past the current planes are kept but not drawn.
    cache.SolarPlanes.resize(std::max(cache.SolarPlanes.size(), planes.size()));
    for (std::size_t i = 0; i < planes.size(); ++i)
        DrawSolarPlane(planes[i], scene.Planets, scale, cache.SolarPlanes[i]);
    // The visualizer is a temporary built and drawn each frame; what it keeps between frames lives
    // in cache.FieldPicture.
    CFieldVisualizer(scene.Planets, drawing, environment, scene.Records.SimulationSettings, PixelRatio,
                     cache.FieldPicture)
        .Draw();
    if (environment.AxesDisplay)
        DrawAxes(drawing.LightingAmbient, eye, cache.Arrows);
    if (environment.AxesLabelsDisplay)
        DrawAxisLabels(environment.ReverseBackground);
    if (environment.StarsDisplay)
        DrawStars(environment);
}

void CEnvironmentRenderer::DrawStatus(const CFrameScene& scene, int width, int height)
{
    // A collapsed window has nothing to draw into.
    if (width <= 0 || height <= 0)
        return;
    ApplyMaterial(StatusMaterial(scene.Records.EnvironmentSettings.ReverseBackground));
    CreateFonts();
    // The strings are reformatted only when a counter changed, so a paused scene reuses them.
    StatusLines.Update(scene.ElapsedTime, scene.StepCount, scene.Records.SimulationSettings.MaxSimulationSteps,
                       scene.Records.SimulationSettings.UnitSystem);
    // The step line sits lowest at 10, the time at 30 and the warning at 50, each scaled to device
    // pixels.
    glRasterPos2i(DevicePixels(10), DevicePixels(30));
    SmallFont.DrawText(StatusLines.CurrentTime());
    glRasterPos2i(DevicePixels(10), DevicePixels(10));
    SmallFont.DrawText(StatusLines.StepsCalculated());
    const std::string floor = SubstepFloorText(scene.FloorStepCount);
    if (!floor.empty()) {
        glRasterPos2i(DevicePixels(10), DevicePixels(50));
        SmallFont.DrawText(floor);
    }
}

void CEnvironmentRenderer::DrawPlanetNames(const CFrameScene& scene, const CViewSettings& view,
                                           const CViewProjection& projection)
{
    const CPlanetArray& planets = scene.Planets;
    const CDrawingSettings& drawing = scene.Records.DrawingSettings;
    CreateFonts();
    // Without a current context the font cannot be built, so no names are drawn.
    if (!SmallFont.IsCreated())
        return;
    const int letters = DevicePixels(SmallFontHeight);
    std::vector<std::string> names(planets.GetSize());
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        names[i] = Latin1Text(planets[i].Name);
    const std::vector<CLabelAnchor> anchors =
        NameLabelAnchors(planets, drawing, view, projection,
                         [&](const std::string& name) { return SmallFont.TextWidth(Latin1Text(name)); },
                         NameBoxHeight * letters);
    const std::vector<CPlacedLabel> labels =
        PlaceNameLabels(anchors, projection.Width(), projection.Height(), DevicePixels(NameGap));

    const bool reversed = scene.Records.EnvironmentSettings.ReverseBackground;
    // Letters are white on the normal background and black on the reversed one; the rim takes the
    // opposite shade.
    const GLfloat letter = reversed ? 0.0f : 1.0f;
    const GLfloat rim = 1.0f - letter;
    // At least one pixel, so the rim still shows at ratios below 1, where lround(0.4) would give
    // 0.
    const int offset = std::max(1, DevicePixels(1));
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    // Names stay unlit and draw over everything, so glColor sets their shade directly; the pushed
    // bits restore lighting, depth test and colour afterwards.
    glDisable(GL_DEPTH_TEST);
    const auto drawNames = [&](GLfloat level, int dx, int dy) {
        glColor4f(level, level, level, 1.0f);
        for (const CPlacedLabel& label : labels) {
            // Label.Top counts down from the top of the view, while the raster y counts up from
            // the bottom: top 100 in a 600-high view with 12-pixel letters gives a baseline of 600
            // - 112 = 488.
            const double baseline = projection.Height() - (label.Top + letters);
            // Rounding to whole pixels keeps the shifted rim copies exactly one offset apart.
            glRasterPos2d(std::round(label.Left) + dx, std::round(baseline) + dy);
            SmallFont.DrawText(names[label.Index]);
        }
    };
    // The rim: the names shifted a pixel each way; then the names over it.
    for (const int dx : {-offset, 0, offset})
        for (const int dy : {-offset, 0, offset})
            if (dx != 0 || dy != 0)
                drawNames(rim, dx, dy);
    drawNames(letter, 0, 0);
    glPopAttrib();
}

// Solid grey arrows along +x, +y and +z, lit from the eye over the scene's ambient level.
void CEnvironmentRenderer::DrawAxes(double lightingAmbient, const CVector3& eye, CArrowMeshes& arrows)
{
    glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
    glPushMatrix();
    // glScaled by 10 shortens the transformed normals, which would darken the lighting;
    // GL_NORMALIZE restores their unit length.
    glEnable(GL_NORMALIZE);
    const auto ambient = static_cast<GLfloat>(lightingAmbient);
    LightFromEye(eye, AxisLightDiffuse, {ambient, ambient, ambient, 1.0f});
    ApplyMaterial(AxisMaterial);
    glScaled(AxisLength, AxisLength, AxisLength);
    // DrawArrow needs a live CMeshDrawing; this one lasts to the end of the function.
    const CMeshDrawing meshDrawing;
    DrawArrow(arrows, false);
    // The first arrow points along +z. Rotating -90 about x turns +z onto +y. Adding +90 about y
    // then carries the mesh's +z onto +x.
    glRotated(-90.0, 1.0, 0.0, 0.0);
    DrawArrow(arrows, false);
    glRotated(90.0, 0.0, 1.0, 0.0);
    DrawArrow(arrows, false);
    glPopMatrix();
    glPopAttrib();
}

void CEnvironmentRenderer::DrawAxisLabels(bool reverseBackground)
{
    glPushAttrib(GL_POLYGON_BIT);
    ApplyMaterial(reverseBackground ? DarkLabelMaterial : AxisMaterial);
    CreateFonts();
    // Each letter sits at an axis tip, placed through the current modelview and projection.
    glRasterPos3d(AxisLength, 0.0, 0.0);
    LabelFont.DrawText("X");
    glRasterPos3d(0.0, AxisLength, 0.0);
    LabelFont.DrawText("Y");
    glRasterPos3d(0.0, 0.0, AxisLength);
    LabelFont.DrawText("Z");
    glPopAttrib();
}

void CEnvironmentRenderer::DrawStars(const CEnvironmentSettings& environment)
{
    ApplyMaterial(environment.ReverseBackground ? BlackStarMaterial : WhiteStarMaterial);
    // The cached list is replayed only when it exists, no star setting changed and it was built at
    // the current pixel ratio.
    if (StarList != -1 && !StarsDirty && StarListPixelRatio == PixelRatio) {
        glCallList(static_cast<GLuint>(StarList));
        glGetError(); // read and discarded: replaying the list reports nothing
        return;
    }
    BuildStarList(environment);
}

// A new random sky when a star setting changed, the same one at another pixel
// ratio; compiled and drawn at once.
void CEnvironmentRenderer::BuildStarList(const CEnvironmentSettings& environment)
{
    if (StarList == -1) {
        const GLuint list = glGenLists(1);
        if (list == 0) // no context
            return;
        StarList = static_cast<std::int32_t>(list);
    }
    // Only a dirty sky draws new random stars, advancing SkyRandom; a change of ratio alone
    // recompiles the same stars.
    if (StarsDirty) {
        StarFilter = StarFilterFor(environment.StarDistribution);
        Stars = PlaceStars(UsableStarCount(environment.StarsNumber), StarFilter, SkyRandom);
    }
    // Compiling and executing together means the rebuild also draws this frame.
    glNewList(static_cast<GLuint>(StarList), GL_COMPILE_AND_EXECUTE);
    DrawStarPoints(Stars, PixelRatio);
    StarsDirty = false;
    StarListPixelRatio = PixelRatio;
    glEndList();
}

void CEnvironmentRenderer::SeedSky(std::uint32_t seed)
{
    SkyRandom = CStarRandom(seed);
}

// Built anew when the pixel ratio changed (the window moved to another screen).
void CEnvironmentRenderer::CreateFonts()
{
    // With no rasterizer, fonts are never built, and every text call draws nothing.
    if ((FontsCreated && FontPixelRatio == PixelRatio) || !Glyphs)
        return;
    SmallFont.Release();
    LabelFont.Release();
    // If the small font fails, the label font is not tried; FontsCreated stays false, so the next
    // call retries both.
    FontsCreated = SmallFont.Create(*Glyphs, DevicePixels(SmallFontHeight)) &&
                   LabelFont.Create(*Glyphs, DevicePixels(LabelFontHeight));
    FontPixelRatio = PixelRatio;
}

void CEnvironmentRenderer::SetPixelRatio(double ratio)
{
    PixelRatio = UsablePixelRatio(ratio);
}

int CEnvironmentRenderer::DevicePixels(int screenPixels) const
{
    // Rounded to the nearest pixel: 12 at ratio 1.25 gives 15.
    return static_cast<int>(std::lround(screenPixels * PixelRatio));
}

void CEnvironmentRenderer::ReleaseContextObjects()
{
    SmallFont.Release();
    LabelFont.Release();
    FontsCreated = false;
    // StarsDirty makes the next DrawStars place a new random sky in a new list.
    if (StarList != -1)
        glDeleteLists(static_cast<GLuint>(StarList), 1);
    StarList = -1;
    StarsDirty = true;
}
