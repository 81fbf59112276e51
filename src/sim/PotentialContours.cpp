#include "sim/PotentialContours.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

namespace {

// The square reaches this far beyond the farthest planet, and around a lone
// planet this many times its radius.
constexpr double SquareMargin = 1.25;
constexpr double SquareLargestRadius = 5.0;
// The levels span at most this many powers of ten of depth.
constexpr double LevelDecades = 4.0;
// The deepest level is no deeper than the potential this many grid cells
// from the surface of an attracting planet.
constexpr double NearestRingCells = 3.0;

// The square of grid points in the plane: (Cells + 1)^2 of them, row by row.
// Edge keys name the grid's edges: 2 x (point index) for the edge from a
// point to the next in its row, + 1 for the edge to the next in its column.
class CPlaneGrid
{
public:
    CPlaneGrid(const CVector3& normal, double halfSize, int cells)
        : Normal(normal), HalfSize(halfSize), Cells(cells), Spacing(2.0 * halfSize / cells)
    {
        if (!Normal.Normalize())
            Normal = CVector3(0.0, 0.0, 1.0);
        // The x and y axes for the plane z = 0.
        const CVector3 helper = std::abs(Normal.y) < 0.9 ? CVector3(0.0, 1.0, 0.0) : CVector3(1.0, 0.0, 0.0);
        U = Cross(helper, Normal);
        U.Normalize();
        V = Cross(Normal, U);
    }

    int Side() const { return Cells + 1; }
    std::size_t Index(int i, int j) const { return static_cast<std::size_t>(j) * Side() + i; }
    double Coordinate(double index) const { return -HalfSize + index * Spacing; }
    CVector3 At(double i, double j) const { return Coordinate(i) * U + Coordinate(j) * V; }

    std::vector<CVector3> Points() const
    {
        std::vector<CVector3> points;
        points.reserve(static_cast<std::size_t>(Side()) * Side());
        for (int j = 0; j < Side(); ++j)
            for (int i = 0; i < Side(); ++i)
                points.push_back(At(i, j));
        return points;
    }

    // Calls visit(i, j) for the grid points inside the sphere.
    template <class Visit>
    void ForPointsInside(const CVector3& centre, double radius, Visit visit) const
    {
        const double offPlane = Dot(centre, Normal);
        if (!(std::abs(offPlane) < radius))
            return;
        const double disc = std::sqrt(radius * radius - offPlane * offPlane);
        const double x = Dot(centre, U);
        const double y = Dot(centre, V);
        const auto first = [&](double c) { return std::max(0, static_cast<int>(std::ceil((c - disc + HalfSize) / Spacing))); };
        const auto last = [&](double c) { return std::min(Cells, static_cast<int>(std::floor((c + disc + HalfSize) / Spacing))); };
        for (int j = first(y); j <= last(y); ++j)
            for (int i = first(x); i <= last(x); ++i) {
                const double dx = Coordinate(i) - x;
                const double dy = Coordinate(j) - y;
                if (dx * dx + dy * dy < disc * disc)
                    visit(i, j);
            }
    }

    // Moves the points inside a sphere out to its surface, along the ray
    // from its centre, just outside, where the planet pulls again.
    void MoveOutOf(const CVector3& centre, double radius, std::vector<CVector3>& points) const
    {
        const double surface = radius * (1.0 + 1e-9);
        ForPointsInside(centre, radius, [&](int i, int j) {
            CVector3 out = At(i, j) - centre;
            if (!out.Normalize())
                out = Normal;
            points[Index(i, j)] = centre + surface * out;
        });
    }

    CVector3 EdgePoint(std::size_t edge, const std::vector<double>& values, double level) const
    {
        const std::size_t from = edge / 2;
        const std::size_t to = from + (edge % 2 == 0 ? 1 : static_cast<std::size_t>(Side()));
        const double t = (level - values[from]) / (values[to] - values[from]);
        const double i = static_cast<double>(from % Side());
        const double j = static_cast<double>(from / Side());
        return edge % 2 == 0 ? At(i + t, j) : At(i, j + t);
    }

