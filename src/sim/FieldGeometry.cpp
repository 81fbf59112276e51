/*
 * Builds the point lists for the field picture from a plain list of source positions. Field and
 * slope are both sums over the sources through one helper and differ only in the weight each
 * distance gets. Field lines step away from their source until they reach a source or run out of
 * vertices. Contours are seeded beside a source, snapped onto a strength level within their plane,
 * then traced by midpoint steps until they close or reach the step limit. Grid points feed the
 * arrow and strength-dot views.
 */
#include "sim/FieldGeometry.h"

#include <cmath>

namespace {

// A line that runs to FieldLineMaxVertices has vertices 1 to 76, so alpha falls from 1 at vertex 1
// to 0 at vertex 76.
constexpr float FieldLineFadePerVertex = 0.013333334f; // 1/75: a full line fades out
// One sixth of a unit: both the contour step and how near its start a contour must come to close.
constexpr double ContourStepScale = 0.16666666666666666;
// A contour closes only after turning through seven eighths of a full turn.
constexpr double ContourClosingTurn = 1.75 * SinglePrecisionPi;
constexpr double FirstContourLevel = 0.8;
constexpr double ContourLevelStep = 0.15;
constexpr double LastContourLevelBound = 0.05;
constexpr double SnapTolerance = 0.01;

void NormalizeOrZero(CVector3& v)
{
    const double length = v.Length();
    // A near-zero length gives the zero vector rather than a division by a tiny length.
    v = IsNearZero(length) ? CVector3() : v * (1.0 / length);
}

// Sums weight(r) along the outward unit direction of every source not at p.
template <class Weight>
CVector3 SumOverSources(const std::vector<CVector3>& sources, const CVector3& p, bool normalize, Weight weight)
{
    CVector3 sum;
    for (const CVector3& position : sources) {
        const CVector3 d = p - position;
        const double r = d.Length();
        // A source at p has no direction, so it is skipped; this is why the field ignores a source
        // at the point.
        if (IsNearZero(r))
            continue;
        sum += (d * (1.0 / r)) * weight(r);
    }
    if (normalize)
        NormalizeOrZero(sum);
    return sum;
}

// The tangent of the contour at p: the slope turned a quarter within the plane.
CVector3 ContourTangent(const std::vector<CVector3>& sources, const CVector3& p)
{
    const CVector3 g = EvaluateFieldSlope(sources, p, true);
    // The normalized slope is turned by (x, y) -> (y, -x), and z is dropped so the contour stays
    // in its plane.
    return CVector3(g.y, -g.x, 0.0);
}

} // namespace

std::vector<CVector3> FieldSources(const CPlanetArray& planets)
{
    std::vector<CVector3> sources;
    sources.reserve(planets.GetSize());
    for (const CPlanet& planet : planets)
        sources.push_back(planet.GetPosition());
    return sources;
}

CVector3 EvaluateField(const std::vector<CVector3>& sources, const CVector3& p, bool normalize)
{
    return SumOverSources(sources, p, normalize, [](double r) { return 1.0 / (r * r); });
}

CVector3 EvaluateFieldSlope(const std::vector<CVector3>& sources, const CVector3& p, bool normalize)
{
    return SumOverSources(sources, p, normalize, [](double r) { return -2.0 / (r * r * r * r); });
}

CFieldLineStep FieldLineDirection(const std::vector<CVector3>& sources, std::size_t source, const CVector3& p)
{
    CVector3 direction;
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const CVector3 d = p - sources[k];
        const double c = d.Length();
        // The hit test includes the line's own source, but TraceFieldLine first steps 0.25 out,
        // beyond 0.15, so the start does not catch it.
        if (c < FieldLineHitDistance)
            return CFieldLineStep{CVector3(), k};
        if (IsNearZero(c))
            continue;
        const CVector3 pull = (d * (1.0 / c)) * (1.0 / (c * c));
        // Each source acts with 1/c^2: its own source pushes the line away, and every other source
        // draws it in.
        if (k == source)
            direction += pull;
        else
            direction -= pull;
    }
    NormalizeOrZero(direction);
    return CFieldLineStep{direction, std::nullopt};
}

std::vector<CVector3> TraceFieldLine(const std::vector<CVector3>& sources, std::size_t source,
                                     const CVector3& seed)
{
    std::vector<CVector3> vertices;
    vertices.reserve(FieldLineMaxVertices);
    CVector3 p = sources.at(source);
    vertices.push_back(p);
    p += FieldLineStepLength * seed;
    vertices.push_back(p);
    // Checked before each step, so a hit's final vertex still fits; a line that never hits has the
    // centre, the seed step and 75 field steps.
    while (vertices.size() < FieldLineMaxVertices) {
        const CFieldLineStep step = FieldLineDirection(sources, source, p);
        if (step.HitSource) {
            vertices.push_back(sources[*step.HitSource]);
            break;
        }
        p += FieldLineStepLength * step.Direction;
        vertices.push_back(p);
    }
    return vertices;
}

