#include "render/gl/PlanetPass.h"

#include "render/geometry/PlanetGeometry.h"
#include "render/gl/AlignZToVector.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/MotionVectors.h"
#include "render/gl/RenderCache.h"
#include "render/gl/Trails.h"

#include <GL/gl.h>

#include <array>

namespace {

constexpr Rgba PlanetLightColor{0.8f, 0.8f, 0.8f, 1.0f};
// What GL_LIGHT5 is by default.
constexpr Rgba NoSpecularLight{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba NoAmbientLight{0.0f, 0.0f, 0.0f, 1.0f};
// The narrowest an arrow's head is drawn, in pixels of the screen.
constexpr double MinArrowHeadPixels = 5.0;

void DrawScaled(const CPlanetMeshes::CChoice& choice)
{
    if (choice.Scale == 1.0) {
        choice.Mesh.Draw();
        return;
    }
    glPushMatrix();
    glScaled(choice.Scale, choice.Scale, choice.Scale);
    choice.Mesh.Draw();
    glPopMatrix();
}

// Rings lie in the plane perpendicular to the planet's orientation and are
// lit on both faces.
void DrawRings(const CPlanetMeshes::CChoice& rings, const CVector3& orientation)
{
    glPushAttrib(GL_LIGHTING_BIT);
    glPushMatrix();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    CVector3 axis = orientation;
    axis.Normalize();
    AlignZToVector(axis);
    DrawScaled(rings);
    glPopMatrix();
    glPopAttrib();
}

// How the planets of one lit block are drawn: as spheres, or as points of
// the colour their sphere would show under the block's lights.
struct CBlockLighting {
    std::vector<CPointLight> Lights;
    Rgba SceneAmbient;
    CVector3 Eye;
    double PointPixels; // device pixels across below which a planet is a point
};

} // namespace

CScreenScale CurrentScreenScale()
{
    std::array<double, 16> modelView{};
    std::array<double, 16> projection{};
    GLint viewport[4] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.data());
    glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
    glGetIntegerv(GL_VIEWPORT, viewport);
    return CScreenScale(modelView, projection, viewport[3]);
}

std::vector<CPointLight> SetupPlanetLights(const CPlanetArray& planets, const CDrawingSettings& drawing)
{
    std::vector<CPointLight> lights;
    GLenum light = GL_LIGHT1; // light 0 has other defaults and is never used
    for (const CPlanetLight& planetLight : SelectPlanetLights(planets, drawing)) {
        glLightfv(light, GL_DIFFUSE, PlanetLightColor.data());
        glLightfv(light, GL_SPECULAR, PlanetLightColor.data());
        SetPositionalLight(light, planetLight.Position);
        glEnable(light);
        ++light;
        lights.push_back({planetLight.Position, PlanetLightColor, PlanetLightColor});
    }
    return lights;
}

namespace {

// Where a planet is drawn and how large, with its rings; nothing when it is
// not drawn or lies wholly outside the view.
struct CPlanetPlacement {
    double Radius;
    CVector3 Position;
    double Reach;
};

std::optional<CPlanetPlacement> PlaceForDrawing(const CPlanet& planet, const CDrawingSettings& drawing, bool selected,
                                                const CScreenScale& screen)
{
    const std::optional<double> radius = PlanetDrawnRadius(drawing, planet.Radius, selected);
    if (!radius)
        return std::nullopt;
    const CVector3 position = drawing.GetDistanceScale() * planet.GetPosition();
    const double reach = planet.HasRings ? RingBands(*radius).back().Outer : *radius;
    if (!screen.MayBeSeen(position, reach))
        return std::nullopt;
    return CPlanetPlacement{*radius, position, reach};
}

void DrawPlacedPlanet(const CPlanet& planet, const CPlanetPlacement& place, bool wireframe, CPlanetMeshes& meshes,
                      const CScreenScale& screen)
{
    const CMaterial material = PlanetMaterial(planet);
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    glTranslatef(static_cast<GLfloat>(place.Position.x), static_cast<GLfloat>(place.Position.y),
                 static_cast<GLfloat>(place.Position.z));
    ApplyMaterial(material);
    const int sphereLevel = DetailLevelFor(screen.PixelDiameter(place.Position, place.Radius));
    DrawScaled(meshes.Choose(CPlanetMeshes::CKind::Sphere, place.Radius, wireframe, sphereLevel));
    if (planet.HasRings) {
        const int ringsLevel = DetailLevelFor(screen.PixelDiameter(place.Position, place.Reach));
        DrawRings(meshes.Choose(CPlanetMeshes::CKind::Rings, place.Radius, wireframe, ringsLevel),
                  planet.Orientation);
    }
    glPopMatrix();
    glPopAttrib();
}

} // namespace

