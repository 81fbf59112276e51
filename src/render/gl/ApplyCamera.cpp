/*
 * Computes the camera pose from the view settings and planets, stores the eye and target in the
 * camera state, then multiplies gluLookAt (+z up) into the current matrix.
 */
#include "render/geometry/CameraPose.h"
#include "render/geometry/CameraState.h"
#include "render/gl/ApplyCamera.h"

#include <GL/glu.h>

void ApplyCamera(CCameraState& camera, CViewSettings& view, const CPlanetArray& planets,
                 const CDrawingSettings& drawing)
{
    const CCameraPose pose = ComputeCameraPose(view, planets, drawing, camera.CameraOffset);
    camera.LookAtPoint = pose.Target;
    camera.EyePoint = pose.Eye;
    view.ViewPosition = camera.CameraOffset;
    gluLookAt(pose.Eye.x, pose.Eye.y, pose.Eye.z, pose.Target.x, pose.Target.y, pose.Target.z, 0.0, 0.0, 1.0);
}
