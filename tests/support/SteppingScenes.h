#pragma once

#include "doc/DrawingSettings.h"
#include "sim/Planet.h"
#include "sim/SimulationSettings.h"

#include <random>
#include <string>

// Seeded random scenes for comparing engines: planets placed on the edges
// of the pair code (exactly at the touching distance, overlapping head-on,
// coincident, at rest), with now and then an absurd value.
class CSteppingSceneMaker
{
public:
    enum Spread { Usual, Crowded };
    enum Values { SaneValues, WithAbsurdValues };

    explicit CSteppingSceneMaker(unsigned seed) : Random(seed) {}

    void ChooseSettings(CSimulationSettings& settings, CDrawingSettings& drawing);
    // 2 to 60 planets.
    CPlanetArray Planets(Spread spread = Usual, Values values = SaneValues);
    // Many planets in a box where some touch at every step.
    CPlanetArray Swarm(int count);
    // Light planets on rough circular orbits (under the settings' law) around
    // a heavy one, a few of them overlapping at the start: a regular system,
    // where rounding differences stay small.
    CPlanetArray Calm(const CSimulationSettings& settings);
    double Timestep();

private:
    std::mt19937 Random;
    double SpecialChance = 0.0;

    bool Chance(double p);
    double Value(double low, double high);
    double Sometimes(double usual, double zeroChance, double negativeChance);
    void PlaceNextTo(CPlanet& planet, const CPlanet& previous);
    CPlanet OnePlanet(int index, double spread);
};

// "" when the two hold the same planets (the same bits, NaNs aside: their
// sign and payload depend on the compiler's choice of operand order, not on
// the code); otherwise the first difference.
std::string FirstDifference(const CPlanetArray& expected, const CPlanetArray& actual);

std::string Hex(const CVector3& v);
