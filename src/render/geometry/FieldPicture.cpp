/*
 * Turns a field scene into single-precision arrays ready for the GL. MakeFieldScene gathers
 * positions, masses, touch and drawn radii, the potential law and a plane normal from the planets
 * and settings. ComputeFieldPicture then picks one builder by style, and that builder appends
 * vertices in drawing units, plus colours where the style has them, into a fresh CFieldPicture.
 * The first four styles read only positions, while the gravity and potential styles hand the whole
 * scene to the kernels. CFieldPictureCache keeps the last style, scene and scale and rebuilds only
 * when one of them differs bit for bit.
 */
#include "render/geometry/FieldPicture.h"

#include "sim/FieldGeometry.h"
#include "sim/GravityFieldLines.h"
#include "sim/PairSums.h"
#include "sim/PlanetBodies.h"
#include "sim/PotentialContours.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void AppendScaled(std::vector<float>& into, const CVector3& point, double scale)
{
    // Scales in double precision and narrows to float only when storing. Every point adds three
    // floats, so a vertex's index is the float count divided by three.
    const CVector3 drawn = scale * point;
    into.insert(into.end(), {static_cast<float>(drawn.x), static_cast<float>(drawn.y), static_cast<float>(drawn.z)});
}

std::vector<float> Scaled(const std::vector<CVector3>& points, double scale)
{
    std::vector<float> drawn;
    drawn.reserve(3 * points.size());
    for (const CVector3& point : points)
        AppendScaled(drawn, point, scale);
    return drawn;
}

void AppendColor(std::vector<float>& colors, float alpha)
{
    colors.insert(colors.end(), {FieldColorRgba[0], FieldColorRgba[1], FieldColorRgba[2], alpha});
}

void AddFieldLines(CFieldPicture& picture, const std::vector<CVector3>& sources, double scale)
{
    CFieldLines& lines = picture.Lines;
    // The first line starts from the field colour's own alpha, and each later line starts from the
    // alpha FieldLineAlpha gives for the previous line's vertex count.
    float previousEnd = FieldColorRgba[3];
    for (std::size_t source = 0; source < sources.size(); ++source)
        for (const CVector3& seed : FieldLineSeeds) {
            const std::vector<CVector3> line = TraceFieldLine(sources, source, seed);
            // Firsts and Counts count vertices, not floats: a line that begins after 30 stored
            // floats starts at vertex 10.
            lines.Firsts.push_back(static_cast<int>(lines.Vertices.size() / 3));
            lines.Counts.push_back(static_cast<int>(line.size()));
            for (std::size_t n = 0; n < line.size(); ++n) {
                AppendScaled(lines.Vertices, line[n], scale);
                AppendColor(lines.Colors, n == 0 ? previousEnd : FieldLineAlpha(n));
            }
            previousEnd = FieldLineAlpha(line.size());
        }
}

// Each plane gets one entry per source per level, grouped source by source. A contour that fails
// keeps its entry with no vertices, so every entry stays at a fixed position.
void AddContours(CFieldPicture& picture, const std::vector<CVector3>& sources, double scale)
{
    for (const double z : ContourPlaneHeights) {
        std::vector<CFieldContour>& plane = picture.PlaneContours.emplace_back();
        for (std::size_t source = 0; source < sources.size(); ++source)
            for (const double level : ContourLevels()) {
                const std::optional<std::vector<CVector3>> contour = PlaneContour(sources, source, level, z);
                plane.push_back({source, level, contour ? Scaled(*contour, scale) : std::vector<float>()});
            }
    }
}

// The bodies of the scene as the kernels read them.
CPairBodyArrays SceneBodies(const CFieldScene& scene)
{
    // Reads Masses and TouchRadii at every index of Positions, so both must be at least as long as
    // Positions.
    CPairBodyArrays bodies;
    bodies.Resize(scene.Positions.size());
    for (std::size_t i = 0; i < scene.Positions.size(); ++i)
        bodies.Set(i, scene.Positions[i], scene.Masses[i], scene.TouchRadii[i]);
    return bodies;
}

