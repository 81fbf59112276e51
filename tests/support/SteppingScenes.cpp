/*
 * Makes seeded random scenes and settings for comparing engines, and reports the first bitwise
 * difference between two planet arrays. Every choice draws from the one mt19937 member, so with a
 * given standard library the same seed and the same call order give the same scenes, and any added
 * or removed draw shifts all later ones. Value swaps in an entry of SpecialValues with probability
 * SpecialChance, which each builder sets before drawing planets.
 */
#include "SteppingScenes.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// NaNs of both signs, infinities, signed zeros, the ends of the double range
// and a subnormal.
const double SpecialValues[] = {NaN, -NaN, Inf, -Inf, 0.0, -0.0, 1e308, -1e308, 4e-310};

// The list must not be empty: size() - 1 would wrap around.
template <typename T>
T Pick(std::mt19937& random, std::initializer_list<T> choices)
{
    std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
    return choices.begin()[index(random)];
}

// Bitwise equality, so 0.0 and -0.0 differ, while any two NaNs match whatever their sign or
// payload.
bool SameBitsOrBothNaN(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

bool SameBitsOrBothNaN(const CVector3& a, const CVector3& b)
{
    return SameBitsOrBothNaN(a.x, b.x) && SameBitsOrBothNaN(a.y, b.y) && SameBitsOrBothNaN(a.z, b.z);
}

} // namespace

// Each setting comes from a short list mixing ordinary values with edge ones, such as a negative
// G, a zero solar-system scale or a user factor of 1e-14.
void CSteppingSceneMaker::ChooseSettings(CSimulationSettings& settings, CDrawingSettings& drawing)
{
    settings.G = Pick(Random, {1.0, 0.5, 2.0, -1.0, 1e-3});
    settings.DistanceExponent = Pick(Random, {2.0, 1.0, 1.5, 3.0, 1.7});
    settings.CollisionsUseTrueRadii = Chance(0.5);
    // Scales other than powers of two round when they multiply.
    drawing.SolarSystemScale = Pick(Random, {1.0, 0.5, 3.0, 0.3, 0.0});
    drawing.SolarSystemUserFactor = Pick(Random, {1.0, 2.0, 1.7, 0.0, 1e-14, -1.0});
    drawing.RadiiScaling = Pick(Random, {0.0, 0.5, 1.0, -1.0, 2.0});
    drawing.RadiiScalingFactor = Pick(Random, {1.0, 2.0, 0.5});
}

CPlanetArray CSteppingSceneMaker::Planets(Spread spread, Values values)
{
    const int count = std::uniform_int_distribution<int>(2, 60)(Random);
    // The half-width passed to OnePlanet: 0.5 to 2 when crowded against 2 to 100 usually, while
    // radii stay at most 0.5, so crowded planets overlap more often.
    const double size = spread == Crowded ? Pick(Random, {0.5, 1.0, 2.0}) : Pick(Random, {2.0, 10.0, 100.0});
    SpecialChance = values == WithAbsurdValues ? Pick(Random, {0.0, 0.01, 0.03}) : 0.0;
    CPlanetArray planets;
    for (int i = 0; i < count; ++i) {
        CPlanet planet = OnePlanet(i, size);
        if (i > 0)
            PlaceNextTo(planet, planets[static_cast<std::size_t>(i - 1)]);
        planets.Add(planet);
    }
    return planets;
}

// The radius OnePlanet drew is replaced by one of 0.05 to 0.4 in a box of half-width 20; the
// replaced draw has still advanced the generator.
CPlanetArray CSteppingSceneMaker::Swarm(int count)
{
    SpecialChance = 0.0;
    CPlanetArray planets;
    for (int i = 0; i < count; ++i) {
        CPlanet planet = OnePlanet(i, 20.0);
        planet.Radius = Value(0.05, 0.4);
        planets.Add(planet);
    }
    return planets;
}

// Planet 0 is the heavy centre, given mass 1000 and radius 1 after its other properties are drawn.
CPlanetArray CSteppingSceneMaker::Calm(const CSimulationSettings& settings)
{
    SpecialChance = 0.0;
    CPlanetArray planets;
    planets.Add(OnePlanet(0, 0.0));
    planets[0].Mass = 1000.0;
    planets[0].Radius = 1.0;
    const int count = std::uniform_int_distribution<int>(2, 40)(Random);
    for (int i = 1; i < count; ++i) {
        CPlanet planet = OnePlanet(i, 1.0);
        const double r = Value(5.0, 50.0);
        const double angle = Value(0.0, 6.28);
        planet.SetPosition(CVector3(r * std::cos(angle), r * std::sin(angle), planet.GetPosition().z));
        // Repelled planets simply fly off.
        const double pull = settings.G * 1000.0 * std::pow(r, 1.0 - settings.DistanceExponent);
        // pull is v² for a circular orbit under an attraction of G·M·r^-DistanceExponent: with G
        // 1, exponent 2 and r 25 it is 1000/25 = 40, so the speed is about 6.3.
        const double speed = pull > 0.0 ? std::sqrt(pull) : 1.0;
        // Tangential at that angle, plus a tenth of the random velocity, so orbits are only
        // roughly circular.
        planet.Velocity = speed * CVector3(-std::sin(angle), std::cos(angle), 0.0) + 0.1 * planet.Velocity;
        planet.Mass = Value(0.001, 0.1);
        // Now and then a light companion overlapping its neighbour and
        // leaving it faster than it could be caught: it merges or bounces off
        // or passes through at once, and never falls back.
        if (i > 1 && Chance(0.2)) {
            const CPlanet& neighbour = planets[static_cast<std::size_t>(i - 1)];
            planet.SetPosition(neighbour.GetPosition() + CVector3(0.1, 0.0, 0.0));
            planet.Velocity = neighbour.Velocity + CVector3(0.0, 3.0, 0.0);
            planet.Mass = Value(1e-5, 1e-4);
            planet.Radius = 0.5;
        }
        planets.Add(planet);
    }
    return planets;
}

