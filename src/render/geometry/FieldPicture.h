#pragma once

#include "sim/Vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

enum FieldVisualizationTypes : std::int32_t {
    FieldNone = 0,
    FieldLines = 1,
    FieldContours = 2,
    FieldVectors = 3,
    FieldPoints = 4,
};

// A contour the picture tries: around which source, at which level, and its
// vertices (x, y, z in drawing units), none when the seed could not be
// snapped to the level.
struct CFieldContour {
    std::size_t Source;
    double Level;
    std::vector<float> Vertices;
};

// The field lines, all in one array: each line's vertices, x, y, z, from
// Firsts[i], Counts[i] of them; and each vertex's colour, the field colour
// with the line's fade, which starts each line from the alpha the line
// before it ended with.
struct CFieldLines {
    std::vector<float> Vertices;
    std::vector<float> Colors; // r, g, b, a of each vertex
    std::vector<int> Firsts;
    std::vector<int> Counts;
};

// The geometry of the field picture in one style, in drawing units and
// single precision, as the GL receives it.
struct CFieldPicture {
    CFieldLines Lines;
    std::vector<std::vector<CFieldContour>> PlaneContours; // each plane's, in drawing order
    std::vector<float> Segments;                           // vectors style: two vertices each
    std::vector<float> Points;                             // points style: x, y, z of each grid point
    std::vector<double> PointSizes;                        // and its size in pixels of the screen
};

// The colour of the field picture: opaque blue.
inline constexpr std::array<float, 4> FieldColorRgba{0.0f, 0.0f, 1.0f, 1.0f};

// The picture of `style` for unit sources at `sources` (simulation units),
// drawn at distance scale `scale`; empty for a style that draws nothing.
CFieldPicture ComputeFieldPicture(std::int32_t style, const std::vector<CVector3>& sources, double scale);

// The picture of the last arrangement asked for, computed again only when
// the style, a source or the scale has changed: a still scene (a paused
// simulation, a turning camera) draws its field without recomputing it.
class CFieldPictureCache
{
public:
    const CFieldPicture& PictureFor(std::int32_t style, const std::vector<CVector3>& sources, double scale);

private:
    struct CArrangement {
        std::int32_t Style;
        std::vector<CVector3> Sources;
        double Scale;
        bool operator==(const CArrangement& other) const;
    };
    std::optional<CArrangement> Arrangement;
    CFieldPicture Picture;
};
