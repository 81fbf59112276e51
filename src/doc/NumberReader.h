#pragma once

#include "sim/Vector3.h"

#include <string>
#include <string_view>

// How every number field of the pages shows a value and reads it back. A
// value is shown in the scene writer's exact form, the fewest digits (at
// least six) that read back as the very same double, so a field the user did
// not touch gives back exactly what it showed. A text reads when it is one
// number with nothing but white space around it ("2.5abc" does not read:
// what follows a number is where a unit will stand).
//
// The pages ask their owner for the reader, so that it can read the numbers
// of the scene they edit.
class CNumberReader
{
public:
    std::string Show(double value) const;
    // "x,y,z", each component as Show writes it.
    std::string ShowVector(const CVector3& value) const;

    // False, and the value untouched, when the text does not read.
    bool Read(std::string_view text, double& value) const;
    // Three numbers separated by commas, optionally in brackets: "1,2,3",
    // "(1, 2, 3)".
    bool ReadVector(std::string_view text, CVector3& value) const;
};
