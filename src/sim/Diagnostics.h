#pragma once

#include "sim/Planet.h"
#include "sim/Vector3.h"

class CSimulation;

// Conserved quantities of the planets under the engine's force law, for
// checking a run: energies, momentum, angular momentum about the origin and
// the centre of mass. Locked planets never move, so they count as at rest
// whatever velocity they store.
struct CDiagnostics
{
    double Kinetic = 0.0;
    double Potential = 0.0;
    double Total = 0.0;
    double TotalMass = 0.0;
    CVector3 Momentum;
    CVector3 AngularMomentum;
    // NaN when the masses sum to zero: there is no centre to speak of.
    CVector3 CentreOfMass;
    CVector3 CentreOfMassVelocity;
};

// The velocity with which a planet actually moves: a locked planet stays put.
inline CVector3 MovingVelocity(const CPlanet& planet)
{
    return planet.Locked ? CVector3() : planet.Velocity;
}

// The engine's own planets, or other planets (its start state) under the
// engine's law and touch test.
CDiagnostics ComputeDiagnostics(const CSimulation& simulation);
CDiagnostics ComputeDiagnostics(const CSimulation& simulation, const CPlanetArray& planets);

// (total - start) / |start|; NaN when the start energy is zero, where no
// relative change exists.
double RelativeDrift(double total, double startTotal);
