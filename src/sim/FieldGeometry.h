#pragma once

#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The geometry of the gravitational field picture. Every planet counts as a
// unit source with an inverse-square field, whatever its mass and whatever
// force law the simulation uses: the picture shows the layout, not the
// dynamics. All points are in simulation units; the renderer scales them.

// The planets' current positions, in array order: the field's sources.
std::vector<CVector3> FieldSources(const CPlanetArray& planets);

// The field at p, pointing away from the sources; a source at p is ignored.
// Normalized, it is a unit vector or zero.
CVector3 EvaluateField(const std::vector<CVector3>& sources, const CVector3& p, bool normalize);

// The vector that steers contours: like the field, but each source adds
// -2/r^4 along its outward direction, so it points toward the sources.
CVector3 EvaluateFieldSlope(const std::vector<CVector3>& sources, const CVector3& p, bool normalize);

// One step of a field line leaving `source`: pushed away from its own source,
// drawn toward the others. Within FieldLineHitDistance of a source the line
// has arrived there.
inline constexpr double FieldLineHitDistance = 0.15;
struct CFieldLineStep {
    CVector3 Direction; // unit or zero; zero on a hit
    std::optional<std::size_t> HitSource;
};
CFieldLineStep FieldLineDirection(const std::vector<CVector3>& sources, std::size_t source, const CVector3& p);

// The six seeds of the lines leaving each source, in drawing order.
inline constexpr std::array<CVector3, 6> FieldLineSeeds{
    CVector3(1, 0, 0), CVector3(-1, 0, 0), CVector3(0, 1, 0),
    CVector3(0, -1, 0), CVector3(0, 0, 1), CVector3(0, 0, -1)};

// The vertices of the line leaving `source` along `seed`: the source's centre,
// one step along the seed, then steps along the field; at most
// FieldLineMaxVertices, ending at the centre of the first source it reaches.
inline constexpr std::size_t FieldLineMaxVertices = 77;
inline constexpr double FieldLineStepLength = 0.25;
std::vector<CVector3> TraceFieldLine(const std::vector<CVector3>& sources, std::size_t source,
                                     const CVector3& seed);

// Vertex n >= 1 of a field line fades linearly to transparent along the line;
// after the last vertex the line's successor alpha is still applied.
float FieldLineAlpha(std::size_t vertex);

// The five field strengths around each source where contours start.
std::vector<double> ContourLevels();

// The seven planes z = -3 .. 3 that hold contours.
inline constexpr std::array<double, 7> ContourPlaneHeights{-3, -2, -1, 0, 1, 2, 3};

// Where the contour of `level` around `source` in the plane at height z is
// first looked for: the source projected onto the plane, moved away from the
// other sources by how far a lone unit source's level reaches past the plane.
CVector3 ContourSeed(const std::vector<CVector3>& sources, double level, std::size_t source, double z);

// Moves p within its plane until the field strength there is within 0.01 of
// level; false when ContourSnapEvaluations evaluations do not get there.
inline constexpr int ContourSnapEvaluations = 40;
bool SnapToFieldLevel(const std::vector<CVector3>& sources, CVector3& p, double level);

// The contour through start, traced within its plane: closed (ending at start
// again) once it has turned most of a full turn and come back near start,
// otherwise cut after ContourMaxSteps steps.
inline constexpr int ContourMaxSteps = 500;
std::vector<CVector3> TraceContour(const std::vector<CVector3>& sources, const CVector3& start);

// The contour of `level` around `source` in the plane at height z, or nothing
// when the seed cannot be snapped to the level.
std::optional<std::vector<CVector3>> PlaneContour(const std::vector<CVector3>& sources, std::size_t source,
                                                  double level, double z);

// The grid points -5 .. 5 in every direction, x outermost, then y, then z.
inline constexpr int FieldGridExtent = 5;
std::vector<CVector3> FieldGridPoints();

struct CFieldSegment {
    CVector3 From;
    CVector3 To;
};
// At every grid point a unit segment against the field (toward the sources);
// zero length where the field vanishes.
std::vector<CFieldSegment> FieldVectorSegments(const std::vector<CVector3>& sources);

struct CFieldPoint {
    CVector3 Point;
    double Size; // pixels: ten times the field strength
};
std::vector<CFieldPoint> FieldStrengthPoints(const std::vector<CVector3>& sources);
