#pragma once

#include "sim/Vector3.h"

#include <array>

// How finely planets and their rings are tessellated, by their size on the
// screen. From FullDetailPixels across they are GLU's 25 x 25 spheres and
// 35 x 10 ring disks, drawn exactly as GLU draws them; each coarser level
// keeps the outline within half a pixel of the true circle at the largest
// size it is used for, so a planet a few pixels across costs a few triangles.

inline constexpr double FullDetailPixels = 40.0;
inline constexpr int DetailLevelCount = 5;

struct CTessellation {
    int Slices;
    int Stacks; // loops of a ring disk
};

// Level 0 is the full detail.
int DetailLevelFor(double pixelDiameter);
CTessellation SphereTessellation(int level);
CTessellation RingTessellation(int level);

// The viewing transform and projection of a frame, enough to tell how large
// a sphere appears and whether it can appear at all.
class CScreenScale
{
public:
    // Column-major GL matrices and the viewport height in pixels.
    CScreenScale(const std::array<double, 16>& modelView, const std::array<double, 16>& projection,
                 int viewportHeight);

    // Diameter in pixels of a sphere of `radius` at `centre` (drawing units),
    // measured at its point nearest the eye plane; a sphere that reaches the
    // eye plane counts as very large, one wholly behind the eye as tiny.
    double PixelDiameter(const CVector3& centre, double radius) const;

    // Pixels a drawing unit spans at the depth of `point`, across the line
    // of sight; 0 for a point at or behind the eye plane.
    double PixelsPerUnit(const CVector3& point) const;

    // False when the sphere lies wholly outside the view volume: nothing of
    // it can reach the frame.
    bool MayBeSeen(const CVector3& centre, double radius) const;

private:
    double Depth(const CVector3& point) const;

    std::array<double, 16> ModelView;
    double PixelsPerUnitAtUnitDepth;
    // The six planes bounding the view volume, (a, b, c, d) with the inside
    // where a x + b y + c z + d >= 0, (a, b, c) of unit length.
    std::array<std::array<double, 4>, 6> Planes;
};
