/*
 * Builds sphere, disk and cylinder meshes in the vertex order and float rounding of GLU's
 * quadrics. Each mesh is a list of runs (triangle fans, quad strips or line strips) over flat
 * position and normal arrays with three floats per vertex. CMeshBuilder opens a run with Begin and
 * counts vertices into it; every vertex takes the most recently set normal. Append joins meshes
 * and shifts the run starts. TriangleList turns the fan and quad-strip runs into indexed triangles
 * and merges bitwise-equal vertices; line strips add nothing to it.
 */
#include "render/geometry/QuadricMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Larger counts are cut down to this; each function checks its own lower limits.
constexpr int MaxDivisions = 239; // GLU caps slices and stacks here

// GLU rounds its angles to float and then takes the double sine and cosine.
double Sin(float angle)
{
    return std::sin(static_cast<double>(angle));
}
double Cos(float angle)
{
    return std::cos(static_cast<double>(angle));
}

// Accumulates vertices and normals of one primitive at a time.
class CMeshBuilder
{
public:
    // A run starts at the current vertex count with Count 0. Vertex must follow a Begin, because
    // it counts into the last run.
    void Begin(CMeshPrimitive primitive) { Mesh.Runs.push_back({primitive, Vertices(), 0}); }
    // The normal lasts until the next call and starts as (0, 0, 1), like GL's current normal.
    void Normal(float x, float y, float z) { CurrentNormal = {x, y, z}; }
    void Vertex(float x, float y, float z)
    {
        Mesh.Positions.insert(Mesh.Positions.end(), {x, y, z});
        Mesh.Normals.insert(Mesh.Normals.end(), CurrentNormal.begin(), CurrentNormal.end());
        ++Mesh.Runs.back().Count;
    }
    // Moves the mesh out, so the builder is finished after this call.
    CMesh Take() { return std::move(Mesh); }

private:
    int Vertices() const { return static_cast<int>(Mesh.VertexCount()); }
    CMesh Mesh;
    std::vector<float> CurrentNormal{0.0f, 0.0f, 1.0f};
};

// sin and cos of `divisions` equal steps around a full turn, each angle
// rounded to float first, with the first entry repeated after the last.
struct CAngleCache {
    std::vector<float> Sin, Cos;
};
// Because the repeated first entry ends each table, loops can run i = 0..divisions. The closing
// vertex then has exactly the first one's bits, and TriangleList merges the two.
template <class StepAngle>
CAngleCache FullTurn(int divisions, StepAngle stepAngle)
{
    CAngleCache cache;
    for (int i = 0; i < divisions; ++i) {
        const auto angle = static_cast<float>(stepAngle(i));
        cache.Sin.push_back(static_cast<float>(Sin(angle)));
        cache.Cos.push_back(static_cast<float>(Cos(angle)));
    }
    cache.Sin.push_back(cache.Sin.front());
    cache.Cos.push_back(cache.Cos.front());
    return cache;
}

// Spheres and cylinders step by 2 pi / divisions; disks by a sweep of 360
// degrees turned into radians, which may round differently.
CAngleCache FullTurn(int divisions)
{
    return FullTurn(divisions, [divisions](int i) { return 2 * Pi * i / divisions; });
}
CAngleCache FullDiskTurn(int divisions)
{
    // The same angle as 2 pi i / divisions, but computed in a different order, so its rounding can
    // differ.
    return FullTurn(divisions, [divisions](int i) { return ((Pi * 360.0) / 180.0) * i / divisions; });
}

} // namespace

void CMesh::Append(const CMesh& other)
{
    // The runs of `other` shift by this mesh's vertex count: with 10 vertices here, a run at First
    // 0 moves to First 10.
    const int offset = static_cast<int>(VertexCount());
    Positions.insert(Positions.end(), other.Positions.begin(), other.Positions.end());
    Normals.insert(Normals.end(), other.Normals.begin(), other.Normals.end());
    for (CMeshRun run : other.Runs) {
        run.First += offset;
        Runs.push_back(run);
    }
}

