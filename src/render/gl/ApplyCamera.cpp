#include "render/gl/ApplyCamera.h"

#include <GL/glu.h>

CCameraPose ApplyCamera(const CViewSettings& view, const CPlanetArray& planets, const CDrawingSettings& drawing,
                        const CVector3& cameraOffset)
{
    const CCameraPose pose = ComputeCameraPose(view, planets, drawing, cameraOffset);
    gluLookAt(pose.Eye.x, pose.Eye.y, pose.Eye.z, pose.Target.x, pose.Target.y, pose.Target.z, 0.0, 0.0, 1.0);
    return pose;
}
