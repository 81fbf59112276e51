#pragma once

#include "doc/NumberReader.h"
#include "pages/ControlsOwner.h"

#include <functional>
#include <string>
#include <vector>

// Stands in for the view in page tests: records every command a page gives,
// in order, and answers the two queries with settable results. A test that
// needs the view's side effects (a toggle refreshing pages, say) sets
// Reaction, which runs after each command is recorded. Reported scene
// changes are kept apart, with the gesture they belong to.
class CRecordingOwner : public IControlsOwner
{
public:
    struct CChange
    {
        std::string What;
        int Gesture;
    };
    std::vector<std::string> Calls;
    std::vector<CChange> Changes;
    bool Animating = false;
    bool AtStart = true;
    CTrailPointsKept Points;
    std::size_t TrailBudget = DefaultTrailMemoryBudget;
    std::function<void(const std::string& call)> Reaction;

    void RedrawView() override { Record("RedrawView"); }
    void InvalidateStars() override { Record("InvalidateStars"); }
    void CommitPlanets() override { Record("CommitPlanets"); }
    void FitSystemScale() override { Record("FitSystemScale"); }
    bool IsAnimating() override { return Animating; }
    bool IsAtStart() override { return AtStart; }
    void ToggleAnimation() override { Record("ToggleAnimation"); }
    void ResetSimulation() override { Record("ResetSimulation"); }
    void SceneChanged(const char* what, int gesture) override { Changes.push_back({what, gesture}); }
    CTrailPointsKept TrailPoints() override { return Points; }
    std::size_t TrailMemoryBudget() override { return TrailBudget; }
    void SetTrailMemoryBudget(std::size_t bytes) override
    {
        TrailBudget = bytes;
        Record("SetTrailMemoryBudget");
    }
    const CNumberReader& NumberReader() override { return Numbers; }
    bool CanMoveToCentreOfMassFrame() override { return CentreOfMassFramePossible; }
    void MoveToCentreOfMassFrame() override { Record("MoveToCentreOfMassFrame"); }
    bool CentreOfMassFramePossible = true;
    void UseUnits(EUnitSystem units) { Numbers.SetUnitSystem(units); }

private:
    CNumberReader Numbers;

    void Record(const std::string& call)
    {
        Calls.push_back(call);
        if (Reaction)
            Reaction(call);
    }
};
