#pragma once

#include <CLI/CLI.hpp>

#include <string>

// Help in the shape of a classic usage text, which the manual page generator
// also reads: "usage:" lines for every command, the program's description,
// then each command with its arguments and options as terms and wrapped
// descriptions. A command's --help shows that command's part alone.
class CHelpFormatter : public CLI::FormatterBase
{
public:
    std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;
};

// "orbivista-sim run IN.ovs --steps N [--ticks] ...": the command's form,
// wrapped to follow "usage: " (the caller puts that margin before each line).
std::string CommandUsage(const CLI::App& command);

// The usage lines of the program, or of the one command given.
std::string UsageLines(const CLI::App& program, const CLI::App* command);
