#include "render/gl/MotionVectors.h"

#include "render/gl/AlignZToVector.h"
#include "render/gl/MaterialGL.h"

#include <GL/gl.h>

const CMaterial VelocityVectorColor(Rgba{1.0f, 0.0f, 0.0f, 1.0f});
const CMaterial AccelerationVectorColor(Rgba{1.0f, 0.0f, 1.0f, 1.0f});

namespace {

// An arrow from the planet along `vector`, `drawnLength` long in drawing units.
void DrawVectorArrow(const CPlanet& planet, const CDrawingSettings& drawing, CArrowMeshes& arrows,
                     const CVector3& vector, double drawnLength)
{
    glPushMatrix();
    const CVector3 position = drawing.GetDistanceScale() * planet.GetPosition();
    glTranslated(position.x, position.y, position.z);
    glScaled(drawnLength, drawnLength, drawnLength);
    AlignZToVector(vector);
    DrawArrow(arrows, drawing.WireframeMode);
    glPopMatrix();
}

using DrawnLengthFunction = double (CDrawingSettings::*)(double) const;

void DrawMotionVector(const CPlanet& planet, const CDrawingSettings& drawing, CArrowMeshes& arrows,
                      const CVector3& vector, const CMaterial& standardColor, DrawnLengthFunction drawnLength)
{
    ApplyMaterial(drawing.UseStandardVectorColors ? standardColor : planet.Color);
    const double magnitude = vector.Length();
    if (!(magnitude >= NearZero)) // NaN too
        return;
    DrawVectorArrow(planet, drawing, arrows, vector, (drawing.*drawnLength)(magnitude));
}

} // namespace

void DrawMotionVectors(const CPlanet& planet, const CDrawingSettings& drawing, CArrowMeshes& arrows)
{
    if (!drawing.VectorsDisplayVelocity && !drawing.VectorsDisplayAcceleration)
        return;
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE); // the arrows are scaled
    const CMeshDrawing meshDrawing;
    if (drawing.VectorsDisplayVelocity)
        DrawMotionVector(planet, drawing, arrows, planet.Velocity, VelocityVectorColor,
                         &CDrawingSettings::GetVelocityVectorLength);
    if (drawing.VectorsDisplayAcceleration)
        DrawMotionVector(planet, drawing, arrows, planet.Acceleration, AccelerationVectorColor,
                         &CDrawingSettings::GetAccelerationVectorLength);
    glPopAttrib();
}
