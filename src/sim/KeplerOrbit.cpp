#include "sim/KeplerOrbit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Orbits are computed with pi in full precision: the elements of real
// planets are given to nine digits.
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;

// Below this, an eccentricity counts as circular and an inclination as
// lying in the reference plane, so that the undefined angles are left at 0.
constexpr double Circular = 1e-11;

double Degrees(double radians)
{
    return radians / RadiansPerDegree;
}

// An angle in degrees from 0 up to 360.
double Turn(double degrees)
{
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0.0 ? reduced + 360.0 : reduced;
}

// The angle from a to b about the axis, 0 to 360 degrees.
double AngleAbout(const CVector3& a, const CVector3& b, const CVector3& axis)
{
    return Turn(Degrees(std::atan2(Dot(Cross(a, b), axis), Dot(a, b))));
}

// Rotates a vector of the orbital plane (x toward periapsis) into the scene's
// frame: about z by the argument of periapsis, about x by the inclination,
// about z by the node.
CVector3 FromOrbitalPlane(const CVector3& v, const CKeplerElements& e)
{
    const double w = e.ArgumentOfPeriapsis * RadiansPerDegree;
    const double i = e.Inclination * RadiansPerDegree;
    const double o = e.AscendingNode * RadiansPerDegree;
    const double cw = std::cos(w), sw = std::sin(w), ci = std::cos(i), si = std::sin(i), co = std::cos(o),
                 so = std::sin(o);
    // Adding +0 turns a negative zero (of an orbit in the x-y plane) into
    // the zero that files and fields show as "0".
    return CVector3((co * cw - so * sw * ci) * v.x + (-co * sw - so * cw * ci) * v.y + 0.0,
                    (so * cw + co * sw * ci) * v.x + (-so * sw + co * cw * ci) * v.y + 0.0,
                    (sw * si) * v.x + (cw * si) * v.y + 0.0);
}

// The relative state of elements that KeplerProblem's first checks pass;
// its numbers may still overflow.
CKeplerState StateOf(const CKeplerElements& e, double mu)
{
    // The semi-latus rectum serves every conic, the parabola included.
    const double p = e.PeriapsisDistance * (1.0 + e.Eccentricity);
    const double anomaly = e.TrueAnomaly * RadiansPerDegree;
    const double c = std::cos(anomaly);
    const double s = std::sin(anomaly);
    const double r = p / (1.0 + e.Eccentricity * c);
    const double speed = std::sqrt(mu / p);
    CKeplerState state;
    state.Position = FromOrbitalPlane(CVector3(r * c, r * s, 0.0), e);
    state.Velocity = FromOrbitalPlane(CVector3(-speed * s, speed * (e.Eccentricity + c), 0.0), e);
    return state;
}

bool HasFiniteNumbers(const CKeplerState& state)
{
    for (const double value : {state.Position.x, state.Position.y, state.Position.z, state.Velocity.x,
                               state.Velocity.y, state.Velocity.z})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

EKeplerProblem KeplerProblem(const CKeplerElements& e, double mu)
{
    for (const double value : {e.PeriapsisDistance, e.Eccentricity, e.Inclination, e.AscendingNode,
                               e.ArgumentOfPeriapsis, e.TrueAnomaly, mu})
        if (!std::isfinite(value))
            return EKeplerProblem::NotFinite;
    if (!(mu > 0.0))
        return EKeplerProblem::NoAttraction;
    if (!(e.PeriapsisDistance > 0.0))
        return EKeplerProblem::NoPeriapsis;
    if (e.Eccentricity < 0.0)
        return EKeplerProblem::NegativeEccentricity;
    // r = p / (1 + e cos v) is finite only while 1 + e cos v is positive.
    if (1.0 + e.Eccentricity * std::cos(e.TrueAnomaly * RadiansPerDegree) <= 0.0)
        return EKeplerProblem::BeyondAsymptote;
    // A huge distance, or a speed at a tiny one, may still overflow.
    if (!HasFiniteNumbers(StateOf(e, mu)))
        return EKeplerProblem::NotFinite;
    return EKeplerProblem::None;
}

std::optional<CKeplerState> KeplerToState(const CKeplerElements& e, double mu)
{
    if (KeplerProblem(e, mu) != EKeplerProblem::None)
        return std::nullopt;
    return StateOf(e, mu);
}

std::optional<CKeplerElements> StateToKepler(const CKeplerState& state, double mu)
{
    const CVector3& r = state.Position;
    const CVector3& v = state.Velocity;
    const double distance = r.Length();
    const CVector3 h = Cross(r, v);
    const double hLength = h.Length();
    if (!(mu > 0.0) || !(distance > 0.0) || !(hLength > 0.0) || !std::isfinite(hLength))
        return std::nullopt;

    CKeplerElements e;
    const CVector3 eccentricity = (1.0 / mu) * ((Dot(v, v) - mu / distance) * r - Dot(r, v) * v);
    e.Eccentricity = eccentricity.Length();
    e.PeriapsisDistance = hLength * hLength / mu / (1.0 + e.Eccentricity);
    const CVector3 normal = (1.0 / hLength) * h;
    e.Inclination = Degrees(std::acos(std::clamp(normal.z, -1.0, 1.0)));

    // The ascending node, or +x for an orbit in the reference plane.
    CVector3 node = Cross(CVector3(0.0, 0.0, 1.0), h);
    const bool inPlane = node.Length() <= Circular * hLength;
    node = inPlane ? CVector3(1.0, 0.0, 0.0) : (1.0 / node.Length()) * node;
    e.AscendingNode = inPlane ? 0.0 : Turn(Degrees(std::atan2(node.y, node.x)));

    // Periapsis, or the node for a circular orbit; angles turn with the motion.
    const bool circular = e.Eccentricity <= Circular;
    const CVector3 periapsis = circular ? node : (1.0 / e.Eccentricity) * eccentricity;
    e.ArgumentOfPeriapsis = circular ? 0.0 : AngleAbout(node, periapsis, normal);
    e.TrueAnomaly = AngleAbout(periapsis, r, normal);
    return e;
}
