#pragma once

#include "sim/SimulationSettings.h"

#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <string>

// The names scripts give a scene's choices, and reading them back: an
// unknown name raises ValueError listing the names.

inline constexpr std::array UnitSystems{EUnitSystem::SI, EUnitSystem::Astronomical, EUnitSystem::Dimensionless};

// "si", "astronomical" or "dimensionless"; empty for a number outside the list.
const char* UnitSystemKeyword(EUnitSystem system);

// "'a', 'b', 'c'": the choices as an error message lists them.
template <typename Enum, std::size_t N>
std::string ChoiceList(const std::array<Enum, N>& choices, const char* (*keyword)(Enum))
{
    std::string text;
    for (Enum choice : choices)
        text += (text.empty() ? "'" : ", '") + std::string(keyword(choice)) + "'";
    return text;
}

// The choice `keyword` names `text`; `argument` names what was given in the error.
template <typename Enum, std::size_t N>
Enum ChoiceFrom(const std::string& text, const std::array<Enum, N>& choices, const char* (*keyword)(Enum),
                const char* argument)
{
    for (Enum choice : choices)
        if (text == keyword(choice))
            return choice;
    throw pybind11::value_error(std::string(argument) + " must be one of " + ChoiceList(choices, keyword) +
                                ", not '" + text + "'");
}