void DrawPlanet(const CPlanet& planet, const CDrawingSettings& drawing, bool selected, CPlanetMeshes& meshes,
                const CScreenScale& screen)
{
    if (const std::optional<CPlanetPlacement> place = PlaceForDrawing(planet, drawing, selected, screen))
        DrawPlacedPlanet(planet, *place, drawing.WireframeMode, meshes, screen);
}

namespace {

// One planet as DrawPlanet draws it, or as a point of the colour its sphere
// shows toward the eye when it is smaller on the screen than the block's
// point size.
void DrawPlanetOrPoint(const CPlanet& planet, const CDrawingSettings& drawing, bool selected, CPlanetMeshes& meshes,
                       const CScreenScale& screen, const CBlockLighting& lighting, std::vector<CColoredVertex>& points)
{
    const std::optional<CPlanetPlacement> place = PlaceForDrawing(planet, drawing, selected, screen);
    if (!place)
        return;
    if (screen.PixelDiameter(place->Position, place->Reach) < lighting.PointPixels) {
        points.push_back(ColoredVertex(place->Position, FacingPointColor(PlanetMaterial(planet), place->Position,
                                                                         lighting.Eye, lighting.SceneAmbient,
                                                                         lighting.Lights)));
        return;
    }
    DrawPlacedPlanet(planet, *place, drawing.WireframeMode, meshes, screen);
}

// The points of the small planets, in one call, with lighting off: their
// colours are already lit.
void DrawPlanetPoints(CPlanetPointCache& points, float size)
{
    if (points.Vertices.empty())
        return;
    glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_POINT_SMOOTH);
    glPointSize(size);
    points.Buffer.Draw(GL_POINTS, points.Vertices);
    glPopAttrib();
}

} // namespace

void DrawPlanets(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                 const CVector3& eyePoint, CRenderCache& cache, double pixelRatio)
{
    const float pointSize = static_cast<float>(PointPlanetPixels * pixelRatio);
    std::vector<CColoredVertex>& points = cache.PlanetPoints.Vertices;
    points.clear();

    // Ordinary planets: lit by the light-source planets and the ambient level.
    glPushAttrib(GL_LIGHTING_BIT);
    const auto ambient = static_cast<GLfloat>(drawing.LightingAmbient);
    const CBlockLighting planetLighting{SetupPlanetLights(planets, drawing), Rgba{ambient, ambient, ambient, 1.0f},
                                        eyePoint, pointSize};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, planetLighting.SceneAmbient.data());
    const CScreenScale screen = CurrentScreenScale();
    {
        const CMeshDrawing meshDrawing;
        for (std::size_t i = 0; i < planets.GetSize(); ++i)
            if (!IsEyePlanet(view, i) && !planets[i].LightSource)
                DrawPlanetOrPoint(planets[i], drawing, IsSelectedPlanet(drawing, i), cache.PlanetMeshes, screen,
                           planetLighting, points);
    }
    glPopAttrib();

    // Light-source planets and the arrows of all unlocked planets, lit only by
    // a grey light at the eye, no ambient; each planet's arrows right after
    // it, whether it glows or not.
    glPushAttrib(GL_LIGHTING_BIT);
    LightFromEye(eyePoint, EyeLightDiffuse, NoAmbientLight);
    const CBlockLighting eyeLighting{{{eyePoint, EyeLightDiffuse, NoSpecularLight}}, NoAmbientLight, eyePoint,
                                     pointSize};
    CArrowScales arrowScales = drawing.VectorsDisplayVelocity || drawing.VectorsDisplayAcceleration
                                   ? ReadableArrowScales(planets, drawing)
                                   : CArrowScales();
    arrowScales.Screen = &screen;
    arrowScales.MinHeadPixels = MinArrowHeadPixels * pixelRatio;
    {
        const CMeshDrawing meshDrawing;
        for (std::size_t i = 0; i < planets.GetSize(); ++i) {
            if (IsEyePlanet(view, i))
                continue;
            if (planets[i].LightSource)
                DrawPlanetOrPoint(planets[i], drawing, IsSelectedPlanet(drawing, i), cache.PlanetMeshes, screen,
                           eyeLighting, points);
            if (!planets[i].Locked)
                DrawMotionVectors(planets[i], drawing, arrowScales, cache.Arrows);
        }
    }
    glPopAttrib();
    DrawPlanetPoints(cache.PlanetPoints, pointSize);

    // Trails of all unlocked planets, with the frame's full ambient light.
    DrawTrails(planets, drawing, pixelRatio, cache.Trails);
}