    CVector3 Normal;
    CVector3 U, V;
    double HalfSize;
    int Cells;
    double Spacing;
};

double SquareHalfSize(const CPairBodies& bodies, const std::vector<double>& endRadii, const CVector3& normal)
{
    CVector3 n = normal;
    if (!n.Normalize())
        n = CVector3(0.0, 0.0, 1.0);
    double reach = 0.0;
    double largest = 0.0;
    for (std::size_t j = 0; j < bodies.Count; ++j) {
        const CVector3 position(bodies.X[j], bodies.Y[j], bodies.Z[j]);
        const CVector3 inPlane = position - Dot(position, n) * n;
        const double radius = j < endRadii.size() ? endRadii[j] : 0.0;
        reach = std::max(reach, inPlane.Length() + radius);
        largest = std::max(largest, radius);
    }
    const double half = std::max(SquareMargin * reach, SquareLargestRadius * largest);
    return std::isfinite(half) && half > 0.0 ? half : 1.0;
}

// The deepest depth on the square's sides: the levels deeper than it close
// inside the square, where shallower ones would be cut into arcs by its sides.
double DeepestOnTheSides(const std::vector<double>& depths, const CPlaneGrid& grid)
{
    double deepest = 0.0;
    const auto take = [&](int i, int j) {
        const double depth = depths[grid.Index(i, j)];
        if (std::isfinite(depth))
            deepest = std::max(deepest, depth);
    };
    for (int k = 0; k <= grid.Cells; ++k) {
        take(k, 0);
        take(k, grid.Cells);
        take(0, k);
        take(grid.Cells, k);
    }
    return deepest;
}

// Depth levels evenly spaced in their logarithm, from the deepest depth on
// the square's sides up to the deepest one a few cells away from the
// attracting planets.
std::vector<double> DepthLevels(const std::vector<double>& depths, const CPlaneGrid& grid, const CPairBodies& bodies,
                                const CPotentialLaw& law, const std::vector<double>& endRadii)
{
    std::vector<char> nearPlanet(depths.size(), 0);
    for (std::size_t j = 0; j < bodies.Count; ++j)
        if (law.G * bodies.Mass[j] > 0.0) {
            const double radius = (j < endRadii.size() ? endRadii[j] : 0.0) + NearestRingCells * grid.Spacing;
            grid.ForPointsInside(CVector3(bodies.X[j], bodies.Y[j], bodies.Z[j]), radius,
                                 [&](int i, int k) { nearPlanet[grid.Index(i, k)] = 1; });
        }
    double deepest = 0.0;
    double shallowest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < depths.size(); ++k) {
        const double depth = depths[k];
        if (!(depth > 0.0) || !std::isfinite(depth))
            continue;
        shallowest = std::min(shallowest, depth);
        if (!nearPlanet[k])
            deepest = std::max(deepest, depth);
    }
    std::vector<double> levels;
    const double low = std::max({shallowest, DeepestOnTheSides(depths, grid), deepest * std::pow(10.0, -LevelDecades)});
    if (!(deepest > low))
        return levels;
    const double ratio = deepest / low;
    for (int k = 0; k < PotentialLevels; ++k)
        levels.push_back(low * std::pow(ratio, (k + 0.5) / PotentialLevels));
    return levels;
}

// For each case of corners at or above the level (bit c for corner c, the
// corners counter-clockwise from the cell's first), the pairs of edges the
// contour joins, edge e running from corner e to corner e + 1; -1 ends the
// list. Cases 5 and 10 have two readings, settled by the cell's centre.
constexpr int EdgePairs[16][4] = {
    {-1, -1, -1, -1}, {3, 0, -1, -1}, {0, 1, -1, -1}, {3, 1, -1, -1},
    {1, 2, -1, -1},   {3, 0, 1, 2},   {0, 2, -1, -1}, {3, 2, -1, -1},
    {2, 3, -1, -1},   {0, 2, -1, -1}, {0, 1, 2, 3},   {1, 2, -1, -1},
    {1, 3, -1, -1},   {0, 1, -1, -1}, {3, 0, -1, -1}, {-1, -1, -1, -1},
};

// The contour pieces of one level, cell by cell, joined into lines.
class CLevelTracer
{
public:
    CLevelTracer(const CPlaneGrid& grid, const std::vector<double>& values) : Grid(grid), Values(values) {}

    // cells: the cells (index of their first corner) that the level crosses.
    void Trace(double level, double depthShare, const std::vector<std::size_t>& cells, std::vector<CContourLine>& lines)
    {
        Pieces.clear();
        PiecesAt.clear();
        for (const std::size_t cell : cells)
            AddCell(static_cast<int>(cell % Grid.Side()), static_cast<int>(cell / Grid.Side()), level);
        Join(level, depthShare, lines);
    }

private:
    struct CPiece {
        std::size_t From, To; // edge keys
        bool Used = false;
    };

