#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The controls window's normal rectangle as kept in the settings.
struct CPlacementRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const CPlacementRect&) const = default;
};

// "left,top,right,bottom" in decimal, no spaces.
std::string FormatPlacement(const CPlacementRect& rect);

// Reads the text as the "%d,%d,%d,%d" scan does: blanks before a number are
// skipped, anything after the fourth number is ignored. False when fewer than
// four numbers can be read. A number beyond the 32-bit range gives its end.
bool ParsePlacement(std::string_view text, CPlacementRect& rect);
