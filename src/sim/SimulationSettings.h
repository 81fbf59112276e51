#pragma once

#include <cstdint>
#include <limits>

// What happens when two planets touch. The Simulation page lists the names in
// this order, so its list index is the value. A scene may hold any other
// number, which the engine treats as Ghost and a save keeps.
enum class ECollisionType : std::int32_t {
    Inelastic = 0, // "Inelastic": touching planets merge into one
    Elastic = 1,   // "Elastic": they bounce off each other
    Ghost = 2,     // "Ghost": they pass through each other
};

// How a step moves the planets. Any other number steps as Euler.
enum class EIntegrator : std::int32_t {
    Euler = 0,    // semi-implicit Euler: first order, one fixed step
    Leapfrog = 1, // kick-drift-kick: second order, symplectic, time-reversible
    Adaptive = 2, // 15th-order Gauss-Radau with as many sub-steps as the tolerance needs
};

// What the scene's numbers mean; the engine does not look at it. Any other
// number reads as SI.
enum class EUnitSystem : std::int32_t {
    SI = 0,            // metres, kilograms, seconds
    Astronomical = 1,  // astronomical units, solar masses, days
    Dimensionless = 2, // no units; times are plain numbers
};

// The tolerances the adaptive integrator accepts. Its error estimate cannot
// fall much below 1e-12 (the rounding of the accelerations, magnified by the
// fit), so a lower tolerance would only drive the sub-steps to their floor;
// above the upper end orbits are no longer worth the name.
inline constexpr double LowestIntegratorTolerance = 1e-10;
inline constexpr double HighestIntegratorTolerance = 0.1;
inline constexpr double DefaultIntegratorTolerance = 1e-9;

bool IsIntegratorTolerance(double tolerance);

// The integrator's short name, as orbivista-sim's --integrator takes it:
// "euler", "leapfrog" or "adaptive"; empty for a number outside the list.
const char* IntegratorKeyword(EIntegrator integrator);

// How the pulls are summed. Any other number sums exactly.
enum class EForceMethod : std::int32_t {
    Exact = 0, // every pair, exactly: the force law itself
    Tree = 1,  // Barnes-Hut octree with quadrupole moments, in the scene's law
};

// The opening angles the tree takes: above 0 (an angle of 0 would sum every
// pair one by one), at most 1 (where its relative errors already reach about
// 1e-3).
inline constexpr double LowestTreeOpeningAngle = std::numeric_limits<double>::denorm_min();
inline constexpr double HighestTreeOpeningAngle = 1.0;
inline constexpr double DefaultTreeOpeningAngle = 0.5;

// The force method's short name, as orbivista-sim's --force takes it:
// "exact" or "tree"; empty for a number outside the list.
const char* ForceMethodKeyword(EForceMethod method);

// The force law, the time step and how stepping works. The scene file
// stores each field under its own name as key.
class CSimulationSettings
{
public:
    // Step limit: once a tick leaves the step count above it, the run starts
    // again from its start state. Default 100000.
    std::int32_t MaxSimulationSteps = 100000;
    // Gravitational constant of the force law, in the scene's units. Default 1.
    double G = 1.0;
    // The pull falls off with the distance to this power (2: Newton's law). Default 2.
    double DistanceExponent = 2.0;
    // Simulated time of one step (the display reads it as seconds); negative
    // runs the scene backwards. Default 0.01.
    double Timestep = 0.01;
    // Steps per animation tick: ceil(AnimationSpeed) when positive, none
    // otherwise. Default 1.
    double AnimationSpeed = 1.0;
    // What touching planets do. Default Ghost.
    ECollisionType CollisionType = ECollisionType::Ghost;
    // The touch test compares the true radii (true) or the drawn ones (false). Default false.
    bool CollisionsUseTrueRadii = false;
    // How each step moves the planets. Default Euler.
    EIntegrator Integrator = EIntegrator::Euler;
    // The adaptive integrator's relative error per sub-step (its estimate of
    // the last term over the largest acceleration), from
    // LowestIntegratorTolerance to HighestIntegratorTolerance. Default 1e-9.
    double IntegratorTolerance = DefaultIntegratorTolerance;
    // How the pulls are summed. Default Exact.
    EForceMethod ForceMethod = EForceMethod::Exact;
    // How far the tree takes a node by its moments: the node's size over its
    // distance, from LowestTreeOpeningAngle to HighestTreeOpeningAngle. Default 0.5.
    double TreeOpeningAngle = DefaultTreeOpeningAngle;
    // The units of the scene's numbers, as the user reads and types them. Default SI.
    EUnitSystem UnitSystem = EUnitSystem::SI;

    void Reset();
    bool operator==(const CSimulationSettings&) const = default;
};
