#pragma once

#include "sim/PairKernel.h"

#include <cstddef>

// A yardstick for the engine's pair kernel: what this processor reaches with
// the same arithmetic per pair (the inverse square from one correctly
// rounded square root and one division, no fused multiply-add, each pair
// once for both planets, the row sums kept as PairLaneGroup partial sums),
// written for speed alone: no touch test, no zero test, no tile edges.
//
namespace orbivista_reference {

// Off-diagonal tiles only, the rows a multiple of four long and the columns
// a multiple of PairLaneGroup; rowSums and columnSums are overwritten. On
// planets that neither touch nor coincide it gives the engine's doubles.
void ReferencePairTile(const CPairBodies& bodies, double g, const CPairTile& tile, CPairSumArrays rowSums,
                       CPairSumArrays columnSums);

// The floor of any kernel of that arithmetic: `rounds` times, one square
// root and one division on each lane of several independent vectors. Returns
// the lanes computed (a square root and a division each); `sink` keeps the
// results alive.
std::size_t SquareRootsAndDivisions(std::size_t rounds, double& sink);

} // namespace orbivista_reference
