/*
 * Draws velocity and acceleration arrows at a planet. DrawMotionVectors turns on normalization and
 * vertex-array drawing, then handles each quantity that is enabled. For each it picks a material
 * and skips vectors that are too short or not a number. It maps the magnitude to a drawn length
 * through the settings' length function and the arrow scale, then draws a scaled arrow from the
 * planet's scaled position.
 */
#include "render/gl/MotionVectors.h"

#include "render/gl/AlignZToVector.h"
#include "render/gl/MaterialGL.h"

#include <GL/gl.h>

const CMaterial VelocityVectorColor(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
const CMaterial AccelerationVectorColor(Rgba{1.0f, 0.0f, 1.0f, 1.0f});

namespace {

// An arrow from the planet along `vector`, `drawnLength` long in drawing
// units, widened where the scales say.
void DrawVectorArrow(const CPlanet& planet, const CDrawingSettings& drawing, CArrowMeshes& arrows,
                     const CVector3& vector, double drawnLength, const CArrowScales& scales)
{
    glPushMatrix();
    const CVector3 position = drawing.GetDistanceScale() * planet.GetPosition();
    glTranslated(position.x, position.y, position.z);
    AlignZToVector(vector);
    const double width = scales.Width(position, drawnLength, ArrowHeadWidth);
    glScaled(width, width, drawnLength);
    DrawArrow(arrows, drawing.WireframeMode);
    glPopMatrix();
}

using DrawnLengthFunction = double (CDrawingSettings::*)(double) const;

void DrawMotionVector(const CPlanet& planet, const CDrawingSettings& drawing, CArrowMeshes& arrows,
                      const CVector3& vector, const CMaterial& standardColor, DrawnLengthFunction drawnLength,
                      const CArrowScales& scales, const CArrowScale& scale)
{
    // The material is applied before the length check, so a skipped arrow still leaves it current.
    ApplyMaterial(drawing.UseStandardVectorColors ? standardColor : planet.Color);
    const double magnitude = vector.Length();
    if (!(magnitude >= NearZero)) // NaN too
        return;
    // The member pointer selects GetVelocityVectorLength or GetAccelerationVectorLength on the
    // settings, and `scale` adjusts that result before the arrow is drawn.
    DrawVectorArrow(planet, drawing, arrows, vector, scale.Apply((drawing.*drawnLength)(magnitude)), scales);
}

} // namespace

void DrawMotionVectors(const CPlanet& planet, const CDrawingSettings& drawing, const CArrowScales& scales,
                       CArrowMeshes& arrows)
{
    if (!drawing.VectorsDisplayVelocity && !drawing.VectorsDisplayAcceleration)
        return;
    // Pushing the enable bits brings back GL_NORMALIZE's previous state afterwards.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE); // the arrows are scaled
    const CMeshDrawing meshDrawing;
    if (drawing.VectorsDisplayVelocity)
        DrawMotionVector(planet, drawing, arrows, planet.Velocity, VelocityVectorColor,
                         &CDrawingSettings::GetVelocityVectorLength, scales, scales.Velocity);
    if (drawing.VectorsDisplayAcceleration)
        DrawMotionVector(planet, drawing, arrows, planet.Acceleration, AccelerationVectorColor,
                         &CDrawingSettings::GetAccelerationVectorLength, scales, scales.Acceleration);
    glPopAttrib();
}
