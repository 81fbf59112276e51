#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "sim/Planet.h"
#include "render/geometry/CameraState.h"
#include "sim/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// Where the eye sits and where it looks, in drawing units, and the planet
// indices of the view settings as the pose used them.
struct CCameraPose {
    CVector3 Eye;
    CVector3 Target;
    std::int32_t LookAtPlanet = -1;
    std::int32_t LookFromPlanet = -1;
};

// A planet index that the chosen options use is corrected to 0 when it is
// negative or past the last planet; with no planets at all the missing
// planet stands at the origin.
CCameraPose ComputeCameraPose(const CViewSettings& view, const CPlanetArray& planets,
                              const CDrawingSettings& drawing, const CVector3& cameraOffset);

// The view keeps what a frame drew from: the eye and target in the camera,
// the corrected planet indices and the offset in the view settings, so that
// a saved scene keeps the last view.
void KeepCameraPose(const CCameraPose& pose, CCameraState& camera, CViewSettings& view);

// The planet the camera moves with, so that the picture shows the scene as
// seen from it: the planet looked at, or the eye's planet when the camera
// looks on from it; none while the camera stays put. Indices are corrected
// as the pose corrects them.
std::optional<std::size_t> FollowedPlanet(const CViewSettings& view, std::size_t planetCount);