// Each line fades in from nothing where it starts far out, and is at full
// colour over the last third of its way into a planet.
void AddGravityLines(CFieldPicture& picture, const CFieldScene& scene, double scale)
{
    constexpr double FadeShare = 2.0 / 3.0;
    const CPairBodyArrays bodies = SceneBodies(scene);
    CFieldLines& lines = picture.GravityLines;
    for (const CGravityFieldLine& line : TraceGravityFieldLines(bodies.View(), scene.Law, scene.DrawnRadii)) {
        lines.Firsts.push_back(static_cast<int>(lines.Vertices.size() / 3));
        lines.Counts.push_back(static_cast<int>(line.Points.size()));
        // A first pass totals the polyline's length, because the fade of every vertex in the
        // second pass needs it.
        double length = 0.0;
        for (std::size_t k = 1; k < line.Points.size(); ++k)
            length += (line.Points[k] - line.Points[k - 1]).Length();
        double travelled = 0.0;
        for (std::size_t k = 0; k < line.Points.size(); ++k) {
            if (k > 0)
                travelled += (line.Points[k] - line.Points[k - 1]).Length();
            AppendScaled(lines.Vertices, line.Points[k], scale);
            const float alpha = static_cast<float>(std::min(1.0, travelled / (FadeShare * length)));
            lines.Colors.insert(lines.Colors.end(), {GravityLineRgb[0], GravityLineRgb[1], GravityLineRgb[2], alpha});
        }
    }
}

void AddPotentialContours(CFieldPicture& picture, const CFieldScene& scene, double scale)
{
    const CPairBodyArrays bodies = SceneBodies(scene);
    CFieldLines& lines = picture.PotentialLines;
    for (const CContourLine& line :
         ComputePotentialContours(bodies.View(), scene.Law, scene.DrawnRadii, scene.PlaneNormal).Lines) {
        lines.Firsts.push_back(static_cast<int>(lines.Vertices.size() / 3));
        lines.Counts.push_back(static_cast<int>(line.Points.size()));
        // The whole contour gets one opaque colour, taken from the depth of its level.
        const std::array<float, 3> rgb = DepthColor(line.Depth);
        for (const CVector3& point : line.Points) {
            AppendScaled(lines.Vertices, point, scale);
            lines.Colors.insert(lines.Colors.end(), {rgb[0], rgb[1], rgb[2], 1.0f});
        }
    }
}

void AddSegments(CFieldPicture& picture, const std::vector<CVector3>& sources, double scale)
{
    // Segments holds From and then To for each segment, so segment k occupies floats 6k to 6k+5.
    for (const CFieldSegment& segment : FieldVectorSegments(sources)) {
        AppendScaled(picture.Segments, segment.From, scale);
        AppendScaled(picture.Segments, segment.To, scale);
    }
}

void AddPoints(CFieldPicture& picture, const std::vector<CVector3>& sources, double scale)
{
    for (const CFieldPoint& point : FieldStrengthPoints(sources)) {
        AppendScaled(picture.Points, point.Point, scale);
        // PointSizes runs parallel to Points: size i belongs to floats 3i to 3i+2.
        picture.PointSizes.push_back(point.Size);
    }
}

bool SameBits(double a, double b)
{
    // Compares the stored bytes, so unlike ==, a NaN equals an identical NaN and 0.0 differs from
    // -0.0.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(const CVector3& a, const CVector3& b)
{
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    // The four-iterator form of std::equal also returns false when the sizes differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const T& x, const T& y) { return SameBits(x, y); });
}

} // namespace

std::array<float, 3> DepthColor(double depthShare)
{
    constexpr std::array<std::array<float, 3>, 4> Stops{
        {{0.25f, 0.35f, 1.0f}, {0.0f, 0.85f, 0.9f}, {1.0f, 0.9f, 0.2f}, {1.0f, 0.25f, 0.1f}}};
    // Maps the clamped share onto 0..3 across the four stops. The stop index is held to 2, so a
    // share of 1 lands exactly on the last stop with f = 1. Example: a share of 0.5 gives t = 1.5,
    // halfway from cyan to yellow, which is (0.5, 0.875, 0.55).
    const double t = std::clamp(depthShare, 0.0, 1.0) * (Stops.size() - 1);
    const std::size_t stop = std::min(static_cast<std::size_t>(t), Stops.size() - 2);
    const float f = static_cast<float>(t - static_cast<double>(stop));
    std::array<float, 3> rgb;
    for (std::size_t c = 0; c < 3; ++c)
        rgb[c] = Stops[stop][c] + f * (Stops[stop + 1][c] - Stops[stop][c]);
    return rgb;
}

