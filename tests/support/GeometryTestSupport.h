/*
 * Gtest helpers for geometry tests: a per-axis vector comparison and a planet placed at a given
 * position.
 */
#pragma once

#include "sim/Planet.h"
#include "sim/Vector3.h"

#include <gtest/gtest.h>

inline void ExpectNearVector(const CVector3& expected, const CVector3& actual, double tolerance = 1e-9)
{
    /* Each axis gets its own check, so a failure names the component that is off. */
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

inline CPlanet PlanetAt(const CVector3& position, double mass = 1.0, double radius = 1.0)
{
    CPlanet planet;
    planet.SetPosition(position);
    planet.Mass = mass;
    planet.Radius = radius;
    return planet;
}
