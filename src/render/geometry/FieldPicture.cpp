#include "render/geometry/FieldPicture.h"

#include "sim/FieldGeometry.h"

#include <cstring>

namespace {

void AppendScaled(std::vector<float>& into, const CVector3& point, double scale)
{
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
    float previousEnd = FieldColorRgba[3];
    for (std::size_t source = 0; source < sources.size(); ++source)
        for (const CVector3& seed : FieldLineSeeds) {
            const std::vector<CVector3> line = TraceFieldLine(sources, source, seed);
            lines.Firsts.push_back(static_cast<int>(lines.Vertices.size() / 3));
            lines.Counts.push_back(static_cast<int>(line.size()));
            for (std::size_t n = 0; n < line.size(); ++n) {
                AppendScaled(lines.Vertices, line[n], scale);
                AppendColor(lines.Colors, n == 0 ? previousEnd : FieldLineAlpha(n));
            }
            previousEnd = FieldLineAlpha(line.size());
        }
}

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

void AddSegments(CFieldPicture& picture, const std::vector<CVector3>& sources, double scale)
{
    for (const CFieldSegment& segment : FieldVectorSegments(sources)) {
        AppendScaled(picture.Segments, segment.From, scale);
        AppendScaled(picture.Segments, segment.To, scale);
    }
}

void AddPoints(CFieldPicture& picture, const std::vector<CVector3>& sources, double scale)
{
    for (const CFieldPoint& point : FieldStrengthPoints(sources)) {
        AppendScaled(picture.Points, point.Point, scale);
        picture.PointSizes.push_back(point.Size);
    }
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

CFieldPicture ComputeFieldPicture(std::int32_t style, const std::vector<CVector3>& sources, double scale)
{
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
    default:
        break;
    }
    return picture;
}

// Bit for bit, so that a scene of absurd (NaN) positions is still recognised.
bool CFieldPictureCache::CArrangement::operator==(const CArrangement& other) const
{
    if (Style != other.Style || !SameBits(Scale, other.Scale) || Sources.size() != other.Sources.size())
        return false;
    for (std::size_t i = 0; i < Sources.size(); ++i)
        if (!SameBits(Sources[i].x, other.Sources[i].x) || !SameBits(Sources[i].y, other.Sources[i].y) ||
            !SameBits(Sources[i].z, other.Sources[i].z))
            return false;
    return true;
}

const CFieldPicture& CFieldPictureCache::PictureFor(std::int32_t style, const std::vector<CVector3>& sources,
                                                    double scale)
{
    CArrangement arrangement{style, sources, scale};
    if (Arrangement != arrangement) {
        Picture = ComputeFieldPicture(style, sources, scale);
        Arrangement = std::move(arrangement);
    }
    return Picture;
}
