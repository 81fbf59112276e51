#include "view/PlanetTip.h"

#include <gtest/gtest.h>

namespace {

CPlanet Planet(const char* name, double mass, const CVector3& position, const CVector3& velocity)
{
    CPlanet planet;
    planet.Name = name;
    planet.Mass = mass;
    planet.SetPosition(position);
    planet.Velocity = velocity;
    return planet;
}

TEST(PlanetTip, NameMassSpeedAndDistanceToWhatItOrbits)
{
    CPlanetArray planets;
    planets.Add(Planet("Sun", 1.989e30, {}, {0.0, 0.0, 0.0}));
    planets.Add(Planet("Earth", 5.9722e24, {1.496e11, 0.0, 0.0}, {0.0, 29780.0, 0.0}));
    planets.Add(Planet("Moon", 7.342e22, {1.496e11 + 3.844e8, 0.0, 0.0}, {0.0, 30800.0, 0.0}));
    planets[0].Velocity = CVector3(3.0, 4.0, 0.0);
    planets[0].Locked = true; // stays where it is, whatever velocity it holds
    EXPECT_EQ("Moon\nMass: 7.342e+022\nSpeed: 30800\nDistance to Earth: 3.844e+008", PlanetTipText(planets, 2));
    EXPECT_EQ("Earth\nMass: 5.9722e+024\nSpeed: 29780\nDistance to Sun: 1.496e+011", PlanetTipText(planets, 1));
    EXPECT_EQ("Sun\nMass: 1.989e+030\nSpeed: 0", PlanetTipText(planets, 0));
    EXPECT_EQ("", PlanetTipText(planets, 3));
}

} // namespace
