/*
 * Uploads meshes into GL vertex and index buffers and draws them. Positions sit at the start of
 * one array buffer, with any normals right after them. Neighbouring runs of one primitive kind are
 * merged into batches drawn with glMultiDrawArrays, and a triangle mesh adds an element buffer
 * drawn with glDrawElements. Draw expects a live CMeshDrawing for its client-array state.
 */
#define GL_GLEXT_PROTOTYPES
#include "render/gl/MeshBuffer.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <utility>

namespace {

GLenum GLPrimitive(CMeshPrimitive primitive)
{
    switch (primitive) {
    case CMeshPrimitive::TriangleFan:
        return GL_TRIANGLE_FAN;
    case CMeshPrimitive::QuadStrip:
        return GL_QUAD_STRIP;
    case CMeshPrimitive::LineStrip:
        // Line strips, and any value outside the enumeration, are drawn as GL_LINE_STRIP.
        break;
    }
    return GL_LINE_STRIP;
}

} // namespace

CMeshBuffer::CMeshBuffer(const CMesh& mesh)
{
    // A mesh without runs uploads nothing; Buffer stays 0 and Draw returns at once.
    if (mesh.Runs.empty())
        return;
    // Neighbouring primitives of one kind go to the GL together.
    for (const CMeshRun& run : mesh.Runs) {
        const GLenum mode = GLPrimitive(run.Primitive);
        // Only adjacent runs merge: fan, fan, strip, fan gives three batches, the first of them
        // holding two runs.
        if (Batches.empty() || Batches.back().Mode != mode)
            Batches.push_back({mode, {}, {}});
        Batches.back().Firsts.push_back(run.First);
        Batches.back().Counts.push_back(run.Count);
    }
    Upload(mesh.Positions, mesh.Normals);
}

CMeshBuffer::CMeshBuffer(const CTriangleMesh& mesh)
{
    if (mesh.Indices.empty())
        return;
    Upload(mesh.Positions, mesh.Normals);
    IndexCount = static_cast<int>(mesh.Indices.size());
    glGenBuffers(1, &IndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint32_t)),
                 mesh.Indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CMeshBuffer::Upload(const std::vector<float>& positions, const std::vector<float>& normals)
{
    const std::size_t bytes = positions.size() * sizeof(float);
    HasNormals = !normals.empty();
    NormalOffset = bytes;
    glGenBuffers(1, &Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    // Normals must have as many floats as positions, because the second half is sized and filled
    // by the positions' byte count; four vertices give 12 floats and 48 bytes, so a 96-byte buffer
    // with normals at offset 48.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(HasNormals ? 2 * bytes : bytes), nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), positions.data());
    if (HasNormals)
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(bytes), static_cast<GLsizeiptr>(bytes),
                        normals.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

CMeshBuffer::CMeshBuffer(CMeshBuffer&& other) noexcept
    : Buffer(std::exchange(other.Buffer, 0)), NormalOffset(other.NormalOffset), HasNormals(other.HasNormals),
      Batches(std::move(other.Batches)),
      IndexBuffer(std::exchange(other.IndexBuffer, 0)), IndexCount(other.IndexCount)
{
}

CMeshBuffer& CMeshBuffer::operator=(CMeshBuffer&& other) noexcept
{
    // Swapping hands this object's former buffers to `other`, whose holder must Release them in
    // the context.
    std::swap(Buffer, other.Buffer);
    std::swap(NormalOffset, other.NormalOffset);
    std::swap(HasNormals, other.HasNormals);
    std::swap(Batches, other.Batches);
    std::swap(IndexBuffer, other.IndexBuffer);
    std::swap(IndexCount, other.IndexCount);
    return *this;
}

void CMeshBuffer::Draw() const
{
    if (Buffer == 0)
        return;
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    // While an array buffer is bound, the pointers are byte offsets into it, so the positions
    // start at offset 0.
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    if (HasNormals) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glNormalPointer(GL_FLOAT, 0, reinterpret_cast<const void*>(NormalOffset));
    } else {
        // This disable is undone when the CMeshDrawing pops its client state.
        glDisableClientState(GL_NORMAL_ARRAY); // the current normal serves
    }
    for (const CBatch& batch : Batches)
        glMultiDrawArrays(batch.Mode, batch.Firsts.data(), batch.Counts.data(),
                          static_cast<GLsizei>(batch.Firsts.size()));
    if (IndexBuffer != 0) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IndexBuffer);
        glDrawElements(GL_TRIANGLES, IndexCount, GL_UNSIGNED_INT, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    // Unbinding lets later client-array drawing pass real memory pointers again.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CMeshBuffer::Release()
{
    if (Buffer != 0)
        glDeleteBuffers(1, &Buffer);
    if (IndexBuffer != 0)
        glDeleteBuffers(1, &IndexBuffer);
    // Zeroing the handles makes a second Release, or a Draw after it, do nothing.
    Buffer = 0;
    IndexBuffer = 0;
    IndexCount = 0;
    Batches.clear();
}

CMeshDrawing::CMeshDrawing()
{
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
}

CMeshDrawing::~CMeshDrawing()
{
    glPopClientAttrib();
}
