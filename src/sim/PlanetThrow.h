#pragma once

#include "sim/Material.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <cstddef>
#include <optional>

// The physics of throwing a new planet into a scene with the mouse: what a
// drag means as a velocity, how long its predicted path runs, and what the
// new planet is like unless the user says otherwise.

// What a drag starting at a point of the scene is measured against: the
// planet the point would orbit, and the speed of a circular orbit around it
// there, so that a drag of the reference length across the line to that
// planet throws the new one onto a circle.
struct CThrowFrame {
    std::optional<std::size_t> Central;
    CVector3 CentralVelocity;
    // Speed per reference length of drag. Without a planet to orbit, one that
    // crosses the reference length in ReferenceCrossingSteps time steps.
    double ReferenceSpeed = 0.0;
};

inline constexpr double ReferenceCrossingSteps = 100.0;

// The speed of a circular orbit at distance r under the scene's law, where
// the pull is G mass / r^exponent; 0 where there is no such orbit.
double CircularSpeed(const CSimulationSettings& settings, double centralMass, double r);

// referenceLength is the drag, in the scene's lengths, that stands for the
// reference speed.
CThrowFrame ThrowFrameAt(const CPlanetArray& planets, const CSimulationSettings& settings, const CVector3& point,
                         double referenceLength);

// The velocity of a planet thrown with this drag (scene lengths): the central
// planet's velocity plus the reference speed for each reference length.
CVector3 ThrowVelocity(const CThrowFrame& frame, const CVector3& drag, double referenceLength);

// The stretch of time that shows about one orbit of the thrown planet around
// the central one: a little over its period when it is bound (at most
// MaxPredictedOrbits circular periods, for orbits that reach far out),
// UnboundPredictedOrbits circular periods when it escapes; without a planet
// to orbit, a stretch of ReferenceCrossingSteps x 2 time steps.
inline constexpr double MaxPredictedOrbits = 4.0;
inline constexpr double UnboundPredictedOrbits = 2.0;
double PredictionSpan(const CPlanetArray& planets, const CSimulationSettings& settings, const CPlanet& thrown,
                      const CThrowFrame& frame);

// The time steps to predict for a span, bounded so that a prediction of a
// scene of many planets takes seconds, not hours.
inline constexpr std::size_t MaxPredictionSteps = 200000;
inline constexpr double PredictionPairBudget = 2e9;
std::size_t PredictionSteps(double span, double timestep, std::size_t planetCount);

// A new planet is small: a tenth of the lightest planet's mass to six
// digits (1 in an empty scene) and the smallest radius of the scene's planets (none: fallbackRadius).
double DefaultThrowMass(const CPlanetArray& planets);
double DefaultThrowRadius(const CPlanetArray& planets, double fallbackRadius);
// A bright colour of a fixed set, the one farthest from every planet's colour.
CMaterial UnusedPlanetColor(const CPlanetArray& planets);
