/*
 * Turns the GL camera into plain numbers. Make derives orthonormal forward, side and up axes, a
 * focal length in pixels and the near plane from the pose and the projection. Project maps scene
 * points to pixels; RayThrough and OnTargetPlane map pixels back into the scene. Every query reads
 * only fields that Make set, so a view exists only as Make returns it.
 */
#include "render/geometry/ViewProjection.h"

#include "render/geometry/Projection.h"

#include <cmath>
#include <numbers>

std::optional<CViewProjection> CViewProjection::Make(const CCameraPose& pose, float fieldOfView, int width,
                                                     int height)
{
    const std::optional<CProjection> projection = ComputeProjection(width, height, fieldOfView, CVector3());
    if (!projection)
        return std::nullopt;
    CViewProjection view;
    view.ForwardAxis = pose.Target - pose.Eye;
    if (!view.ForwardAxis.Normalize())
        return std::nullopt;
    // As gluLookAt builds its axes, with up along +z.
    view.SideAxis = Cross(view.ForwardAxis, CVector3(0.0, 0.0, 1.0));
    if (!view.SideAxis.Normalize())
        return std::nullopt;
    view.UpAxis = Cross(view.SideAxis, view.ForwardAxis);
    view.EyePoint = pose.Eye;
    view.TargetPoint = pose.Target;
    // gluPerspective turns degrees into radians with the double-precision pi.
    view.Focal = 0.5 * height / std::tan(projection->FieldOfViewY * std::numbers::pi / 360.0);
    view.Near = projection->NearPlane;
    view.ViewWidth = width;
    view.ViewHeight = height;
    // A non-finite eye makes this dot product non-finite, so such a pose is rejected here too.
    if (!std::isfinite(view.Focal) || !std::isfinite(Dot(view.EyePoint, view.ForwardAxis)))
        return std::nullopt;
    return view;
}

std::optional<CScreenPoint> CViewProjection::Project(const CVector3& point) const
{
    const CVector3 d = point - EyePoint;
    const double depth = Dot(d, ForwardAxis);
    // Negated so that a NaN depth is rejected as well.
    if (!(depth >= Near))
        return std::nullopt;
    const double scale = Focal / depth;
    // Screen y grows downward, so the up component is subtracted from the centre.
    return CScreenPoint{0.5 * ViewWidth + Dot(d, SideAxis) * scale, 0.5 * ViewHeight - Dot(d, UpAxis) * scale,
                        depth};
}

CRay CViewProjection::RayThrough(double x, double y) const
{
    // Inverts Project at depth Focal: the pixel's offset from the centre gives the side and up
    // parts, and the forward part is Focal.
    CVector3 direction = Focal * ForwardAxis + (x - 0.5 * ViewWidth) * SideAxis + (0.5 * ViewHeight - y) * UpAxis;
    direction.Normalize();
    return {EyePoint, direction};
}

CVector3 CViewProjection::OnTargetPlane(double x, double y) const
{
    const CRay ray = RayThrough(x, y);
    // Every ray through the view runs forward, so it meets the plane.
    return ray.Origin + (TargetDepth() / Dot(ray.Direction, ForwardAxis)) * ray.Direction;
}

double CViewProjection::TargetDepth() const
{
    return Dot(TargetPoint - EyePoint, ForwardAxis);
}