float FieldLineAlpha(std::size_t vertex)
{
    return 1.0f - static_cast<float>(vertex - 1) * FieldLineFadePerVertex;
}

std::vector<double> ContourLevels()
{
    std::vector<double> levels;
    // Counts down from 0.8 by 0.15 while above 0.05: 0.8, 0.65, 0.5, 0.35, 0.2.
    for (double level = FirstContourLevel; level > LastContourLevelBound; level -= ContourLevelStep)
        levels.push_back(level);
    return levels;
}

CVector3 ContourSeed(const std::vector<CVector3>& sources, double level, std::size_t source, double z)
{
    const CVector3 position = sources.at(source);
    // At its own centre a source's contribution is skipped: q points toward the others.
    const CVector3 q = EvaluateFieldSlope(sources, position, true);
    CVector3 start = position;
    start.z = z;
    const double reach = std::sqrt(1.0 / level); // where a lone unit source has strength `level`
    // Level 0.8 reaches sqrt(1.25), about 1.12, so a plane 2 units from the source gives a
    // negative diff and the seed stays at the projection.
    const double diff = reach - std::fabs(position.z - z);
    if (diff >= 0.0) {
        // q points toward the other sources, so subtracting moves the seed away from them; a lone
        // source has q zero.
        start.x -= diff * q.x;
        start.y -= diff * q.y;
    }
    return start;
}

bool SnapToFieldLevel(const std::vector<CVector3>& sources, CVector3& p, double level)
{
    for (int evaluation = 0; evaluation < ContourSnapEvaluations; ++evaluation) {
        const CVector3 f = EvaluateField(sources, p, false);
        const CVector3 g = EvaluateFieldSlope(sources, p, false);
        const double a = f.Length() - level;
        if (std::fabs(a) <= SnapTolerance)
            return true;
        const double gradient = std::sqrt(g.x * g.x + g.y * g.y); // within the plane only
        if (!IsNearZero(gradient)) {
            // Strength above level makes a positive, so p moves against the slope, away from the
            // sources, where the field is weaker.
            p.x -= (a / gradient) * g.x;
            p.y -= (a / gradient) * g.y;
        }
    }
    return false;
}

std::vector<CVector3> TraceContour(const std::vector<CVector3>& sources, const CVector3& start)
{
    std::vector<CVector3> vertices{start};
    CVector3 tangent;
    CVector3 c = start;
    double turned = 0.0;
    for (int steps = 1;; ++steps) {
        const CVector3 previous = tangent;
        tangent = ContourTangent(sources, c);
        if (turned < ContourClosingTurn)
            turned += previous.AngleTo(tangent);
        // Midpoint step of one sixth of a unit along the contour.
        const CVector3 mid = c + 0.5 * (tangent * ContourStepScale);
        // The tangent at the half-step point sets the full step, which follows the curve better
        // than the tangent at c alone.
        c += ContourTangent(sources, mid) * ContourStepScale;
        vertices.push_back(c);
        // Requiring most of a turn first keeps the early steps near start from closing at once;
        // the closing vertex repeats start exactly.
        if (turned > ContourClosingTurn && (c - start).Length() < ContourStepScale) {
            vertices.push_back(start);
            break;
        }
        // Checked after the push, so there are at most 501 steps and 502 vertices counting start.
        if (steps > ContourMaxSteps)
            break;
    }
    return vertices;
}

std::optional<std::vector<CVector3>> PlaneContour(const std::vector<CVector3>& sources, std::size_t source,
                                                  double level, double z)
{
    CVector3 start = ContourSeed(sources, level, source, z);
    if (!SnapToFieldLevel(sources, start, level))
        return std::nullopt;
    return TraceContour(sources, start);
}

std::vector<CVector3> FieldGridPoints()
{
    std::vector<CVector3> points;
    // 11 points per axis, 1331 in all.
    constexpr int side = 2 * FieldGridExtent + 1;
    points.reserve(side * side * side);
    for (int x = -FieldGridExtent; x <= FieldGridExtent; ++x)
        for (int y = -FieldGridExtent; y <= FieldGridExtent; ++y)
            for (int z = -FieldGridExtent; z <= FieldGridExtent; ++z)
                points.emplace_back(x, y, z);
    return points;
}

std::vector<CFieldSegment> FieldVectorSegments(const std::vector<CVector3>& sources)
{
    std::vector<CFieldSegment> segments;
    for (const CVector3& point : FieldGridPoints())
        segments.push_back(CFieldSegment{point, point - EvaluateField(sources, point, true)});
    return segments;
}

std::vector<CFieldPoint> FieldStrengthPoints(const std::vector<CVector3>& sources)
{
    std::vector<CFieldPoint> points;
    for (const CVector3& point : FieldGridPoints()) {
        const double strength = EvaluateField(sources, point, false).Length();
        points.push_back(CFieldPoint{point, strength * 10.0});
    }
    return points;
}
