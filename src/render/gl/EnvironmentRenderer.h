#pragma once

#include "doc/DrawingSettings.h"
#include "doc/EnvironmentSettings.h"
#include "doc/ViewSettings.h"
#include "render/geometry/GlyphRasterizer.h"
#include "render/geometry/StarField.h"
#include "render/geometry/StatusText.h"
#include "render/geometry/ViewProjection.h"
#include "render/gl/BitmapFont.h"
#include "render/gl/RenderCache.h"
#include "sim/Planet.h"
#include "sim/Simulation.h"
#include "sim/SimulationSettings.h"
#include "sim/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

// The scene's surroundings, drawn before the planets: solar planes, the
// field picture, the coordinate axes with their letters and a field of stars;
// and after them the status overlay. The star field and the fonts live in
// display lists of the rendering context and are built when first needed.
class CEnvironmentRenderer
{
public:
    // The settings, planets and engine are the view's and outlive the
    // renderer. Without a glyph rasterizer no text is drawn.
    CEnvironmentRenderer(const CEnvironmentSettings& environmentSettings, const CDrawingSettings& drawingSettings,
                         const CSimulationSettings& simulationSettings, const CPlanetArray& planets,
                         const CSimulation& simulation, std::unique_ptr<IGlyphRasterizer> glyphs);
    CEnvironmentRenderer(const CEnvironmentRenderer&) = delete;
    CEnvironmentRenderer& operator=(const CEnvironmentRenderer&) = delete;

    // Solar planes, field, axes, axis labels, stars, in that order, with the
    // meshes and geometry kept in `cache`. The frame sets EyePosition first;
    // the axes are lit from there.
    void DrawEnvironment(CRenderCache& cache);

    // "Current Time" and "Steps Calculated" at the lower left corner (and
    // above them the sub-step floor's warning when it was met), in the
    // frame's overlay projection (window pixels) for a client area of
    // width x height; nothing for an empty area, which has no such projection.
    void DrawStatus(int width, int height);

    // Each planet's name beside it, in the overlay projection, in letters
    // that read on either background: light with a dark rim on black, dark
    // with a light rim on white. The projection is the frame's, in device
    // pixels.
    void DrawPlanetNames(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                         const CViewProjection& projection);

    void DrawAxes(CArrowMeshes& arrows);
    void DrawAxisLabels();
    // Replays the star list; builds a new random field first when the list
    // does not exist yet or StarsDirty is set.
    void DrawStars();
    // Starts the sequence of skies anew from `seed`: the same seed, the same
    // skies one after another. Until then the seed is a fixed one.
    void SeedSky(std::uint32_t seed);
    void CreateFonts();

    // Forgets the display lists (deleting them: the context that holds them
    // must be current), e.g. before the rendering context goes away; they are
    // built anew in the next context.
    void ReleaseContextObjects();

    // Device pixels to each pixel of the user's screen, set by the frame: the
    // font heights, the overlay's offsets and the star sizes follow it.
    void SetPixelRatio(double ratio);

    CVector3 EyePosition;
    bool StarsDirty = true; // set by InvalidateStars when a star setting changes

private:
    const CEnvironmentSettings& EnvironmentSettings;
    const CDrawingSettings& DrawingSettings;
    const CSimulationSettings& SimulationSettings;
    const CPlanetArray& Planets;
    const CSimulation& Simulation;
    std::int32_t StarList = -1;
    StarFilterFunction StarFilter = IsGalaxyStar;
    // The sky in StarList, kept to draw it again at another pixel ratio.
    std::vector<CStar> Stars;
    CStarRandom SkyRandom{1u}; // places every new sky, continuing from the last
    double StarListPixelRatio = 1.0;
    CBitmapFont SmallFont;
    CBitmapFont LabelFont;
    bool FontsCreated = false;
    CStatusLines StatusLines;
    double FontPixelRatio = 1.0;
    std::unique_ptr<IGlyphRasterizer> Glyphs;
    double PixelRatio = 1.0;

    void BuildStarList();
    int DevicePixels(int screenPixels) const;
};
