#pragma once

#include "doc/DrawingSettings.h"
#include "doc/ViewSettings.h"
#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <cstddef>
#include <optional>

struct CCameraPose {
    CVector3 Eye;
    CVector3 Target;
};

// Where the eye sits and where it looks, in drawing units. A planet index that
// the chosen options use is corrected to 0 in `view` when it is negative or
// past the last planet; with no planets at all the missing planet stands at
// the origin.
CCameraPose ComputeCameraPose(CViewSettings& view, const CPlanetArray& planets,
                              const CDrawingSettings& drawing, const CVector3& cameraOffset);

// The planet the camera moves with, so that the picture shows the scene as
// seen from it: the planet looked at, or the eye's planet when the camera
// looks on from it; none while the camera stays put. Indices are corrected
// as the pose corrects them.
std::optional<std::size_t> FollowedPlanet(const CViewSettings& view, std::size_t planetCount);
