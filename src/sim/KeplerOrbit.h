#pragma once

#include "sim/Vector3.h"

#include <optional>

// A two-body orbit by its classical elements, and the position and velocity
// of the orbiting body relative to the central one that they stand for, for
// a gravitational parameter mu = G (M + m). Angles are in degrees, measured
// in the frame of the scene: the reference plane is x-y, the reference
// direction +x, and an inclination below 90 degrees turns counter-clockwise
// seen from +z.
struct CKeplerElements {
    // The distance of closest approach; every conic has one (the
    // semi-major axis of an ellipse is PeriapsisDistance / (1 - e)).
    double PeriapsisDistance = 0.0;
    double Eccentricity = 0.0;
    double Inclination = 0.0;
    double AscendingNode = 0.0;       // longitude of the ascending node
    double ArgumentOfPeriapsis = 0.0; // from the ascending node
    double TrueAnomaly = 0.0;         // from periapsis
};

struct CKeplerState {
    CVector3 Position;
    CVector3 Velocity;
};

// Why elements stand for no state.
enum class EKeplerProblem {
    None,
    NoAttraction,       // mu is not positive
    NoPeriapsis,        // the periapsis distance is not positive
    NegativeEccentricity,
    BeyondAsymptote,    // an open orbit never reaches this true anomaly
    NotFinite,
};

EKeplerProblem KeplerProblem(const CKeplerElements& elements, double mu);
// The relative state, or none when KeplerProblem names a problem.
std::optional<CKeplerState> KeplerToState(const CKeplerElements& elements, double mu);
// The elements of a relative state. Where an angle is undefined it is 0 and
// the next one takes its part: an orbit in the reference plane has its node
// on +x, a circular orbit its periapsis at the node. None when mu is not
// positive, the bodies coincide or the motion has no plane (straight towards
// or away from the centre).
std::optional<CKeplerElements> StateToKepler(const CKeplerState& state, double mu);
