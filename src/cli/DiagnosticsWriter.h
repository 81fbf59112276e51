#pragma once

#include "sim/Simulation.h"

#include <string>

// The run's conserved quantities as CSV rows:
// step,time,kinetic,potential,total,relative_drift,px,py,pz,lx,ly,lz.
// The drift is measured from the first row written.
class CDiagnosticsWriter
{
public:
    CDiagnosticsWriter();

    void WriteRow(const CSimulation& simulation);
    // Replaces the file with the rows only once they are all there.
    bool Save(const std::string& path, std::string& error) const;

private:
    std::string Text;
    bool HaveStart = false;
    double StartTotal = 0.0;
};
