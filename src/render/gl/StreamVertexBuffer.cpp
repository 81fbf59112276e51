#include "render/gl/StreamVertexBuffer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr GLuint RestartIndex = std::numeric_limits<GLuint>::max();
// Mesa's software pipeline holds what it computes for every vertex of a call
// at once (tens of bytes each, more for smoothed lines and points): calls of
// about this many vertices keep that small, at a few calls' overhead.
constexpr std::size_t VerticesPerCall = 16384;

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

// Grows a buffer of the current binding to hold `bytes`, by half again at
// least: trails that grow a little every frame would otherwise have it made
// anew every frame, leaving the heap full of holes a little too small.
void Reserve(GLenum target, std::size_t bytes, std::size_t& capacity)
{
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity + capacity / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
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

void CStreamVertexBuffer::Begin(std::size_t vertices)
{
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    if (Buffer == 0)
        glGenBuffers(1, &Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    Reserve(GL_ARRAY_BUFFER, vertices * sizeof(CColoredVertex), CapacityBytes);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(bound));
    Count = 0;
}

void CStreamVertexBuffer::Append(const std::vector<CColoredVertex>& vertices)
{
    const std::size_t room = CapacityBytes / sizeof(CColoredVertex) - Count;
    const std::size_t added = std::min(vertices.size(), room);
    if (added == 0)
        return;
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(Count * sizeof(CColoredVertex)),
                    static_cast<GLsizeiptr>(added * sizeof(CColoredVertex)), vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(bound));
    Count += added;
}

bool CStreamVertexBuffer::PointArrays()
{
    if (Count == 0)
        return false;
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(CColoredVertex), nullptr);
    glColorPointer(4, GL_FLOAT, sizeof(CColoredVertex), reinterpret_cast<const void*>(offsetof(CColoredVertex, Color)));
    return true;
}

void CStreamVertexBuffer::Draw(unsigned mode)
{
    const CBindingsRestored restored;
    if (!PointArrays())
        return;
    for (std::size_t first = 0; first < Count; first += VerticesPerCall)
        glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(std::min(VerticesPerCall, Count - first)));
}

void CStreamVertexBuffer::Draw(unsigned mode, const std::vector<CColoredVertex>& vertices)
{
    Begin(vertices.size());
    Append(vertices);
    Draw(mode);
}

void CStreamVertexBuffer::DrawStrips(unsigned mode, const std::vector<int>& counts)
{
    const CBindingsRestored restored;
    if (!PointArrays())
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
// pipeline, about as much as drawing them; indexed calls of many strips each
// do without. Each call ends with a whole strip; its indices go to the GL
// as they are made, so that only one call's are kept here.
void CStreamVertexBuffer::DrawRestartingStrips(unsigned mode, const std::vector<int>& counts)
{
    if (IndexBuffer == 0)
        glGenBuffers(1, &IndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer);
    // Every vertex and a restart after each strip, at most.
    Reserve(GL_ELEMENT_ARRAY_BUFFER, (Count + counts.size()) * sizeof(GLuint), IndexCapacityBytes);
    CallEnds.clear();
    std::size_t uploaded = 0;
    const auto upload = [&] {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(uploaded * sizeof(GLuint)),
                        static_cast<GLsizeiptr>(Indices.size() * sizeof(GLuint)), Indices.data());
        uploaded += Indices.size();
        CallEnds.push_back(uploaded);
        Indices.clear();
    };
    GLuint next = 0;
    for (const int count : counts) {
        if (!Indices.empty())
            Indices.push_back(RestartIndex);
        for (int i = 0; i < count; ++i)
            Indices.push_back(next++);
        if (Indices.size() >= VerticesPerCall)
            upload();
    }
    if (!Indices.empty())
        upload();
    glPrimitiveRestartIndex(RestartIndex);
    glEnable(GL_PRIMITIVE_RESTART);
    std::size_t start = 0;
    for (const std::size_t end : CallEnds) {
        glDrawElements(mode, static_cast<GLsizei>(end - start), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(start * sizeof(GLuint)));
        start = end;
    }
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
    Count = 0;
    Indices.clear();
    Indices.shrink_to_fit();
    RestartSupported.reset();
}
