#pragma once

#include "sim/PairKernel.h"
#include "sim/TreeMoments.h"
#include "sim/TreeWalk.h"

#include <cstdint>
#include <vector>

namespace orbivista {

// The pull on each planet k in [begin, end) of the Morton order, into
// sums[k - begin]: from the nodes of the list, expanded to quadrupole order in
// the scene's law, then from the planets of its ranges one by one with the
// pair kernel's term (touch test, zero test), in the list's order; G applied
// to the whole. The planets of a group sit side by side in vectors, so each
// planet's sum runs in that one order on every SIMD target. Touching pairs
// are appended as planet numbers (order[k]), each from the side of its lower
// number, so once.
void SumInteractions(const CPairBodies& sorted, const std::uint32_t* order, const std::vector<CNodeMoments>& moments,
                     const CInteractionList& list, const CPairLaw& law, std::uint32_t begin, std::uint32_t end,
                     CPairSumArrays sums, std::vector<CTouchingPair>* touching);

// Only the touching pairs of the planets [begin, end) with those of the
// list's ranges, as SumInteractions appends them.
void FindTouchingInRanges(const CPairBodies& sorted, const std::uint32_t* order, const CInteractionList& list,
                          const CTouchTest& test, std::uint32_t begin, std::uint32_t end,
                          std::vector<CTouchingPair>& touching);

} // namespace orbivista
