#include "render/gl/PlanetPass.h"

#include "render/geometry/PlanetGeometry.h"
#include "render/gl/AlignZToVector.h"
#include "render/gl/MaterialGL.h"
#include "render/gl/MotionVectors.h"
#include "render/gl/Trails.h"

#include <GL/gl.h>

#include <array>

namespace {

constexpr GLfloat PlanetLightColor[] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr GLfloat EyeLightDiffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat NoAmbientLight[] = {0.0f, 0.0f, 0.0f, 1.0f};
// The narrowest an arrow's head is drawn, in pixels of the screen.
constexpr double MinArrowHeadPixels = 5.0;

void SetPositionalLight(GLenum light, const CVector3& position)
{
    const GLfloat homogeneous[] = {static_cast<GLfloat>(position.x), static_cast<GLfloat>(position.y),
                                   static_cast<GLfloat>(position.z), 1.0f};
    glLightfv(light, GL_POSITION, homogeneous);
}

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

int SetupPlanetLights(const CPlanetArray& planets, const CDrawingSettings& drawing)
{
    const std::vector<CPlanetLight> lights = SelectPlanetLights(planets, drawing);
    GLenum light = GL_LIGHT1; // light 0 has other defaults and is never used
    for (const CPlanetLight& planetLight : lights) {
        glLightfv(light, GL_DIFFUSE, PlanetLightColor);
        glLightfv(light, GL_SPECULAR, PlanetLightColor);
        SetPositionalLight(light, planetLight.Position);
        glEnable(light);
        ++light;
    }
    return static_cast<int>(lights.size());
}

void DrawPlanet(const CPlanet& planet, const CDrawingSettings& drawing, bool selected, CPlanetMeshes& meshes,
                const CScreenScale& screen)
{
    const std::optional<double> radius = PlanetDrawnRadius(drawing, planet.Radius, selected);
    if (!radius)
        return;
    const CVector3 position = drawing.GetDistanceScale() * planet.GetPosition();
    const double reach = planet.HasRings ? RingBands(*radius).back().Outer : *radius;
    if (!screen.MayBeSeen(position, reach))
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    glTranslatef(static_cast<GLfloat>(position.x), static_cast<GLfloat>(position.y),
                 static_cast<GLfloat>(position.z));
    ApplyMaterial(PlanetMaterial(planet));
    const bool wireframe = drawing.WireframeMode;
    const int sphereLevel = DetailLevelFor(screen.PixelDiameter(position, *radius));
    DrawScaled(meshes.Choose(CPlanetMeshes::CKind::Sphere, *radius, wireframe, sphereLevel));
    if (planet.HasRings) {
        const int ringsLevel = DetailLevelFor(screen.PixelDiameter(position, reach));
        DrawRings(meshes.Choose(CPlanetMeshes::CKind::Rings, *radius, wireframe, ringsLevel), planet.Orientation);
    }
    glPopMatrix();
    glPopAttrib();
}

void DrawPlanets(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                 const CVector3& eyePoint, CRenderCache& cache, double pixelRatio)
{
    // Ordinary planets: lit by the light-source planets and the ambient level.
    glPushAttrib(GL_LIGHTING_BIT);
    SetupPlanetLights(planets, drawing);
    const GLfloat ambient = static_cast<GLfloat>(drawing.LightingAmbient);
    const GLfloat ambientLight[] = {ambient, ambient, ambient, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientLight);
    const CScreenScale screen = CurrentScreenScale();
    {
        const CMeshDrawing meshDrawing;
        for (std::size_t i = 0; i < planets.GetSize(); ++i)
            if (!IsEyePlanet(view, i) && !planets[i].LightSource)
                DrawPlanet(planets[i], drawing, IsSelectedPlanet(drawing, i), cache.PlanetMeshes, screen);
    }
    glPopAttrib();

    // Light-source planets and the arrows of all unlocked planets, lit only by
    // a grey light at the eye, no ambient; each planet's arrows right after
    // it, whether it glows or not.
    glPushAttrib(GL_LIGHTING_BIT);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, NoAmbientLight);
    glLightfv(GL_LIGHT5, GL_DIFFUSE, EyeLightDiffuse);
    SetPositionalLight(GL_LIGHT5, eyePoint);
    glEnable(GL_LIGHT5);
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
                DrawPlanet(planets[i], drawing, IsSelectedPlanet(drawing, i), cache.PlanetMeshes, screen);
            if (!planets[i].Locked)
                DrawMotionVectors(planets[i], drawing, arrowScales, cache.Arrows);
        }
    }
    glPopAttrib();

    // Trails of all unlocked planets, with the frame's full ambient light.
    DrawTrails(planets, drawing, pixelRatio, cache.Trails);
}
