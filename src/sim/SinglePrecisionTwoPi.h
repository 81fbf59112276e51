#pragma once

// 2π as a float (6.2831855f) widened to double: the formulas of the orbit
// period and of the galaxy's and the warp's Gaussian widths use this value,
// so that their results stay what they were in single precision.
inline constexpr double SinglePrecisionTwoPi = 6.2831854820251465;