CTriangleMesh TriangleList(const CMesh& mesh)
{
    CTriangleMesh triangles;
    // The key is the raw bits of position and normal, so 0.0 and -0.0 stay distinct. Indices are
    // given in first-seen order, matching each vertex's place in the output arrays.
    std::map<std::array<std::uint32_t, 6>, std::uint32_t> welded;
    const auto index = [&](int vertex) {
        std::array<std::uint32_t, 6> bits;
        std::memcpy(bits.data(), &mesh.Positions[3 * static_cast<std::size_t>(vertex)], 3 * sizeof(float));
        std::memcpy(bits.data() + 3, &mesh.Normals[3 * static_cast<std::size_t>(vertex)], 3 * sizeof(float));
        // welded.size() is read before the insertion, so a new vertex gets the count of vertices
        // merged so far.
        const auto [found, added] = welded.try_emplace(bits, static_cast<std::uint32_t>(welded.size()));
        if (added) {
            const auto from = static_cast<std::ptrdiff_t>(3 * static_cast<std::size_t>(vertex));
            triangles.Positions.insert(triangles.Positions.end(), mesh.Positions.begin() + from,
                                       mesh.Positions.begin() + from + 3);
            triangles.Normals.insert(triangles.Normals.end(), mesh.Normals.begin() + from,
                                     mesh.Normals.begin() + from + 3);
        }
        return found->second;
    };
    const auto triangle = [&](int a, int b, int c) {
        triangles.Indices.insert(triangles.Indices.end(), {index(a), index(b), index(c)});
    };
    for (const CMeshRun& run : mesh.Runs) {
        const int v = run.First;
        // A fan of Count 5 gives (0,1,2), (0,2,3) and (0,3,4) around its first vertex.
        if (run.Primitive == CMeshPrimitive::TriangleFan) {
            for (int i = 1; i + 1 < run.Count; ++i)
                triangle(v, v + i, v + i + 1);
        } else if (run.Primitive == CMeshPrimitive::QuadStrip) {
            // Quad (0, 1, 3, 2) of each pair of vertex pairs, cut along 0-3.
            for (int i = 0; i + 3 < run.Count; i += 2) {
                triangle(v + i, v + i + 1, v + i + 3);
                triangle(v + i, v + i + 3, v + i + 2);
            }
        }
    }
    return triangles;
}

CMesh SphereMesh(double radius, int slices, int stacks, CQuadricStyle style)
{
    slices = std::min(slices, MaxDivisions);
    stacks = std::min(stacks, MaxDivisions);
    // The test `!(radius >= 0.0)` also rejects NaN; bad arguments give an empty mesh.
    if (slices < 2 || stacks < 1 || !(radius >= 0.0))
        return {};
    const CAngleCache around = FullTurn(slices);
    // Along the axis: the normals' sin and cos, and the ring radii and heights.
    std::vector<float> normalSin, normalCos, ringRadius, ringHeight;
    // There are stacks + 1 angles from 0 to pi: ring 0 is the +z pole and ring `stacks` is the -z
    // pole.
    for (int j = 0; j <= stacks; ++j) {
        const float angle = static_cast<float>(Pi * j / stacks);
        normalSin.push_back(static_cast<float>(Sin(angle)));
        normalCos.push_back(static_cast<float>(Cos(angle)));
        ringRadius.push_back(static_cast<float>(radius * Sin(angle)));
        ringHeight.push_back(static_cast<float>(radius * Cos(angle)));
    }
    // sin(pi) rounded through float is not exactly zero, so both pole rings are forced to 0.
    ringRadius.front() = 0.0f; // the poles come to a point
    ringRadius.back() = 0.0f;

    CMeshBuilder mesh;
    const auto ringNormal = [&](int i, int j) {
        // Unit normal of ring j at slice i, with x taken from the sine of the slice angle and y
        // from its cosine.
        mesh.Normal(around.Sin[i] * normalSin[j], around.Cos[i] * normalSin[j], normalCos[j]);
    };
    const auto ringVertex = [&](int i, int j) {
        mesh.Vertex(ringRadius[j] * around.Sin[i], ringRadius[j] * around.Cos[i], ringHeight[j]);
    };
    if (style == CQuadricStyle::Fill) {
        // The caps as fans around the poles, then a quad strip per stack.
        mesh.Normal(around.Sin[0] * normalSin[0], around.Cos[0] * normalSin[0], normalCos[0]);
        mesh.Begin(CMeshPrimitive::TriangleFan);
        mesh.Vertex(0.0f, 0.0f, static_cast<float>(radius));
        // The north cap walks the slices backward and the south cap forward. Seen from outside the
        // sphere, both caps then turn counter-clockwise.
        for (int i = slices; i >= 0; --i) {
            ringNormal(i, 1);
            ringVertex(i, 1);
        }
        // GLU takes this normal's slice from the stack count; only its tiny
        // sideways part depends on it.
        const int poleSlice = std::min(stacks, slices);
        mesh.Normal(around.Sin[poleSlice] * normalSin[stacks], around.Cos[poleSlice] * normalSin[stacks],
                    normalCos[stacks]);
        mesh.Begin(CMeshPrimitive::TriangleFan);
        mesh.Vertex(0.0f, 0.0f, static_cast<float>(-radius));
        for (int i = 0; i <= slices; ++i) {
            ringNormal(i, stacks - 1);
            ringVertex(i, stacks - 1);
        }
        // The rings next to the poles belong to the fans. Each strip pairs ring j + 1 with ring j
        // at every slice, so with 2 stacks there is no strip.
        for (int j = 1; j < stacks - 1; ++j) {
            mesh.Begin(CMeshPrimitive::QuadStrip);
            for (int i = 0; i <= slices; ++i) {
                ringNormal(i, j + 1);
                ringVertex(i, j + 1);
                ringNormal(i, j);
                ringVertex(i, j);
            }
        }
    } else {
        // Circles of latitude, then meridians from pole to pole.
        for (int j = 1; j < stacks; ++j) {
            mesh.Begin(CMeshPrimitive::LineStrip);
            for (int i = 0; i <= slices; ++i) {
                ringNormal(i, j);
                mesh.Vertex(ringRadius[j] * around.Sin[i], ringRadius[j] * around.Cos[i], ringHeight[j]);
            }
        }
        // Meridians stop before slice `slices`, which repeats slice 0.
        for (int i = 0; i < slices; ++i) {
            mesh.Begin(CMeshPrimitive::LineStrip);
            for (int j = 0; j <= stacks; ++j) {
                ringNormal(i, j);
                mesh.Vertex(around.Sin[i] * ringRadius[j], around.Cos[i] * ringRadius[j], ringHeight[j]);
            }
        }
    }
    return mesh.Take();
}

