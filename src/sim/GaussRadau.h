#pragma once

#include "sim/Vector3.h"

#include <array>
#include <cstddef>

// The arithmetic of a 15th-order Gauss-Radau sub-step (the scheme of
// Everhart's RADAU, as Rein and Spiegel's IAS15 uses it), apart from forces
// and step control.
//
// Over a sub-step of length dt, with tau = t / dt in [0, 1], each planet's
// acceleration is taken as the polynomial
//     a(tau) = a0 + b0 tau + b1 tau^2 + ... + b6 tau^7,
// fitted to the accelerations at the eight Gauss-Radau nodes. Integrating it
// twice gives the position and velocity, exact to order dt^16.
namespace GaussRadau {

inline constexpr std::size_t Terms = 7;

// The nodes in [0, 1): 0 and the seven roots of the Radau polynomial.
extern const std::array<double, Terms + 1> Nodes;

using CCoefficients = std::array<CVector3, Terms>;

// The same polynomial in Newton's form, a(tau) = a0 + g0 tau
// + g1 tau (tau - h1) + ... + g6 tau (tau - h1) ... (tau - h6), whose
// coefficients come straight from the accelerations at the nodes.
//
// The Newton coefficient that the acceleration at node n (1 to 7) decides,
// given a0 and the coefficients of the nodes before it.
CVector3 NewtonCoefficient(std::size_t node, const CVector3& accelerationAtNode, const CVector3& a0,
                           const CCoefficients& g);
// The Newton coefficients g of the power coefficients b.
void NewtonCoefficients(const CCoefficients& b, CCoefficients& g);
// Newton coefficient `term` changed by delta: the power coefficients follow.
void AddNewtonChange(std::size_t term, const CVector3& delta, CCoefficients& b);

// Position and velocity at tau, from those at the start (x0, v0), a0 and b,
// for a sub-step of length dt. The position is returned as its change.
CVector3 PositionChange(double tau, double dt, const CVector3& v0, const CVector3& a0, const CCoefficients& b);
CVector3 VelocityChange(double tau, double dt, const CVector3& a0, const CCoefficients& b);
// a(1): the acceleration at the end of the sub-step.
CVector3 AccelerationAtEnd(const CVector3& a0, const CCoefficients& b);

// The polynomial continued past the end of a sub-step into the next one,
// which is `ratio` times as long: a first guess at the next sub-step's b.
void ContinueCoefficients(const CCoefficients& b, double ratio, CCoefficients& next);

} // namespace GaussRadau
