#pragma once

#include "sim/Diagnostics.h"
#include "sim/OrbitalElements.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One look at the running simulation.
struct CDiagnosticsSample
{
    std::int32_t Step = 0;
    double Time = 0.0;
    CDiagnostics Values;
    double RelativeDrift = 0.0;
    COrbitalElements Orbit;
};

// The samples of a run, oldest first, in bounded memory however long the run
// goes: once Capacity samples are kept, every second one is dropped and from
// then on only every second sample offered is kept, and so on, so that the
// samples kept stay evenly spread over the whole run.
class CDiagnosticsHistory
{
public:
    explicit CDiagnosticsHistory(std::size_t capacity = 2000);

    void Offer(const CDiagnosticsSample& sample);
    void Clear();
    const std::vector<CDiagnosticsSample>& Samples() const { return Kept; }

private:
    std::size_t Capacity;
    std::size_t Stride = 1;
    std::size_t Offered = 0;
    std::vector<CDiagnosticsSample> Kept;
};