CMesh DiskMesh(double innerRadius, double outerRadius, int slices, int loops, CQuadricStyle style)
{
    slices = std::min(slices, MaxDivisions);
    // Arguments are rejected if inner > outer, if the outer radius is not positive, or if a radius
    // is NaN.
    if (slices < 2 || loops < 1 || !(outerRadius > 0.0) || !(innerRadius >= 0.0) || innerRadius > outerRadius)
        return {};
    const CAngleCache around = FullDiskTurn(slices);
    const auto deltaRadius = static_cast<float>(outerRadius - innerRadius);
    const auto loopRadius = [&](int j) {
        // Loop 0 is the outer edge and loop `loops` the inner one. With inner 1, outer 2 and 4
        // loops, loop 1 has radius 1.75.
        return static_cast<float>(outerRadius - deltaRadius * (static_cast<float>(j) / loops));
    };
    CMeshBuilder mesh;
    mesh.Normal(0.0f, 0.0f, 1.0f);
    const auto circlePoint = [&](float r, int i) { mesh.Vertex(r * around.Sin[i], r * around.Cos[i], 0.0f); };
    if (style == CQuadricStyle::Fill) {
        int rings = loops;
        // With no hole, the innermost loop closes as a fan around the centre instead of a strip
        // whose inner edge is a point, which leaves loops - 1 strips.
        if (innerRadius == 0.0) {
            // The innermost loop is a fan around the centre.
            rings = loops - 1;
            mesh.Begin(CMeshPrimitive::TriangleFan);
            mesh.Vertex(0.0f, 0.0f, 0.0f);
            const float r = loopRadius(loops - 1);
            // The fan walks backward, so it turns counter-clockwise seen from +z, the side of the
            // (0, 0, 1) normal.
            for (int i = slices; i >= 0; --i)
                circlePoint(r, i);
        }
        for (int j = 0; j < rings; ++j) {
            const float outer = loopRadius(j);
            const float inner = loopRadius(j + 1);
            mesh.Begin(CMeshPrimitive::QuadStrip);
            for (int i = 0; i <= slices; ++i) {
                circlePoint(outer, i);
                circlePoint(inner, i);
            }
        }
    } else if (innerRadius == outerRadius) {
        mesh.Begin(CMeshPrimitive::LineStrip);
        for (int i = 0; i <= slices; ++i)
            circlePoint(static_cast<float>(innerRadius), i);
    } else {
        // The loops as circles, then the spokes from the outside in.
        for (int j = 0; j <= loops; ++j) {
            const float r = loopRadius(j);
            mesh.Begin(CMeshPrimitive::LineStrip);
            for (int i = 0; i <= slices; ++i)
                circlePoint(r, i);
        }
        // Spokes stop before slice `slices`, which repeats slice 0.
        for (int i = 0; i < slices; ++i) {
            mesh.Begin(CMeshPrimitive::LineStrip);
            for (int j = 0; j <= loops; ++j)
                circlePoint(loopRadius(j), i);
        }
    }
    return mesh.Take();
}

