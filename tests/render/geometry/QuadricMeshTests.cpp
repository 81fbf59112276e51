// The quadric meshes against GLU itself: this program catches the GL calls
// that GLU's quadrics make (it defines the GL entry points GLU calls, so no
// context is involved) and compares them with the meshes bit for bit.

#include "render/geometry/QuadricMesh.h"
#include "sim/Vector3.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// One vertex as GLU emitted it, with the normal that was current when glVertex3f was called.
struct CCapturedVertex {
    std::array<float, 3> Position, Normal;
};
struct CCapturedPrimitive {
    GLenum Mode;
    std::vector<CCapturedVertex> Vertices;
};

// Global state that the GL functions below fill in. Normal starts at (0, 0, 1), GL's initial
// current normal, and OtherCalls flags any call other than those for positions and normals.
struct CCapture {
    std::vector<CCapturedPrimitive> Primitives;
    std::array<float, 3> Normal{0.0f, 0.0f, 1.0f};
    bool OtherCalls = false;
} Captured;

} // namespace

extern "C" {
// Each glBegin opens a new primitive, and later vertices join the last one.
void glBegin(GLenum mode)
{
    Captured.Primitives.push_back({mode, {}});
}
void glEnd() {}
// As in GL, a normal persists until the next call, so each vertex takes the latest one.
void glNormal3f(GLfloat x, GLfloat y, GLfloat z)
{
    Captured.Normal = {x, y, z};
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    Captured.Primitives.back().Vertices.push_back({{x, y, z}, Captured.Normal});
}
// Texture coordinates are not part of the meshes, so any call marks the capture as differing.
void glTexCoord2f(GLfloat, GLfloat)
{
    Captured.OtherCalls = true;
}
}

namespace {

// Any value outside the three enumerators maps to GL_POINTS.
GLenum GLPrimitive(CMeshPrimitive primitive)
{
    switch (primitive) {
    case CMeshPrimitive::TriangleFan:
        return GL_TRIANGLE_FAN;
    case CMeshPrimitive::QuadStrip:
        return GL_QUAD_STRIP;
    case CMeshPrimitive::LineStrip:
        return GL_LINE_STRIP;
    }
    return GL_POINTS;
}

// Compares the raw bits of three floats, so 0.0 and -0.0 differ, and a NaN matches only the same
// NaN bits.
bool SameBits(const float* a, const float* b)
{
    return std::memcmp(a, b, 3 * sizeof(float)) == 0;
}

std::string Difference(const float* expected, const float* actual)
{
    char text[200];
    // Nine significant digits are enough to tell any two floats apart.
    std::snprintf(text, sizeof text, ": GLU (%.9g, %.9g, %.9g), mesh (%.9g, %.9g, %.9g)", expected[0], expected[1],
                  expected[2], actual[0], actual[1], actual[2]);
    return text;
}

template <class DrawWithGlu>
void ExpectSameAsGlu(const CMesh& mesh, bool wireframe, DrawWithGlu drawWithGlu)
{
    // Resets the capture so that earlier draws do not leak into this comparison.
    Captured = CCapture();
    GLUquadric* quadric = gluNewQuadric();
    ASSERT_NE(nullptr, quadric);
    gluQuadricDrawStyle(quadric, wireframe ? GLU_LINE : GLU_FILL);
    drawWithGlu(quadric);
    gluDeleteQuadric(quadric);

    EXPECT_FALSE(Captured.OtherCalls);
    // Runs must match GLU's glBegin blocks one for one and in order, with the same mode and vertex
    // count; vertex v of a run sits at floats 3 * (First + v) of Positions and Normals.
    ASSERT_EQ(Captured.Primitives.size(), mesh.Runs.size());
    for (std::size_t p = 0; p < mesh.Runs.size(); ++p) {
        SCOPED_TRACE("primitive " + std::to_string(p));
        const CCapturedPrimitive& expected = Captured.Primitives[p];
        const CMeshRun& run = mesh.Runs[p];
        EXPECT_EQ(expected.Mode, GLPrimitive(run.Primitive));
        ASSERT_EQ(expected.Vertices.size(), static_cast<std::size_t>(run.Count));
        for (int v = 0; v < run.Count; ++v) {
            const std::size_t offset = 3 * static_cast<std::size_t>(run.First + v);
            EXPECT_TRUE(SameBits(expected.Vertices[v].Position.data(), &mesh.Positions[offset]))
                << "vertex " << v << Difference(expected.Vertices[v].Position.data(), &mesh.Positions[offset]);
            EXPECT_TRUE(SameBits(expected.Vertices[v].Normal.data(), &mesh.Normals[offset]))
                << "normal " << v << Difference(expected.Vertices[v].Normal.data(), &mesh.Normals[offset]);
        }
    }
}

struct CSphereCase {
    double Radius;
    int Slices, Stacks;
};

TEST(QuadricMesh, SpheresAreGlusSpheres)
{
    // The cases include a zero radius and a coarse 3 by 2 sphere, each drawn filled and as lines.
    const CSphereCase cases[] = {
        {1.0, 25, 25}, {0.3, 25, 25}, {123.456, 25, 25}, {7.77, 12, 9}, {0.05, 6, 4}, {2.0, 3, 2}, {0.0, 8, 8},
    };
    for (const CSphereCase& c : cases)
        for (const bool wireframe : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "radius " << c.Radius << ", " << c.Slices << "x" << c.Stacks
                                              << (wireframe ? ", lines" : ", filled"));
            const CMesh mesh =
                SphereMesh(c.Radius, c.Slices, c.Stacks, wireframe ? CQuadricStyle::Line : CQuadricStyle::Fill);
            ExpectSameAsGlu(mesh, wireframe,
                            [&](GLUquadric* quadric) { gluSphere(quadric, c.Radius, c.Slices, c.Stacks); });
        }
}

