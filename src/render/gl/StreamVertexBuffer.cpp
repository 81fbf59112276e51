#include "render/gl/StreamVertexBuffer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

void CStreamVertexBuffer::Draw(unsigned mode, const std::vector<float>& positions, const std::vector<float>& colors,
                               const std::vector<int>& firsts, const std::vector<int>& counts)
{
    if (firsts.empty())
        return;
    const std::size_t positionBytes = positions.size() * sizeof(float);
    const std::size_t bytes = positionBytes + colors.size() * sizeof(float);
    GLint boundBefore = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &boundBefore);
    if (Buffer == 0)
        glGenBuffers(1, &Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    if (bytes > CapacityBytes) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
        CapacityBytes = bytes;
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positionBytes), positions.data());
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(positionBytes),
                    static_cast<GLsizeiptr>(bytes - positionBytes), colors.data());
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glColorPointer(4, GL_FLOAT, 0, reinterpret_cast<const void*>(positionBytes));
    // One call a primitive: with nothing changing in between they cost
    // little, and a multi-draw of a thousand trails measured up to twice as
    // slow on Mesa's software pipeline (its time went to page faults).
    for (std::size_t i = 0; i < firsts.size(); ++i)
        glDrawArrays(mode, firsts[i], counts[i]);
    glPopClientAttrib();
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(boundBefore));
}

void CStreamVertexBuffer::Release()
{
    if (Buffer != 0)
        glDeleteBuffers(1, &Buffer);
    Buffer = 0;
    CapacityBytes = 0;
}