bool CFieldScene::operator==(const CFieldScene& other) const
{
    // Compares the law only through its four fields, G, Exponent, DistanceScale and
    // RadiusSumScale, each bit for bit.
    return SameBits(Positions, other.Positions) && SameBits(Masses, other.Masses) &&
           SameBits(TouchRadii, other.TouchRadii) && SameBits(DrawnRadii, other.DrawnRadii) &&
           SameBits(Law.G, other.Law.G) && SameBits(Law.Exponent, other.Law.Exponent) &&
           SameBits(Law.DistanceScale, other.Law.DistanceScale) &&
           SameBits(Law.RadiusSumScale, other.Law.RadiusSumScale) && SameBits(PlaneNormal, other.PlaneNormal);
}

CFieldScene SourcesScene(const std::vector<CVector3>& sources)
{
    // Gives unit masses and zero radii, and keeps the law and plane normal as default-constructed.
    CFieldScene scene;
    scene.Positions = sources;
    scene.Masses.assign(sources.size(), 1.0);
    scene.TouchRadii.assign(sources.size(), 0.0);
    scene.DrawnRadii.assign(sources.size(), 0.0);
    return scene;
}

CFieldScene MakeFieldScene(const CPlanetArray& planets, const CDrawingSettings& drawingSettings,
                           const CSimulationSettings& simulationSettings,
                           const CEnvironmentSettings& environmentSettings)
{
    CFieldScene scene;
    const CTouchScale touch = drawingSettings.GetTouchScale();
    const double scale = drawingSettings.GetDistanceScale();
    for (const CPlanet& planet : planets) {
        scene.Positions.push_back(planet.GetPosition());
        scene.Masses.push_back(planet.Mass);
        scene.TouchRadii.push_back(touch.TouchRadius(planet.Radius, simulationSettings.CollisionsUseTrueRadii));
        // Lines end where the planet is seen.
        scene.DrawnRadii.push_back(scale > 0.0 ? drawingSettings.GetDrawnRadius(planet.Radius) / scale : 0.0);
    }
    scene.Law = ScenePotentialLaw(simulationSettings, touch);
    // Only the first solar plane counts; with none, the normal stays (0, 0, 1).
    if (!environmentSettings.SolarPlanes.empty())
        scene.PlaneNormal = environmentSettings.SolarPlanes.front().Normal;
    return scene;
}

CFieldPicture ComputeFieldPicture(std::int32_t style, const CFieldScene& scene, double scale)
{
    const std::vector<CVector3>& sources = scene.Positions;
    CFieldPicture picture;
    switch (style) {
    case FieldLines:
        AddFieldLines(picture, sources, scale);
        break;
    case FieldContours:
        AddContours(picture, sources, scale);
        break;
    case FieldVectors:
        AddSegments(picture, sources, scale);
        break;
    case FieldPoints:
        AddPoints(picture, sources, scale);
        break;
    case FieldGravityLines:
        AddGravityLines(picture, scene, scale);
        break;
    case FieldPotential:
        AddPotentialContours(picture, scene, scale);
        break;
    // FieldNone and any unknown style leave the picture empty.
    default:
        break;
    }
    return picture;
}

bool CFieldPictureCache::CArrangement::operator==(const CArrangement& other) const
{
    // Compares Style by value and Scale and Scene bit for bit, so a NaN scale still matches
    // itself.
    return Style == other.Style && SameBits(Scale, other.Scale) && Scene == other.Scene;
}

// The returned reference points into the cache, so a later call with a different arrangement
// overwrites the picture it refers to.
const CFieldPicture& CFieldPictureCache::PictureFor(std::int32_t style, const CFieldScene& scene, double scale)
{
    CArrangement arrangement{style, scene, scale};
    // Arrangement is empty before the first request, so that request always computes.
    if (Arrangement != arrangement) {
        Picture = ComputeFieldPicture(style, scene, scale);
        Arrangement = std::move(arrangement);
    }
    return Picture;
}
