#pragma once

#include "sim/GaussRadau.h"
#include "sim/Integrator.h"

#include <vector>

// Adaptive high order: each step is cut into as many Gauss-Radau sub-steps
// as the tolerance needs, in the manner of Rein and Spiegel's IAS15
// (MNRAS 446, 1424, 2015).
//
// A sub-step fits each planet's acceleration with a 7th-degree polynomial
// through eight Gauss-Radau nodes by predictor-corrector iteration, until the
// fit stops changing (to a double's precision). The size of its last term
// over the largest acceleration is the error estimate: its seventh root sets
// the next sub-step, and a sub-step far too long for it is taken again
// shorter. Positions and velocities are summed with compensation, so that
// rounding does not pile up over millions of sub-steps.
//
// The last sub-step lands exactly on the end of the step. The sub-step
// carries over to the next step; it never falls below a millionth of the
// step, where the step goes on whatever the estimate says and reports it.
class CAdaptiveIntegrator final : public CIntegrator
{
public:
    explicit CAdaptiveIntegrator(const CSimulationSettings& settings);

    CAdvanceReport Advance(CPlanetArray& planets, const std::vector<CVector3>& startAccelerations, double dt,
                           IAccelerationSource& forces) override;
    void Restart() override;

    // The floor of the sub-step, as a share of the step.
    static constexpr double FloorShare = 1e-6;

private:
    using CCoefficients = GaussRadau::CCoefficients;

    const CSimulationSettings& Settings;

    // Carried from step to step until a restart.
    double Proposal = 0.0;     // length of the next sub-step; 0: none yet
    double LastSubstep = 0.0;  // signed length of the last sub-step taken
    std::vector<CCoefficients> LastB; // its b, per planet
    std::vector<CVector3> LowX, LowV; // what compensated summation has not yet added

    // The sub-step under way; kept so that stepping does not allocate.
    std::vector<CVector3> X, V, A0;
    std::vector<CCoefficients> G, B;
    std::vector<CVector3> NodePositions, NodeAccelerations;
    std::vector<bool> Moving;

    double Tolerance() const;
    void Load(const CPlanetArray& planets, const std::vector<CVector3>& startAccelerations);
    void Store(CPlanetArray& planets) const;
    bool StartIsFinite() const;
    void GuessCoefficients(double substep);
    // The predictor-corrector iteration; returns the error estimate.
    double Converge(double substep, IAccelerationSource& forces);
    void Accept(double substep);
};
