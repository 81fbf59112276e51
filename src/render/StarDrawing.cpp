/*
 * Each star is drawn as a separate GL point, because point size cannot change inside glBegin and
 * glEnd. The caller's point size is restored afterwards.
 */
#include "render/StarDrawing.h"

#include <GL/gl.h>

void DrawStarPoints(const std::vector<CStar>& stars)
{
    glPushAttrib(GL_POINT_BIT);
    for (const CStar& star : stars) {
        glPointSize(star.Size);
        glBegin(GL_POINTS);
        glVertex3i(star.X, star.Y, star.Z);
        glEnd();
    }
    glPopAttrib();
}
