#include "sim/DiagnosticsHistory.h"

#include <algorithm>

// An even capacity of at least 2 keeps the thinned samples on one grid.
CDiagnosticsHistory::CDiagnosticsHistory(std::size_t capacity) : Capacity(std::max<std::size_t>(2, capacity & ~std::size_t(1)))
{
}

void CDiagnosticsHistory::Offer(const CDiagnosticsSample& sample)
{
    if (Offered++ % Stride != 0)
        return;
    Kept.push_back(sample);
    if (Kept.size() < Capacity)
        return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < Kept.size(); read += 2)
        Kept[write++] = Kept[read];
    Kept.resize(write);
    Stride *= 2;
}

void CDiagnosticsHistory::Clear()
{
    Kept.clear();
    Stride = 1;
    Offered = 0;
}
