/*
 * Pushes the client vertex-array state, enables positions and optionally colours, and pops that
 * state on destruction.
 */
#include "render/gl/VertexArrays.h"

#include <GL/gl.h>

CClientArrays::CClientArrays(const float* positions, const float* colors)
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, positions);
    if (colors) {
        glEnableClientState(GL_COLOR_ARRAY);
        glColorPointer(4, GL_FLOAT, 0, colors);
    }
}

CClientArrays::~CClientArrays()
{
    glPopClientAttrib();
}
