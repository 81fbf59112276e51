#include "render/gl/StreamVertexBuffer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <limits>

namespace {

constexpr GLuint RestartIndex = std::numeric_limits<GLuint>::max();

// Primitive restart is core from 3.1; the version string starts with it.
bool ContextRestartsPrimitives()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2)
        return false;
    return major > 3 || (major == 3 && minor >= 1);
}

// Grows a buffer of the current binding to hold `bytes`.
void Reserve(GLenum target, std::size_t bytes, std::size_t& capacity)
{
    if (bytes > capacity) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
        capacity = bytes;
    }
}

class CBindingsRestored
{
public:
    CBindingsRestored()
    {
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &ArrayBuffer);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &ElementBuffer);
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    }
    ~CBindingsRestored()
    {
        glPopClientAttrib();
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(ArrayBuffer));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(ElementBuffer));
    }
    CBindingsRestored(const CBindingsRestored&) = delete;
    CBindingsRestored& operator=(const CBindingsRestored&) = delete;

private:
    GLint ArrayBuffer = 0;
    GLint ElementBuffer = 0;
};

} // namespace

bool CStreamVertexBuffer::Upload(const std::vector<CColoredVertex>& vertices)
{
    if (vertices.empty())
        return false;
    if (Buffer == 0)
        glGenBuffers(1, &Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    const std::size_t bytes = vertices.size() * sizeof(CColoredVertex);
    Reserve(GL_ARRAY_BUFFER, bytes, CapacityBytes);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(CColoredVertex), nullptr);
    glColorPointer(4, GL_FLOAT, sizeof(CColoredVertex),
                   reinterpret_cast<const void*>(offsetof(CColoredVertex, Color)));
    return true;
}

void CStreamVertexBuffer::Draw(unsigned mode, const std::vector<CColoredVertex>& vertices)
{
    const CBindingsRestored restored;
    if (Upload(vertices))
        glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

void CStreamVertexBuffer::DrawStrips(unsigned mode, const std::vector<CColoredVertex>& vertices,
                                     const std::vector<int>& counts)
{
    const CBindingsRestored restored;
    if (!Upload(vertices))
        return;
    if (!RestartSupported)
        RestartSupported = ContextRestartsPrimitives();
    if (*RestartSupported) {
        DrawRestartingStrips(mode, counts);
        return;
    }
    GLint first = 0;
    for (const int count : counts) {
        glDrawArrays(mode, first, count);
        first += count;
    }
}

// A thousand strips cost a thousand calls' overhead in Mesa's software
// pipeline, about as much as drawing them; one indexed call does without.
void CStreamVertexBuffer::DrawRestartingStrips(unsigned mode, const std::vector<int>& counts)
{
    Indices.clear();
    GLuint next = 0;
    for (const int count : counts) {
        if (!Indices.empty())
            Indices.push_back(RestartIndex);
        for (int i = 0; i < count; ++i)
            Indices.push_back(next++);
    }
    if (IndexBuffer == 0)
        glGenBuffers(1, &IndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer);
    const std::size_t bytes = Indices.size() * sizeof(GLuint);
    Reserve(GL_ELEMENT_ARRAY_BUFFER, bytes, IndexCapacityBytes);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), Indices.data());
    glPrimitiveRestartIndex(RestartIndex);
    glEnable(GL_PRIMITIVE_RESTART);
    glDrawElements(mode, static_cast<GLsizei>(Indices.size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_PRIMITIVE_RESTART);
}

void CStreamVertexBuffer::Release()
{
    if (Buffer != 0)
        glDeleteBuffers(1, &Buffer);
    if (IndexBuffer != 0)
        glDeleteBuffers(1, &IndexBuffer);
    Buffer = 0;
    IndexBuffer = 0;
    CapacityBytes = 0;
    IndexCapacityBytes = 0;
    Indices.clear();
    Indices.shrink_to_fit();
    RestartSupported.reset();
}