struct CDiskCase {
    double Inner, Outer;
    int Slices, Loops;
};

TEST(QuadricMesh, DisksAreGlusDisks)
{
    // The cases include a full disk with inner radius 0, a single loop, and a zero-width ring
    // where inner equals outer.
    const CDiskCase cases[] = {
        {1.5, 1.6, 35, 10}, {2.7 * 0.37, 3.2 * 0.37, 35, 10}, {0.0, 10.0, 48, 19}, {0.0, 3.0, 3, 1},
        {2.0, 2.0, 20, 4},  {0.5, 4.0, 12, 1},
    };
    for (const CDiskCase& c : cases)
        for (const bool wireframe : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "disk " << c.Inner << " .. " << c.Outer << ", " << c.Slices
                                              << "x" << c.Loops << (wireframe ? ", lines" : ", filled"));
            const CMesh mesh =
                DiskMesh(c.Inner, c.Outer, c.Slices, c.Loops, wireframe ? CQuadricStyle::Line : CQuadricStyle::Fill);
            ExpectSameAsGlu(mesh, wireframe,
                            [&](GLUquadric* quadric) { gluDisk(quadric, c.Inner, c.Outer, c.Slices, c.Loops); });
        }
}

struct CCylinderCase {
    double Base, Top, Height;
    int Slices, Stacks;
};

TEST(QuadricMesh, CylindersAndConesAreGlusCylinders)
{
    // Includes a cone whose top radius is zero, and a zero-height shape whose base radius is zero.
    const CCylinderCase cases[] = {
        {0.01, 0.01, 0.5, 20, 1}, {0.03, 0.0, 0.7, 20, 1}, {1.0, 0.5, 2.0, 9, 3}, {0.0, 2.0, 0.0, 4, 2},
    };
    for (const CCylinderCase& c : cases)
        for (const bool wireframe : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "cylinder " << c.Base << " .. " << c.Top << " x " << c.Height
                                              << (wireframe ? ", lines" : ", filled"));
            const CMesh mesh = CylinderMesh(c.Base, c.Top, c.Height, c.Slices, c.Stacks,
                                            wireframe ? CQuadricStyle::Line : CQuadricStyle::Fill);
            ExpectSameAsGlu(mesh, wireframe, [&](GLUquadric* quadric) {
                gluCylinder(quadric, c.Base, c.Top, c.Height, c.Slices, c.Stacks);
            });
        }
}

