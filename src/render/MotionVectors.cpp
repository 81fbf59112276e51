/*
 * Draws velocity and acceleration arrows for one planet. Each vector's length is mapped to a drawn
 * length by a CDrawingSettings member. The unit arrow is then moved to the planet's scaled
 * position, scaled, and turned along the vector. The colour is a fixed red or magenta, or the
 * planet's own.
 */
#include "render/MotionVectors.h"

#include "render/Alignment.h"
#include "render/Arrow.h"
#include "render/MaterialGL.h"

#include <GL/gl.h>

const CMaterial VelocityVectorColor(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
const CMaterial AccelerationVectorColor(Rgba{1.0f, 0.0f, 1.0f, 1.0f});

namespace {

// Vectors shorter than this are not drawn, because a near-zero vector gives no usable direction to
// align the arrow with.
constexpr double MinVectorLength = 1e-13;

// An arrow from the planet along `vector`, `drawnLength` long in drawing units.
void DrawVectorArrow(const CPlanet& planet, const CDrawingSettings& drawing, const CVector3& vector,
                     double drawnLength)
{
    glPushMatrix();
    const CVector3 position = drawing.GetDistanceScale() * planet.GetPosition();
    glTranslated(position.x, position.y, position.z);
    // The scale is uniform, so applying it before or after the rotation gives the same arrow.
    glScaled(drawnLength, drawnLength, drawnLength);
    AlignZToVector(vector);
    DrawArrow(drawing.WireframeMode);
    glPopMatrix();
}

using DrawnLengthFunction = double (CDrawingSettings::*)(double) const;

void DrawMotionVector(const CPlanet& planet, const CDrawingSettings& drawing, const CVector3& vector,
                      const CMaterial& standardColor, DrawnLengthFunction drawnLength)
{
    // The material stays applied even when the vector is then skipped.
    ApplyMaterial(drawing.UseStandardVectorColors ? standardColor : planet.Color);
    const double magnitude = vector.Length();
    if (!(magnitude >= MinVectorLength)) // NaN too
        return;
    // This calls the chosen member, for example GetVelocityVectorLength, on `drawing` with the
    // vector's magnitude.
    DrawVectorArrow(planet, drawing, vector, (drawing.*drawnLength)(magnitude));
}

} // namespace

void DrawMotionVectors(const CPlanet& planet, const CDrawingSettings& drawing)
{
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE); // the arrows are scaled
    if (drawing.VectorsDisplayVelocity)
        DrawMotionVector(planet, drawing, planet.Velocity, VelocityVectorColor,
                         &CDrawingSettings::GetVelocityVectorLength);
    if (drawing.VectorsDisplayAcceleration)
        DrawMotionVector(planet, drawing, planet.Acceleration, AccelerationVectorColor,
                         &CDrawingSettings::GetAccelerationVectorLength);
    // Restores GL_NORMALIZE to whatever state it had before.
    glPopAttrib();
}
