#pragma once

#include "sim/Diagnostics.h"
#include "sim/NonFiniteState.h"
#include "sim/Planet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The conserved quantities of the run, computed on the simulation thread
// when the user interface asks for them.
struct CRunDiagnostics {
    CDiagnostics Values;
    // The total energy of the start planets the request came with.
    std::optional<double> StartTotal;
};

// What the simulation thread hands to the user interface after a tick, while
// a long one runs, after a commit or with diagnostics: what the steps since
// the previous snapshot of the same generation changed. The user interface
// keeps its own copy of the planets and brings it up to date with each
// snapshot in turn, the first of a generation applying to the planets it
// committed; it keeps the trails, which the simulation thread does not.
//
// A snapshot is never changed once published: what the steps do afterwards
// goes into a new one.
struct CSceneSnapshot {
    struct CMotion {
        CVector3 Velocity;
        CVector3 Acceleration;
    };
    // Before the positions of its step: planets Low and High (their indices
    // just before) made way for Merged, appended at the end.
    struct CMerge {
        std::size_t Step;
        std::size_t Low;
        std::size_t High;
        CPlanet Merged;
    };

    // Steps taken since the previous snapshot.
    std::size_t Steps = 0;
    // Of them, the oldest ones whose positions are left out: more steps than
    // any trail keeps went by before the user interface took a snapshot.
    std::size_t SkippedSteps = 0;
    // The merges of the steps, in the order they happened.
    std::vector<CMerge> Merges;
    // For each step after the skipped ones, the new position of each planet
    // that moves (is not locked), in planet order.
    std::vector<CVector3> NewPositions;
    // Each planet's velocity and acceleration after the last step; empty
    // when they did not change.
    std::vector<CMotion> Motions;

    std::int32_t StepCount = 0;
    double ElapsedTime = 0.0;
    // Steps since the run started whose sub-step met the adaptive
    // integrator's floor.
    std::int64_t FloorStepCount = 0;
    // The generation of the scene it shows: a reset, a commit or a load
    // starts a new one, and snapshots of older generations are never shown.
    std::uint64_t Generation = 0;
    // False while the tick is still running, and for snapshots of no tick.
    bool TickEnded = false;
    std::optional<CRunDiagnostics> Diagnostics;
    // The step that left a number non-finite, which ended the tick.
    std::optional<CNonFiniteState> NonFinite;

    // Brings planets as the previous snapshot of the generation (or the
    // commit) left them up to this one, with the same additions, drops and
    // merges as the steps made: each trail keeps `trailPointsKept` points.
    void ApplyTo(CPlanetArray& planets, std::size_t trailPointsKept) const;
};
