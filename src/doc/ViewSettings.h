/*
 * Plain records of the camera's look-at and look-from choices and the field of view; the option
 * fields store the enum values as 32-bit integers, and Reset restores the in-class defaults shown
 * here.
 */
#pragma once

#include "sim/Vector3.h"

#include <cstdint>

enum LookAtOptions : std::int32_t {
    LookAtOrigin = 0,
    LookAtMouseControlled = 1,
    LookAtPlanetOption = 2,
    LookAtDirectionOfMotion = 3,
};

enum LookFromOptions : std::int32_t {
    LookFromMouseControlled = 1,
    LookFromPlanetOption = 2,
};

// The camera's look-at and look-from choices and its mouse-controlled offset.
class CViewSettings
{
public:
    std::int32_t LookAtOption = LookAtOrigin;
    std::int32_t LookFromOption = LookFromMouseControlled;
    std::int32_t LookAtPlanet = -1;
    std::int32_t LookFromPlanet = -1;
    CVector3 ViewPosition{15.0, 15.0, 15.0};

    void Reset();
};

class CFunSettings
{
public:
    float FieldOfView = 60.0f;

    void Reset();
};