// Each triangle of the list, seen from the side its normals point to, runs
// counter-clockwise, as GLU's fans and quads do (two-sided lighting of the
// rings tells the faces apart by that).
void ExpectTrianglesFaceTheirNormals(const CTriangleMesh& triangles)
{
    const auto point = [&](std::uint32_t i) {
        return CVector3(triangles.Positions[3 * i], triangles.Positions[3 * i + 1], triangles.Positions[3 * i + 2]);
    };
    const auto normal = [&](std::uint32_t i) {
        return CVector3(triangles.Normals[3 * i], triangles.Normals[3 * i + 1], triangles.Normals[3 * i + 2]);
    };
    for (std::size_t t = 0; t < triangles.Indices.size(); t += 3) {
        const std::uint32_t a = triangles.Indices[t], b = triangles.Indices[t + 1], c = triangles.Indices[t + 2];
        // The cross product of the edges points to the side from which the triangle runs
        // counter-clockwise; a positive dot product with the summed vertex normals shows that this
        // is the side the normals face.
        const CVector3 facing = Cross(point(b) - point(a), point(c) - point(a));
        EXPECT_GT(Dot(facing, normal(a) + normal(b) + normal(c)), 0.0) << "triangle " << t / 3;
    }
}

TEST(TriangleList, SharesEqualVerticesAndKeepsTheFacing)
{
    const CTriangleMesh sphere = TriangleList(SphereMesh(1.0, 6, 3, CQuadricStyle::Fill));
    // The counts are those of distinct vertices, so vertices that repeat across GLU's fans and
    // strips are stored only once.
    EXPECT_EQ(3u * (2 + 2 * 6), sphere.Positions.size()) << "two poles and two rings of six";
    EXPECT_EQ(3u * (6 + 6 + 2 * 6), sphere.Indices.size()) << "two caps of six, one band of six quads";
    ExpectTrianglesFaceTheirNormals(sphere);

    const CTriangleMesh disk = TriangleList(DiskMesh(0.5, 2.0, 8, 2, CQuadricStyle::Fill));
    // Two loops of 8 slices need three rings of 8 vertices, 24 positions; each loop holds 8 quads
    // of 2 triangles each, 32 triangles or 96 indices in all.
    EXPECT_EQ(3u * 8 * 3, disk.Positions.size());
    EXPECT_EQ(3u * 2 * 8 * 2, disk.Indices.size());
    ExpectTrianglesFaceTheirNormals(disk);

    EXPECT_TRUE(TriangleList(SphereMesh(1.0, 6, 3, CQuadricStyle::Line)).Indices.empty()) << "lines have no triangles";
}

TEST(QuadricMesh, ArgumentsGluRefusesGiveNoMesh)
{
    // A negative radius, a single slice, an inner radius above the outer one, a disk with no
    // extent and a cylinder with no radii or height each give an empty mesh.
    EXPECT_TRUE(SphereMesh(-1.0, 25, 25, CQuadricStyle::Fill).Runs.empty());
    EXPECT_TRUE(SphereMesh(1.0, 1, 25, CQuadricStyle::Fill).Runs.empty());
    EXPECT_TRUE(DiskMesh(2.0, 1.0, 35, 10, CQuadricStyle::Fill).Runs.empty());
    EXPECT_TRUE(DiskMesh(0.0, 0.0, 35, 10, CQuadricStyle::Line).Runs.empty());
    EXPECT_TRUE(CylinderMesh(0.0, 0.0, 0.0, 20, 1, CQuadricStyle::Fill).Runs.empty());
}

} // namespace
