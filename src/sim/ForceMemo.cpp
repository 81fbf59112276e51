/*
 * Keeps one copy of the last force inputs and outputs, and hands the outputs back only when the
 * new inputs match them bit for bit. Remember flattens the five body arrays into one buffer in the
 * order Arrays gives, and SameInputs walks that same order. Recall never changes the stored state.
 * A stored answer without touching pairs cannot serve a call that asks for them.
 */
#include "sim/ForceMemo.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Bit for bit, so that a NaN matches itself and -0 does not match 0.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameLaw(const CPairLaw& a, const CPairLaw& b)
{
    return SameBits(a.G, b.G) && SameBits(a.DistanceExponent, b.DistanceExponent) &&
           SameBits(a.Touch.DistanceScale, b.Touch.DistanceScale) &&
           SameBits(a.Touch.RadiusSumScale, b.Touch.RadiusSumScale);
}

std::array<const double*, 5> Arrays(const CPairBodies& bodies)
{
    return {bodies.X, bodies.Y, bodies.Z, bodies.Mass, bodies.TouchRadius};
}

} // namespace

bool CForceMemo::SameInputs(const CPairBodies& bodies, const CPairLaw& law, const CSimulationSettings& settings) const
{
    // A change in planet count shows up here as a size mismatch, before any memcmp.
    if (!Valid || Bodies.size() != 5 * bodies.Count || !SameLaw(Law, law) || !(Settings == settings))
        return false;
    const std::size_t bytes = bodies.Count * sizeof(double);
    std::size_t offset = 0;
    for (const double* array : Arrays(bodies)) {
        // Skipped for zero planets, so memcmp never receives empty arrays whose pointers may be
        // null; like SameBits, it compares bits.
        if (bytes > 0 && std::memcmp(Bodies.data() + offset, array, bytes) != 0)
            return false;
        offset += bodies.Count;
    }
    return true;
}

bool CForceMemo::Recall(const CPairBodies& bodies, const CPairLaw& law, const CSimulationSettings& settings,
                        std::vector<CVector3>& accelerations, std::vector<CTouchingPair>* touching) const
{
    if ((touching && !HasTouching) || !SameInputs(bodies, law, settings))
        return false;
    accelerations = Accelerations;
    if (touching)
        *touching = Touching;
    return true;
}

void CForceMemo::Remember(const CPairBodies& bodies, const CPairLaw& law, const CSimulationSettings& settings,
                          const std::vector<CVector3>& accelerations, const std::vector<CTouchingPair>* touching)
{
    Bodies.clear();
    for (const double* array : Arrays(bodies))
        Bodies.insert(Bodies.end(), array, array + bodies.Count);
    Law = law;
    Settings = settings;
    Accelerations = accelerations;
    // Touching is left as it was when none is given; HasTouching being false keeps it from being
    // returned.
    HasTouching = touching != nullptr;
    if (touching)
        Touching = *touching;
    Valid = true;
}