CMesh CylinderMesh(double baseRadius, double topRadius, double height, int slices, int stacks, CQuadricStyle style)
{
    slices = std::min(slices, MaxDivisions);
    if (slices < 2 || stacks < 1 || !(baseRadius >= 0.0) || !(topRadius >= 0.0) || !(height >= 0.0))
        return {};
    const auto deltaRadius = static_cast<float>(baseRadius - topRadius);
    // This is the slant length of the side. It is zero only when the radii are equal and the
    // height is 0, and then there is nothing to draw.
    const auto length = static_cast<float>(std::sqrt(deltaRadius * deltaRadius + height * height));
    if (length == 0.0f)
        return {};
    // The side normal tilts toward +z when the base is wider: base 2, top 1 and height 1 give a z
    // part and an xy scale of about 0.707 each.
    const float zNormal = deltaRadius / length;
    const auto xyNormalRatio = static_cast<float>(height / length);
    const CAngleCache around = FullTurn(slices);
    std::vector<float> normalSin, normalCos;
    // The normal tables are scaled by xyNormalRatio before rounding to float, so they are built
    // apart from the position cache.
    for (int i = 0; i < slices; ++i) {
        const float angle = static_cast<float>(2 * Pi * i / slices);
        normalSin.push_back(static_cast<float>(xyNormalRatio * Sin(angle)));
        normalCos.push_back(static_cast<float>(xyNormalRatio * Cos(angle)));
    }
    normalSin.push_back(normalSin.front());
    normalCos.push_back(normalCos.front());
    const auto stackHeight = [&](int j) { return static_cast<float>(j * height / stacks); };
    const auto stackRadius = [&](int j) {
        return static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j) / stacks));
    };

    CMeshBuilder mesh;
    if (style == CQuadricStyle::Fill) {
        for (int j = 0; j < stacks; ++j) {
            const float zLow = stackHeight(j), zHigh = stackHeight(j + 1);
            const float radiusLow = stackRadius(j), radiusHigh = stackRadius(j + 1);
            mesh.Begin(CMeshPrimitive::QuadStrip);
            for (int i = 0; i <= slices; ++i) {
                // One normal serves both the low and the high vertex of each slice.
                mesh.Normal(normalSin[i], normalCos[i], zNormal);
                mesh.Vertex(radiusLow * around.Sin[i], radiusLow * around.Cos[i], zLow);
                mesh.Vertex(radiusHigh * around.Sin[i], radiusHigh * around.Cos[i], zHigh);
            }
        }
        return mesh.Take();
    }
    // Rings at every stack (the inner ones first, then bottom and top), then
    // the lines along the side.
    std::vector<int> rings;
    for (int j = 1; j < stacks; ++j)
        rings.push_back(j);
    rings.push_back(0);
    rings.push_back(stacks);
    for (int j : rings) {
        const float z = stackHeight(j), r = stackRadius(j);
        mesh.Begin(CMeshPrimitive::LineStrip);
        for (int i = 0; i <= slices; ++i) {
            mesh.Normal(normalSin[i], normalCos[i], zNormal);
            mesh.Vertex(r * around.Sin[i], r * around.Cos[i], z);
        }
    }
    for (int i = 0; i < slices; ++i) {
        // The side lines take a normal with no z part, unlike the rings; it is set before Begin
        // and still holds for the strip.
        mesh.Normal(normalSin[i], normalCos[i], 0.0f);
        mesh.Begin(CMeshPrimitive::LineStrip);
        for (int j = 0; j <= stacks; ++j) {
            const float r = stackRadius(j);
            mesh.Vertex(r * around.Sin[i], r * around.Cos[i], stackHeight(j));
        }
    }
    return mesh.Take();
}
