/*
 * Draws stars as points, one size group at a time, each group with its own point size adjusted for
 * the pixel ratio; the point state is restored afterwards.
 */
#include "render/gl/StarDrawing.h"

#include "render/geometry/PixelSize.h"
#include "render/gl/VertexArrays.h"

#include <GL/gl.h>

void DrawStarPoints(const std::vector<CStar>& stars, double pixelRatio)
{
    glPushAttrib(GL_POINT_BIT);
    for (const CStarGroup& group : GroupStarsBySize(stars)) {
        glPointSize(UsablePixelSize(group.Size, pixelRatio));
        const CClientArrays arrays(group.Positions.data());
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(group.Positions.size() / 3));
    }
    glPopAttrib();
}
