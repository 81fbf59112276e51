#pragma once

#include "sim/Material.h"
#include "sim/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text forms of single values as scene files and pages use them. Everything
// here works in the "C" conventions whatever the process locale is.

// printf "%g" with an exponent of at least three digits (1e+006, 6.67e-011);
// another precision gives "%.<precision>g" in the same form.
std::string FormatDouble(double value, int precision = 6);
// The same form with as many significant digits (at least 6, at most 17) as
// the value needs to read back unchanged: what six digits hold is written as
// FormatDouble writes it. Scene files use it so that Save and Open keep every
// number exactly.
std::string FormatExactDouble(double value);
// As FormatExactDouble for a float that is read back as a double and then
// narrowed. Neither writes an infinity or NaN: those are written as 0.
std::string FormatExactFloat(float value);
// printf "%i".
std::string FormatInteger(std::int32_t value);
std::string FormatFlag(bool value);
std::string FormatVector(const CVector3& v);
// "x,y,z" with each component as FormatExactDouble writes it.
std::string FormatExactVector(const CVector3& v);
std::string FormatColor(const CMaterial& m);

// scanf "%lf" on decimal numbers: leading white space skipped, the longest
// prefix of an optional sign, digits with an optional decimal point and an
// optional exponent used. Infinities and NaN never read: "inf", "nan" and
// hexadecimal forms are no numbers, nor is one beyond the double range
// (one such value in a scene would spread through every planet).
bool ParseDouble(std::string_view text, double& out);
// The same, and `rest` becomes the text after the number.
bool ParseDouble(std::string_view text, double& out, std::string_view& rest);
// scanf "%li": base from the prefix (0x hexadecimal, 0 octal); values beyond
// 32 bits saturate.
bool ParseInteger(std::string_view text, std::int32_t& out);
bool ParseVector(std::string_view text, CVector3& out);
bool ParseColor(std::string_view text, CMaterial& out);

double DoubleFromText(std::string_view text);
// A number beyond the float range ("1e39") is no float: it takes the same
// fallback, 0, as text that is no number.
float FloatFromText(std::string_view text);
std::int32_t IntegerFromText(std::string_view text);
bool FlagFromText(std::string_view text);
// Values beyond float range become infinities rather than undefined behaviour.
float NarrowToFloat(double value);

// Fields between runs of separators; never an empty field.
void SplitText(std::string_view text, std::string_view separators, std::vector<std::string>& out);

// "%d years, %d days, %d:%d:%g", with "- " in front of a negative time.
std::string FormatElapsedTime(double seconds);
