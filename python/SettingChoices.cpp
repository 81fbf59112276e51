/*
 * Gives each unit system the keyword scripts use to name it.
 */
#include "SettingChoices.h"

const char* UnitSystemKeyword(EUnitSystem system)
{
    switch (system) {
    case EUnitSystem::SI:
        return "si";
    case EUnitSystem::Astronomical:
        return "astronomical";
    case EUnitSystem::Dimensionless:
        return "dimensionless";
    }
    // An enum value outside the cases returns "", which DefineChoice reports as a number.
    return "";
}
