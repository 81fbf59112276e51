#pragma once

#include "doc/TrailMemory.h"

#include <cstddef>

class CNumberReader;

// What the pages of the controls window may ask of the view that owns the
// live state. The view implements it; pages only ever hold this pointer.
class IControlsOwner
{
public:
    virtual ~IControlsOwner() = default;

    // Repaint unless the animation runs (its next tick repaints anyway).
    virtual void RedrawView() = 0;
    // Have the star field generated anew at the next frame; no redraw.
    virtual void InvalidateStars() = 0;
    // The live planets become the start state, and the engine's from its
    // next step; no redraw.
    virtual void CommitPlanets() = 0;
    // Scale so that the farthest planet is drawn 5 units from the origin; no redraw.
    virtual void FitSystemScale() = 0;
    virtual bool IsAnimating() = 0;
    // No tick since the last reset.
    virtual bool IsAtStart() = 0;
    virtual void ToggleAnimation() = 0;
    // Planets back to the start state, step count and time to zero.
    virtual void ResetSimulation() = 0;
    // The user changed the scene through a page (a record, or planets the
    // page committed); called once the change is complete. `what` names it
    // for the Edit menu. Changes with the same non-zero `gesture` continue
    // one gesture (a slider held down, typing into one field) and make one
    // undo step.
    virtual void SceneChanged(const char* what, int gesture) = 0;
    // How many points each trail keeps: what the trail length asks for, or
    // fewer when the trail memory cannot hold that much for every planet.
    virtual CTrailPointsKept TrailPoints() = 0;
    // The memory all trails share, a preference of the program rather than
    // part of the scene; setting it redraws.
    virtual std::size_t TrailMemoryBudget() = 0;
    virtual void SetTrailMemoryBudget(std::size_t bytes) = 0;
    // The start state moved into the frame in which the centre of mass rests
    // at the origin (unlocked planets' velocities, all positions): possible
    // at the start state when the masses do not sum to zero; one change of
    // the scene, committed as Apply commits.
    virtual bool CanMoveToCentreOfMassFrame() = 0;
    virtual void MoveToCentreOfMassFrame() = 0;
    // How the pages' fields show numbers and read them back.
    virtual const CNumberReader& NumberReader() = 0;
};
