#include "render/geometry/CameraPose.h"

#include <cstddef>

namespace {

// Length, in drawing units, of the look ahead along the eye planet's motion.
constexpr double DirectionOfMotionDistance = 10.0;

bool IsPlanetIndex(std::int32_t index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// A negative index or one past the last planet falls back to planet 0; the
// corrected value is kept so that a later save stores it.
void CorrectPlanetIndex(std::int32_t& index, std::size_t count)
{
    if (!IsPlanetIndex(index, count))
        index = 0;
}

// With no planets there is no planet 0: the missing planet stands at the origin.
CVector3 PlanetPoint(const CPlanetArray& planets, std::int32_t index, double scale)
{
    if (!IsPlanetIndex(index, planets.GetSize()))
        return CVector3();
    return scale * planets[static_cast<std::size_t>(index)].GetPosition();
}

} // namespace

CCameraPose ComputeCameraPose(CViewSettings& view, const CPlanetArray& planets,
                              const CDrawingSettings& drawing, const CVector3& cameraOffset)
{
    const std::size_t count = planets.GetSize();
    const double scale = drawing.GetDistanceScale();
    CVector3 target;
    CVector3 eye;

    if (view.LookAtOption == LookAtPlanetOption) {
        CorrectPlanetIndex(view.LookAtPlanet, count);
        target = PlanetPoint(planets, view.LookAtPlanet, scale);
    }

    if (view.LookFromOption == LookFromMouseControlled) {
        eye = cameraOffset + target;
    } else if (view.LookFromOption == LookFromPlanetOption) {
        CorrectPlanetIndex(view.LookFromPlanet, count);
        eye = PlanetPoint(planets, view.LookFromPlanet, scale);
    }

    // Looking at the planet the eye sits in would make eye and target coincide.
    const bool eyeInTarget = view.LookAtOption == LookAtPlanetOption && view.LookFromOption == LookFromPlanetOption &&
                             view.LookAtPlanet == view.LookFromPlanet;
    if (view.LookAtOption == LookAtDirectionOfMotion || eyeInTarget) {
        target = CVector3();
        if (view.LookFromOption == LookFromPlanetOption && IsPlanetIndex(view.LookFromPlanet, count)) {
            CVector3 direction = planets[static_cast<std::size_t>(view.LookFromPlanet)].Velocity;
            direction.Normalize();
            target = eye + DirectionOfMotionDistance * direction;
        }
    }

    if (view.LookAtOption == LookAtMouseControlled) {
        if (view.LookFromOption == LookFromMouseControlled)
            target = CVector3();
        else
            target = eye + CVector3(cameraOffset.x, cameraOffset.y, -cameraOffset.z);
    }

    return {eye, target};
}

std::optional<std::size_t> FollowedPlanet(const CViewSettings& view, std::size_t planetCount)
{
    if (planetCount == 0)
        return std::nullopt;
    const auto corrected = [&](std::int32_t index) {
        return static_cast<std::size_t>(IsPlanetIndex(index, planetCount) ? index : 0);
    };
    if (view.LookAtOption == LookAtPlanetOption)
        return corrected(view.LookAtPlanet);
    const bool targetMovesWithEye =
        view.LookAtOption == LookAtMouseControlled || view.LookAtOption == LookAtDirectionOfMotion;
    if (view.LookFromOption == LookFromPlanetOption && targetMovesWithEye)
        return corrected(view.LookFromPlanet);
    return std::nullopt;
}
