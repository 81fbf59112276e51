/*
 * Gtest helpers for simulation tests: vector assertions with readable failure text, planet
 * builders and a fixture whose engine is built from records the fixture itself holds.
 */
#pragma once

#include "SimulationProbe.h"
#include "doc/DrawingSettings.h"
#include "sim/Planet.h"
#include "sim/IntegratorEuler.h"
#include "sim/Simulation.h"
#include "sim/SimulationSettings.h"
#include "sim/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// Lets failure messages show vectors as (x, y, z).
inline void PrintTo(const CVector3& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// Predicate-formatter for EXPECT_PRED_FORMAT3: gtest passes the source texts of the arguments
// first (the tolerance's text is unused), so the failure message can quote both expressions with
// their printed values.
inline testing::AssertionResult VectorsNear(const char* actualText, const char* expectedText, const char*,
                                            const CVector3& actual, const CVector3& expected, double tolerance)
{
    // A NaN in any component makes its comparison false and fails the assertion; a difference
    // exactly equal to the tolerance passes.
    if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
        std::abs(actual.z - expected.z) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actualText << " is " << testing::PrintToString(actual) << ", expected "
                                       << expectedText << " = " << testing::PrintToString(expected);
}

#define EXPECT_VECTOR_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(VectorsNear, actual, expected, tolerance)

inline CPlanet MakePlanet(const std::string& name, double mass, double radius, const CVector3& position,
                          const CVector3& velocity = CVector3())
{
    CPlanet planet;
    planet.Name = name;
    planet.Mass = mass;
    planet.Radius = radius;
    planet.SetPosition(position);
    planet.Velocity = velocity;
    return planet;
}

// A planet of no radius.
inline CPlanet MakePlanet(const std::string& name, double mass, const CVector3& position,
                          const CVector3& velocity = CVector3())
{
    return MakePlanet(name, mass, 0.0, position, velocity);
}

// Names in array order, so a test can check which planets remain, and in what order, with one
// comparison.
inline std::vector<std::string> Names(const CPlanetArray& planets)
{
    std::vector<std::string> names;
    for (const CPlanet& planet : planets)
        names.push_back(planet.Name);
    return names;
}

// An engine bound to its own records, as the view binds it to its members.
class SimulationTest : public testing::Test
{
protected:
    CSimulationSettings Settings;
    CDrawingSettings Drawing;
    CPlanetArray Planets;
    // Declared after Settings and Planets because members are initialized in declaration order, so
    // both exist before the engine is constructed from them.
    CSimulation Simulation{Settings, Planets};

    // The engine sees changed drawing scales once its owner passes them on.
    void PassDrawingToEngine() { Simulation.TouchScale = Drawing.GetTouchScale(); }
};
