#include "render/geometry/ZAlignment.h"

#include <cmath>

namespace {

bool IsFinite(const CVector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

std::optional<CAxisRotation> ZAlignmentRotation(const CVector3& v)
{
    if (!IsFinite(v))
        return std::nullopt;
    const double degrees = RadiansToDegrees(v.AngleTo(CVector3(0.0, 0.0, 1.0)));
    // The axis is v x (0, 0, 1); it vanishes when v lies along z.
    CVector3 axis(v.y, -v.x, 0.0);
    if (!axis.Normalize()) {
        // Any half turn about an axis in the xy plane carries +z onto -z.
        if (v.z < 0.0)
            return CAxisRotation{180.0, CVector3(1.0, 0.0, 0.0)};
        return std::nullopt;
    }
    return CAxisRotation{-degrees, axis};
}
