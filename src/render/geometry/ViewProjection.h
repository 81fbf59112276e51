#pragma once

#include "render/geometry/CameraPose.h"
#include "sim/Vector3.h"

#include <optional>

// A point of the scene as the frame shows it: in pixels from the top left
// corner of the view, and its distance in front of the eye along the line of
// sight (drawing units).
struct CScreenPoint {
    double X;
    double Y;
    double Depth;
};

// A half line from the eye through a pixel; Direction has unit length.
struct CRay {
    CVector3 Origin;
    CVector3 Direction;
};

// The frame's camera and perspective as plain numbers: the transform that
// gluLookAt (up along +z) and gluPerspective set up, and its inverse, so that
// what the mouse points at is computed without GL.
class CViewProjection
{
public:
    // Nothing when the view is empty or the camera has no direction to look
    // in (eye at the target, or looking straight along the z axis, where GL
    // draws nothing either).
    static std::optional<CViewProjection> Make(const CCameraPose& pose, float fieldOfView, int width, int height);

    // Nothing for a point behind the near plane, which the frame does not show.
    std::optional<CScreenPoint> Project(const CVector3& point) const;
    // The ray from the eye through the point (x, y) of the view, in pixels.
    CRay RayThrough(double x, double y) const;
    // Where that ray meets the plane through the camera's target facing the eye.
    CVector3 OnTargetPlane(double x, double y) const;
    // Pixels one drawing unit spans at this depth, across the line of sight.
    double PixelsPerUnit(double depth) const { return Focal / depth; }
    // Distance of the target in front of the eye.
    double TargetDepth() const;

    const CVector3& Eye() const { return EyePoint; }
    const CVector3& Forward() const { return ForwardAxis; }
    double NearPlane() const { return Near; }
    int Width() const { return ViewWidth; }
    int Height() const { return ViewHeight; }

private:
    CViewProjection() = default;

    CVector3 EyePoint;
    CVector3 TargetPoint;
    CVector3 ForwardAxis;
    CVector3 SideAxis;
    CVector3 UpAxis;
    double Focal = 1.0; // pixels per unit across the line of sight at depth 1
    double Near = 0.0;
    int ViewWidth = 0;
    int ViewHeight = 0;
};
