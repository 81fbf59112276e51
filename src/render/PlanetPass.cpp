#include "render/PlanetPass.h"

#include "render/Alignment.h"
#include "render/MaterialGL.h"
#include "render/MotionVectors.h"
#include "render/PlanetGeometry.h"
#include "render/Trails.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr GLfloat PlanetLightColor[] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr GLfloat EyeLightDiffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat NoAmbientLight[] = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr GLint SphereSlices = 25;
constexpr GLint SphereStacks = 25;
constexpr GLint RingSlices = 35;
constexpr GLint RingLoops = 10;

void SetPositionalLight(GLenum light, const CVector3& position)
{
    const GLfloat homogeneous[] = {static_cast<GLfloat>(position.x), static_cast<GLfloat>(position.y),
                                   static_cast<GLfloat>(position.z), 1.0f};
    glLightfv(light, GL_POSITION, homogeneous);
}

// Rings lie in the plane perpendicular to the planet's orientation and are
// lit on both faces.
void DrawRings(GLUquadric* quadric, const CVector3& orientation, double sphereRadius)
{
    glPushAttrib(GL_LIGHTING_BIT);
    glPushMatrix();
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    CVector3 axis = orientation;
    axis.Normalize();
    AlignZToVector(axis);
    for (const CRingBand& band : RingBands(sphereRadius))
        gluDisk(quadric, band.Inner, band.Outer, RingSlices, RingLoops);
    glPopMatrix();
    glPopAttrib();
}

// Draws, in array order, the planets that pass the filter, except the one the
// eye sits in.
template <class Filter>
void DrawPlanetsWhere(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                      Filter filter)
{
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        if (!IsEyePlanet(view, i) && filter(planets[i]))
            DrawPlanet(planets[i], drawing, IsSelectedPlanet(drawing, i));
}

} // namespace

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

void DrawPlanet(const CPlanet& planet, const CDrawingSettings& drawing, bool selected)
{
    const std::optional<double> radius = PlanetDrawnRadius(drawing, planet.Radius, selected);
    if (!radius)
        return;
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;

    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    glPushMatrix();
    const CVector3 position = drawing.GetDistanceScale() * planet.GetPosition();
    glTranslatef(static_cast<GLfloat>(position.x), static_cast<GLfloat>(position.y),
                 static_cast<GLfloat>(position.z));
    ApplyMaterial(PlanetMaterial(planet));
    gluQuadricDrawStyle(quadric, drawing.WireframeMode ? GLU_LINE : GLU_FILL);
    gluSphere(quadric, *radius, SphereSlices, SphereStacks);
    if (planet.HasRings)
        DrawRings(quadric, planet.Orientation, *radius);
    gluDeleteQuadric(quadric);
    glPopMatrix();
    glPopAttrib();
}

void DrawPlanets(const CPlanetArray& planets, const CDrawingSettings& drawing, const CViewSettings& view,
                 const CVector3& eyePoint, double pixelRatio)
{
    // Ordinary planets: lit by the light-source planets and the ambient level.
    glPushAttrib(GL_LIGHTING_BIT);
    SetupPlanetLights(planets, drawing);
    const GLfloat ambient = static_cast<GLfloat>(drawing.LightingAmbient);
    const GLfloat ambientLight[] = {ambient, ambient, ambient, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientLight);
    DrawPlanetsWhere(planets, drawing, view, [](const CPlanet& planet) { return !planet.LightSource; });
    glPopAttrib();

    // Light-source planets: lit only by a grey light at the eye, no ambient.
    glPushAttrib(GL_LIGHTING_BIT);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, NoAmbientLight);
    glLightfv(GL_LIGHT5, GL_DIFFUSE, EyeLightDiffuse);
    SetPositionalLight(GL_LIGHT5, eyePoint);
    glEnable(GL_LIGHT5);
    DrawPlanetsWhere(planets, drawing, view, [](const CPlanet& planet) { return planet.LightSource; });
    // Motion vectors of every unlocked planet but the eye's, under the eye light.
    for (std::size_t i = 0; i < planets.GetSize(); ++i)
        if (!planets[i].Locked && !IsEyePlanet(view, i))
            DrawMotionVectors(planets[i], drawing);
    glPopAttrib();

    // Trails of all unlocked planets, with the frame's full ambient light.
    for (const CPlanet& planet : planets)
        if (!planet.Locked)
            DrawTrail(planet, drawing, pixelRatio);
}
