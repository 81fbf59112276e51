#pragma once

#include "sim/PairKernel.h"
#include "sim/SimulationSettings.h"
#include "sim/Vector3.h"

#include <vector>

// The force call's last answer, given again while the bodies, the law and
// the settings are the very same doubles: a leapfrog step ends on the
// accelerations the next step starts from, and a commit's refresh computes
// those of the first step. Any change at all (an edit, a merge, a new
// setting) makes the next call sum afresh.
class CForceMemo
{
public:
    // Copies out the remembered answer when it is the one for these inputs
    // and holds the touching pairs if they are asked for.
    bool Recall(const CPairBodies& bodies, const CPairLaw& law, const CSimulationSettings& settings,
                std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching) const;
    void Remember(const CPairBodies& bodies, const CPairLaw& law, const CSimulationSettings& settings,
                  const std::vector<CVector3>& accelerations, const std::vector<CTouchingPair>* touching);

private:
    bool Valid = false;
    std::vector<double> Bodies; // X, Y, Z, Mass and TouchRadius, one array after the other
    CPairLaw Law;
    CSimulationSettings Settings;
    std::vector<CVector3> Accelerations;
    bool HasTouching = false;
    std::vector<CTouchingPair> Touching;

    bool SameInputs(const CPairBodies& bodies, const CPairLaw& law, const CSimulationSettings& settings) const;
};
