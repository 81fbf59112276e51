/*
 * Checks PlanetTipText, the text for one planet: its name, mass, speed and, where there is one,
 * the distance to the body it orbits, with units in SI and none in a dimensionless scene.
 */
#include "SimTestSupport.h"
#include "view/PlanetTip.h"

#include <gtest/gtest.h>

namespace {

TEST(PlanetTip, NameMassSpeedAndDistanceToWhatItOrbits)
{
    CPlanetArray planets;
    planets.Add(MakePlanet("Sun", 1.989e30, CVector3(), CVector3()));
    planets.Add(MakePlanet("Earth", 5.9722e24, {1.496e11, 0.0, 0.0}, {0.0, 29780.0, 0.0}));
    planets.Add(MakePlanet("Moon", 7.342e22, {1.496e11 + 3.844e8, 0.0, 0.0}, {0.0, 30800.0, 0.0}));
    // An unlocked Sun with this velocity would show a speed of 5; the expected 0 shows that a
    // locked planet's speed reads as zero.
    planets[0].Velocity = CVector3(3.0, 4.0, 0.0);
    planets[0].Locked = true; // stays where it is, whatever velocity it holds
    const EUnitSystem si = EUnitSystem::SI;
    EXPECT_EQ("Moon\nMass: 7.342e+22 kg\nSpeed: 30800 m/s\nDistance to Earth: 3.844e+08 m",
              PlanetTipText(planets, 2, si));
    EXPECT_EQ("Earth\nMass: 5.9722e+24 kg\nSpeed: 29780 m/s\nDistance to Sun: 1.496e+11 m",
              PlanetTipText(planets, 1, si));
    EXPECT_EQ("Sun\nMass: 1.989e+30 kg\nSpeed: 0 m/s", PlanetTipText(planets, 0, si));
    // Index 3 is past the three planets and gives empty text.
    EXPECT_EQ("", PlanetTipText(planets, 3, si));
    // The same numbers in a scene without units.
    EXPECT_EQ("Earth\nMass: 5.9722e+24\nSpeed: 29780\nDistance to Sun: 1.496e+11",
              PlanetTipText(planets, 1, EUnitSystem::Dimensionless));
}

} // namespace
