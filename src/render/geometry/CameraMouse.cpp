#include "render/geometry/CameraMouse.h"
#include "render/geometry/CameraState.h"

#include <cmath>

namespace {

// Shortest offset a zoom leaves (single precision, as the drag fractions).
constexpr double MinimumZoomLength = 0.02f;

// Keeps the polar angle off the poles so the up vector (0, 0, 1) never lies
// along the line of sight of a mouse-controlled eye.
constexpr double SmallestPolarAngle = 1e-7;
constexpr double LargestPolarAngle = SinglePrecisionPi - 1e-7;

bool& DraggingFlag(CCameraState& camera, bool leftButton)
{
    return leftButton ? camera.LeftDragging : camera.RightDragging;
}

// A drag as a fraction of the client extent; an extent of zero or less has no
// measurable movement.
float DragFraction(int delta, int extent)
{
    if (extent <= 0)
        return 0.0f;
    return static_cast<float>(delta) / static_cast<float>(extent);
}

// Turns the offset on its sphere; false when it has no length to turn.
bool RotateOffset(CVector3& offset, float fx, float fy, float speed)
{
    const double r = offset.Length();
    if (IsNearZero(r))
        return false;
    const double theta = std::atan2(offset.y, offset.x) - speed * fx;
    double phi = std::acos(offset.z / r) - speed * fy;
    if (phi <= 0.0)
        phi = SmallestPolarAngle;
    else if (phi >= SinglePrecisionPi)
        phi = LargestPolarAngle;
    offset = r * CVector3(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
    return true;
}

// Stretches the offset by the factor; a negative factor reverses it.
void ZoomOffset(CVector3& offset, double factor)
{
    const double length = offset.Length() * factor;
    CVector3 zoomed = offset;
    zoomed.Normalize();
    zoomed = length * zoomed;
    if (zoomed.Length() < MinimumZoomLength) {
        zoomed.Normalize();
        zoomed = MinimumZoomLength * zoomed;
    }
    offset = zoomed;
}

} // namespace

bool CameraMouseDown(CCameraState& camera, bool leftButton, int x, int y)
{
    const std::int32_t previousCaptures = camera.CaptureCount;
    ++camera.CaptureCount;
    camera.LastMouseX = x;
    camera.LastMouseY = y;
    DraggingFlag(camera, leftButton) = true;
    return previousCaptures <= 0;
}

bool CameraMouseUp(CCameraState& camera, bool leftButton)
{
    bool& dragging = DraggingFlag(camera, leftButton);
    if (!dragging)
        return false;
    dragging = false;
    --camera.CaptureCount;
    return camera.CaptureCount <= 0;
}

bool CameraMouseMove(CCameraState& camera, const CViewSettings& view, bool leftHeld, bool rightHeld,
                     int x, int y, int clientWidth, int clientHeight)
{
    if (camera.CaptureCount < 1)
        return false;
    if (view.LookAtOption != LookAtMouseControlled && view.LookFromOption != LookFromMouseControlled)
        return false;

    const float fx = DragFraction(x - camera.LastMouseX, clientWidth);
    const float fy = DragFraction(y - camera.LastMouseY, clientHeight);
    // The turn per event grows with the square of the distance moved.
    const float speed = std::sqrt(fx * fx + fy * fy) * 100.0f;

    bool changed = false;
    if (leftHeld)
        changed = RotateOffset(camera.CameraOffset, fx, fy, speed);
    if (rightHeld) {
        // A drag of more than a fifth of the height upwards reverses the offset.
        ZoomOffset(camera.CameraOffset, fy * 5.0f + 1.0f);
        changed = true;
    }
    camera.LastMouseX = x;
    camera.LastMouseY = y;
    return changed;
}

bool CameraMouseWheel(CCameraState& camera, const CViewSettings& view, int angleDelta)
{
    if (view.LookAtOption != LookAtMouseControlled && view.LookFromOption != LookFromMouseControlled)
        return false;
    if (angleDelta == 0)
        return false;
    // Powers keep every zoom positive, however fast the wheel turns, and make
    // a notch back undo a notch forward.
    const double notches = angleDelta / static_cast<double>(WheelNotch);
    ZoomOffset(camera.CameraOffset, std::pow(WheelNotchZoom, notches));
    return true;
}
