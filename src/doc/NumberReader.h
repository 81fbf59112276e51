#pragma once

#include "doc/Units.h"
#include "sim/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

// How every number field of the pages shows a value and reads it back. A
// value is shown in the scene writer's exact form, the fewest digits (at
// least six) that read back as the very same double, so a field the user did
// not touch gives back exactly what it showed. A text reads when it is one
// number with nothing but white space around it, or, for a field of a
// quantity, a number with a unit ("1 au", "30 km/s") converted to the
// scene's units ("2.5abc" does not read).
//
// The pages ask their owner for the reader, so that it can read the numbers
// of the scene they edit in its unit system.
class CNumberReader
{
public:
    void SetUnitSystem(EUnitSystem system) { Units = system; }
    EUnitSystem UnitSystem() const { return Units; }

    std::string Show(double value) const;
    // "x,y,z", each component as Show writes it.
    std::string ShowVector(const CVector3& value) const;

    // False, and the value untouched, when the text does not read. Without a
    // quantity only a plain number reads.
    bool Read(std::string_view text, double& value, std::optional<EQuantity> quantity = std::nullopt) const;
    // Three numbers separated by commas, optionally in brackets: "1,2,3",
    // "(1, 2, 3)"; each may carry its unit ("1 au, 0, 0"), or one unit after
    // the brackets stands for all three ("(0, 30, 0) km/s").
    bool ReadVector(std::string_view text, CVector3& value,
                    std::optional<EQuantity> quantity = std::nullopt) const;
    // Why a text does not read when a wrong unit is the reason ("\"kg\" is
    // not a length."), for a number or a vector; empty otherwise.
    std::string UnitProblem(std::string_view text, std::optional<EQuantity> quantity, bool vector = false) const;

private:
    CUnitReading ReadNumber(std::string_view text, std::optional<EQuantity> quantity) const;
    // The components' texts and the unit after the brackets; false unless
    // there are three.
    static bool SplitVector(std::string_view text, std::string_view (&components)[3], std::string_view& unit);

    EUnitSystem Units = EUnitSystem::SI;
};
