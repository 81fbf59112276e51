/*
 * Draws a unit arrow along +z with GLU quadrics: a thin cylinder shaft and a cone head, both
 * placed by the caller's current matrix.
 */
#include "render/Arrow.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

constexpr GLdouble ShaftRadius = 0.01;
constexpr GLdouble ShaftLength = 0.5;
constexpr GLdouble HeadStart = 0.3;
constexpr GLdouble HeadRadius = 0.03;
constexpr GLdouble HeadLength = 0.7;
constexpr GLint Slices = 20;
constexpr GLint Stacks = 1;

} // namespace

void DrawArrow(bool wireframe)
{
    // A new quadric is made for each call and deleted at the end; if none can be made, nothing is
    // drawn.
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluQuadricDrawStyle(quadric, wireframe ? GLU_LINE : GLU_FILL);
    gluCylinder(quadric, ShaftRadius, ShaftRadius, ShaftLength, Slices, Stacks);
    glPushMatrix();
    // The cone runs from z 0.3 to 1.0, so the tip is at 1 and the shaft end at 0.5 sits inside the
    // cone, whose radius there is about 0.021.
    glTranslated(0.0, 0.0, HeadStart);
    gluCylinder(quadric, HeadRadius, 0.0, HeadLength, Slices, Stacks);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}
