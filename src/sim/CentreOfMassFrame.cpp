/*
 * Moves planets into the frame where the total momentum of the unlocked planets is zero and the
 * centre of mass is at the origin. Each function sums the masses first and changes nothing when
 * that sum is near zero.
 */
#include "sim/CentreOfMassFrame.h"

bool HasCentreOfMass(const CPlanetArray& planets)
{
    double mass = 0.0;
    for (const CPlanet& planet : planets)
        mass += planet.Mass;
    return !IsNearZero(mass);
}

bool CancelMomentum(CPlanetArray& planets)
{
    CVector3 momentum;
    double mass = 0.0;
    for (const CPlanet& planet : planets) {
        if (planet.Locked)
            continue;
        momentum += planet.Mass * planet.Velocity;
        mass += planet.Mass;
    }
    if (IsNearZero(mass))
        return false;
    const CVector3 drift = (1.0 / mass) * momentum;
    for (CPlanet& planet : planets)
        if (!planet.Locked)
            planet.Velocity = planet.Velocity - drift;
    return true;
}

bool MoveToCentreOfMassFrame(CPlanetArray& planets)
{
    if (!HasCentreOfMass(planets))
        return false;
    // The result is not checked: if the unlocked masses cancel, the velocities stay as they are
    // and only the positions shift.
    CancelMomentum(planets);
    CVector3 weighted;
    double mass = 0.0;
    for (const CPlanet& planet : planets) {
        weighted += planet.Mass * planet.GetPosition();
        mass += planet.Mass;
    }
    const CVector3 centre = (1.0 / mass) * weighted;
    // Every planet, locked or not, shifts by the same amount, so their relative positions stay as
    // they were.
    for (CPlanet& planet : planets)
        planet.SetPosition(planet.GetPosition() - centre);
    return true;
}