    void AddCell(int i, int j, double level)
    {
        const std::size_t corners[4] = {Grid.Index(i, j), Grid.Index(i + 1, j), Grid.Index(i + 1, j + 1),
                                        Grid.Index(i, j + 1)};
        const std::size_t edges[4] = {2 * corners[0], 2 * corners[1] + 1, 2 * corners[3], 2 * corners[0] + 1};
        int index = 0;
        double sum = 0.0;
        for (int c = 0; c < 4; ++c) {
            const double value = Values[corners[c]];
            if (!std::isfinite(value))
                return;
            sum += value;
            if (value >= level)
                index |= 1 << c;
        }
        // A saddle: whether the high corners join across the centre.
        if ((index == 5 || index == 10) && 0.25 * sum >= level)
            index = 15 - index;
        const int* pairs = EdgePairs[index];
        for (int k = 0; k < 4 && pairs[k] >= 0; k += 2)
            AddPiece(edges[pairs[k]], edges[pairs[k + 1]]);
    }

    void AddPiece(std::size_t from, std::size_t to)
    {
        const std::size_t piece = Pieces.size();
        Pieces.push_back({from, to});
        PiecesAt[from].push_back(piece);
        PiecesAt[to].push_back(piece);
    }

    // The unused piece at an edge other than `piece`, if any.
    std::optional<std::size_t> Next(std::size_t edge, std::size_t piece) const
    {
        const auto found = PiecesAt.find(edge);
        if (found == PiecesAt.end())
            return std::nullopt;
        for (const std::size_t other : found->second)
            if (other != piece && !Pieces[other].Used)
                return other;
        return std::nullopt;
    }

    void Join(double level, double depthShare, std::vector<CContourLine>& lines)
    {
        for (std::size_t first = 0; first < Pieces.size(); ++first) {
            if (Pieces[first].Used)
                continue;
            Pieces[first].Used = true;
            std::deque<std::size_t> edges{Pieces[first].From, Pieces[first].To};
            // Forward from the piece's end, then backward from its start.
            for (std::size_t piece = first; const std::optional<std::size_t> next = Next(edges.back(), piece);) {
                piece = *next;
                Pieces[piece].Used = true;
                edges.push_back(Pieces[piece].From == edges.back() ? Pieces[piece].To : Pieces[piece].From);
            }
            for (std::size_t piece = first; const std::optional<std::size_t> next = Next(edges.front(), piece);) {
                piece = *next;
                Pieces[piece].Used = true;
                edges.push_front(Pieces[piece].From == edges.front() ? Pieces[piece].To : Pieces[piece].From);
            }
            CContourLine& line = lines.emplace_back();
            line.Depth = depthShare;
            for (const std::size_t edge : edges)
                line.Points.push_back(Grid.EdgePoint(edge, Values, level));
        }
    }

    const CPlaneGrid& Grid;
    const std::vector<double>& Values;
    std::vector<CPiece> Pieces;
    std::unordered_map<std::size_t, std::vector<std::size_t>> PiecesAt;
};

} // namespace

CPotentialContours ComputePotentialContours(const CPairBodies& bodies, const CPotentialLaw& law,
                                            const std::vector<double>& endRadii, const CVector3& normal, int cells)
{
    CPotentialContours contours;
    if (bodies.Count == 0 || cells < 1)
        return contours;
    const CPlaneGrid grid(normal, SquareHalfSize(bodies, endRadii, normal), cells);
    std::vector<CVector3> points = grid.Points();
    for (std::size_t j = 0; j < bodies.Count && j < endRadii.size(); ++j)
        grid.MoveOutOf(CVector3(bodies.X[j], bodies.Y[j], bodies.Z[j]), endRadii[j], points);
    std::vector<double> depths;
    PotentialAtPoints(bodies, law, points, depths);

    // Potential into depth below the reference.
    double reference = 0.0;
    if (!(law.Exponent > 1.0)) {
        reference = -std::numeric_limits<double>::infinity();
        for (const double value : depths)
            if (std::isfinite(value))
                reference = std::max(reference, value);
    }
    for (double& value : depths)
        value = reference - value;
    contours.Levels = DepthLevels(depths, grid, bodies, law, endRadii);
    const std::vector<double>& levels = contours.Levels;

    // The cells each level crosses: above the cell's lowest corner, at most its highest.
    std::vector<std::vector<std::size_t>> crossed(levels.size());
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const std::size_t first = grid.Index(i, j);
            const auto [low, high] = std::minmax({depths[first], depths[first + 1], depths[first + grid.Side()],
                                                  depths[first + grid.Side() + 1]});
            for (auto level = std::upper_bound(levels.begin(), levels.end(), low);
                 level != levels.end() && *level <= high; ++level)
                crossed[static_cast<std::size_t>(level - levels.begin())].push_back(first);
        }
    CLevelTracer tracer(grid, depths);
    for (std::size_t k = 0; k < levels.size(); ++k)
        tracer.Trace(levels[k], (k + 0.5) / levels.size(), crossed[k], contours.Lines);
    return contours;
}
