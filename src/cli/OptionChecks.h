#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>

// Checks of option values, for CLI11's check() and transform(); a failed
// check names the option and says what it wanted.

// A whole number from lowest to highest in plain decimal, and nothing else.
// Use it with transform(): it hands the number on in canonical form, since
// CLI11 alone would read "010" as octal 8, "0x10" as 16 and "true" as 1.
CLI::Validator WholeNumber(std::int64_t lowest, std::int64_t highest);

// A file name: anything but empty.
CLI::Validator FileName();

// A date and time of the years the planets' elements are made for:
// YYYY-MM-DD or YYYY-MM-DDTHH:MM, from 1800 to 2050.
CLI::Validator EphemerisDate();
// A number above 0 and at most highest, in the C locale's form.
CLI::Validator PositiveUpTo(double highest);
