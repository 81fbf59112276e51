#include "sim/ElasticBounce.h"

bool BounceElastically(CPlanet& a, CPlanet& b)
{
    const double mA = a.Mass;
    const double mB = b.Mass;
    if (IsNearZero(mA) || IsNearZero(mB) || IsNearZero(mA + mB) || (a.Locked && b.Locked))
        return false;
    CVector3 normal = b.GetPosition() - a.GetPosition();
    if (!normal.Normalize())
        return false; // one centre: no line to bounce along
    const CVector3 vA = a.Locked ? CVector3() : a.Velocity;
    const CVector3 vB = b.Locked ? CVector3() : b.Velocity;
    const double closing = Dot(vA - vB, normal);
    if (!(closing > 0.0))
        return false; // separating, or moving side by side

    // The change of normal velocity is the impulse over the mass: 2 mB /
    // (mA + mB) of the closing speed for A and its counterpart for B; twice
    // the closing speed off a wall.
    if (b.Locked) {
        a.Velocity = a.Velocity - (2.0 * closing) * normal;
    } else if (a.Locked) {
        b.Velocity = b.Velocity + (2.0 * closing) * normal;
    } else {
        const double twiceReduced = 2.0 * closing / (mA + mB);
        a.Velocity = a.Velocity - (twiceReduced * mB) * normal;
        b.Velocity = b.Velocity + (twiceReduced * mA) * normal;
    }
    return true;
}
