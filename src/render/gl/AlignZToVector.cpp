/*
 * Applies ZAlignmentRotation to the current GL matrix, leaving the matrix unchanged when no
 * rotation results.
 */
#include "render/geometry/ZAlignment.h"
#include "render/gl/AlignZToVector.h"

#include <GL/gl.h>

void AlignZToVector(const CVector3& v)
{
    if (const std::optional<CAxisRotation> rotation = ZAlignmentRotation(v))
        glRotated(rotation->Degrees, rotation->Axis.x, rotation->Axis.y, rotation->Axis.z);
}
