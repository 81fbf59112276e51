/*
 * Builds the whole diagnostics CSV in memory, one row per WriteRow, and writes it in one step on
 * Save. The first WriteRow fixes the total energy that every row's drift is measured from.
 */
#include "cli/DiagnosticsWriter.h"

#include "cli/CsvNumber.h"
#include "doc/AtomicFile.h"
#include "sim/Diagnostics.h"

CDiagnosticsWriter::CDiagnosticsWriter() : Text("step,time,kinetic,potential,total,relative_drift,px,py,pz,lx,ly,lz\n")
{
}

void CDiagnosticsWriter::WriteRow(const CSimulation& simulation)
{
    const CDiagnostics d = ComputeDiagnostics(simulation);
    // Only the first row sets StartTotal, so that row's drift is measured against its own total.
    if (!HaveStart) {
        StartTotal = d.Total;
        HaveStart = true;
    }
    Text += std::to_string(simulation.StepCount);
    const CVector3& p = d.Momentum;
    const CVector3& l = d.AngularMomentum;
    for (double value : {simulation.ElapsedTime, d.Kinetic, d.Potential, d.Total, RelativeDrift(d.Total, StartTotal),
                         p.x, p.y, p.z, l.x, l.y, l.z}) {
        Text += ',';
        AppendCsvNumber(Text, value);
    }
    Text += '\n';
}

bool CDiagnosticsWriter::Save(const std::string& path, std::string& error) const
{
    return WriteFileAtomically(path, Text, error);
}