double CSteppingSceneMaker::Timestep()
{
    return Pick(Random, {0.01, 0.001, -0.01, 0.05});
}

bool CSteppingSceneMaker::Chance(double p)
{
    return std::bernoulli_distribution(p)(Random);
}

// With SpecialChance 0.03, about three values in a hundred come from the table; otherwise the
// result is a uniform draw in [low, high).
double CSteppingSceneMaker::Value(double low, double high)
{
    if (Chance(SpecialChance))
        return SpecialValues[std::uniform_int_distribution<std::size_t>(0, std::size(SpecialValues) - 1)(Random)];
    return std::uniform_real_distribution<double>(low, high)(Random);
}

// The caller draws the value before these chances; with both chances at 0.1 the result is zero 10%
// of the time, negated 9% and unchanged 81%.
double CSteppingSceneMaker::Sometimes(double usual, double zeroChance, double negativeChance)
{
    if (Chance(zeroChance))
        return 0.0;
    return Chance(negativeChance) ? -usual : usual;
}

// Planets exactly at the touching distance put the touch test on its
// boundary, where rounding decides; coincident planets and planets at rest
// (equal speeds) take the other edges of the pair code.
void CSteppingSceneMaker::PlaceNextTo(CPlanet& planet, const CPlanet& previous)
{
    // The branches are tried in order: exact touching with chance 0.2, half overlap 0.8 · 0.1 =
    // 0.08, coincidence 0.8 · 0.9 · 0.03 ≈ 0.022; otherwise the planet keeps its own random
    // position.
    const CVector3 touching(previous.Radius + planet.Radius, 0, 0);
    if (Chance(0.2)) {
        planet.SetPosition(previous.GetPosition() + touching);
    } else if (Chance(0.1)) {
        // Overlapping, head-on at the same speed.
        planet.SetPosition(previous.GetPosition() + 0.5 * touching);
        planet.Velocity = -previous.Velocity;
    } else if (Chance(0.03)) {
        planet.SetPosition(previous.GetPosition());
    }
    if (Chance(0.1))
        planet.Velocity = CVector3();
}

CPlanet CSteppingSceneMaker::OnePlanet(int index, double spread)
{
    CPlanet planet;
    planet.Name = std::to_string(index);
    // Mass and radius can come out zero, negative or, when enabled, special; the name is the
    // index, so FirstDifference catches reordered planets.
    planet.Mass = Sometimes(Value(0.0, 10.0), 0.1, 0.1);
    planet.Radius = Sometimes(Value(0.0, 0.5), 0.15, 0.1);
    // A planet without history stands at the origin.
    if (!Chance(0.05))
        planet.SetPosition(CVector3(Value(-spread, spread), Value(-spread, spread), Value(-spread, spread)));
    planet.Velocity = CVector3(Value(-1, 1), Value(-1, 1), Value(-1, 1));
    planet.Locked = Chance(0.1);
    planet.LightSource = Chance(0.1);
    planet.Color.Diffuse = {std::uniform_real_distribution<float>(0, 1)(Random), 0.5f, 0.25f, 1.0f};
    return planet;
}

// Compares the count first, then for each planet its name, other properties, history length,
// position, velocity and acceleration, in that order; colours are compared bytewise with memcmp.
std::string FirstDifference(const CPlanetArray& expected, const CPlanetArray& actual)
{
    if (expected.GetSize() != actual.GetSize())
        return "planet count " + std::to_string(actual.GetSize()) + ", expected " +
               std::to_string(expected.GetSize());
    for (std::size_t i = 0; i < expected.GetSize(); ++i) {
        const CPlanet& e = expected[i];
        const CPlanet& a = actual[i];
        const std::string at = "planet " + std::to_string(i) + " ";
        if (a.Name != e.Name)
            return at + "is " + a.Name + ", expected " + e.Name;
        if (!SameBitsOrBothNaN(a.Mass, e.Mass) || !SameBitsOrBothNaN(a.Radius, e.Radius) || a.Locked != e.Locked ||
            a.LightSource != e.LightSource || std::memcmp(&a.Color, &e.Color, sizeof(CMaterial)) != 0)
            return at + "has other properties";
        if (a.PositionHistory.GetSize() != e.PositionHistory.GetSize())
            return at + "history length differs";
        if (!SameBitsOrBothNaN(a.GetPosition(), e.GetPosition()))
            return at + "position " + Hex(a.GetPosition()) + ", expected " + Hex(e.GetPosition());
        if (!SameBitsOrBothNaN(a.Velocity, e.Velocity))
            return at + "velocity " + Hex(a.Velocity) + ", expected " + Hex(e.Velocity);
        if (!SameBitsOrBothNaN(a.Acceleration, e.Acceleration))
            return at + "acceleration " + Hex(a.Acceleration) + ", expected " + Hex(e.Acceleration);
    }
    return "";
}

// Hexfloat shows each component exactly, so values that print alike in decimal still differ
// visibly.
std::string Hex(const CVector3& v)
{
    std::ostringstream text;
    text << std::hexfloat << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}
