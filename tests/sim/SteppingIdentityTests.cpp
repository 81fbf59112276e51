// The tuned engine against the untuned reference copy: random scenes, absurd
// values included, must give the same doubles bit for bit, and the same
// planets in the same order after merges.
//
// NaNs must appear in the same places, but their sign and payload are not
// compared: when an operation meets two different NaNs, the one that survives
// is whichever the compiler made the first operand, and GCC swaps the operands
// of commutative operations freely. The untuned engine already disagrees with
// itself there (its pair acceleration, standalone and inlined into the sum,
// multiplies in different operand orders), so those bits are no property of
// the code.

#include "ReferenceStepping.h"
#include "SimTestSupport.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// NaNs of both signs, infinities, signed zeros, the ends of the double range
// and a subnormal.
const double SpecialValues[] = {NaN, -NaN, Inf, -Inf, 0.0, -0.0, 1e308, -1e308, 4e-310};

template <typename T>
T Pick(std::mt19937& random, std::initializer_list<T> choices)
{
    std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
    return choices.begin()[index(random)];
}

class SceneMaker
{
public:
    explicit SceneMaker(unsigned seed) : Random(seed) {}

    void ChooseSettings(CSimulationSettings& settings, CDrawingSettings& drawing)
    {
        settings.G = Pick(Random, {1.0, 0.5, 2.0, -1.0, 1e-3});
        settings.DistanceExponent = Pick(Random, {2.0, 1.0, 1.5, 3.0});
        settings.CollisionsUseTrueRadii = Chance(0.5);
        // Scales other than powers of two round when they multiply.
        drawing.SolarSystemScale = Pick(Random, {1.0, 0.5, 3.0, 0.3, 0.0});
        drawing.SolarSystemUserFactor = Pick(Random, {1.0, 2.0, 1.7, 0.0, 1e-14, -1.0});
        drawing.RadiiScaling = Pick(Random, {0.0, 0.5, 1.0, -1.0, 2.0});
        drawing.RadiiScalingFactor = Pick(Random, {1.0, 2.0, 0.5});
    }

    CPlanetArray Planets()
    {
        const int count = std::uniform_int_distribution<int>(2, 60)(Random);
        const double spread = Pick(Random, {2.0, 10.0, 100.0});
        SpecialChance = Pick(Random, {0.0, 0.0, 0.01, 0.03});
        CPlanetArray planets;
        for (int i = 0; i < count; ++i) {
            CPlanet planet = OnePlanet(i, spread);
            if (i > 0)
                PlaceNextTo(planet, planets[static_cast<std::size_t>(i - 1)]);
            planets.Add(planet);
        }
        return planets;
    }

    double Timestep() { return Pick(Random, {0.01, 0.001, -0.01, 0.05}); }
    // Now and then a step that must change nothing.
    double OccasionallyNoStep(double dt) { return Chance(0.02) ? Pick(Random, {0.0, NaN}) : dt; }

private:
    std::mt19937 Random;
    double SpecialChance = 0.0;

    bool Chance(double p) { return std::bernoulli_distribution(p)(Random); }

    double Value(double low, double high)
    {
        if (Chance(SpecialChance))
            return SpecialValues[std::uniform_int_distribution<std::size_t>(0, std::size(SpecialValues) - 1)(Random)];
        return std::uniform_real_distribution<double>(low, high)(Random);
    }

    double Sometimes(double usual, double zeroChance, double negativeChance)
    {
        if (Chance(zeroChance))
            return 0.0;
        return Chance(negativeChance) ? -usual : usual;
    }

    // Planets exactly at the touching distance put the touch test on its
    // boundary, where rounding decides; coincident planets and planets at
    // rest (equal speeds) take the other edges of the pair code.
    void PlaceNextTo(CPlanet& planet, const CPlanet& previous)
    {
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

    CPlanet OnePlanet(int index, double spread)
    {
        CPlanet planet;
        planet.Name = std::to_string(index);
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
};

bool SameBitsOrBothNaN(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

bool SameBitsOrBothNaN(const CVector3& a, const CVector3& b)
{
    return SameBitsOrBothNaN(a.x, b.x) && SameBitsOrBothNaN(a.y, b.y) && SameBitsOrBothNaN(a.z, b.z);
}

std::string Hex(const CVector3& v)
{
    std::ostringstream text;
    text << std::hexfloat << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

// "" when both lists hold the same values (the same bits, NaNs aside);
// otherwise the first difference.
std::string FirstDifference(const std::vector<CVector3>& expected, const std::vector<CVector3>& actual,
                            const char* what)
{
    if (expected.size() != actual.size())
        return std::string(what) + " count " + std::to_string(actual.size()) + ", expected " +
               std::to_string(expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!SameBitsOrBothNaN(expected[i], actual[i]))
            return std::string(what) + " " + std::to_string(i) + " is " + Hex(actual[i]) + ", expected " +
                   Hex(expected[i]);
    return "";
}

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

// The single-pair operations, over every ordered pair of the planets.
std::string FirstPairDifference(const CReferenceSimulation& reference, const CSimulation& tuned,
                                const CPlanetArray& planets)
{
    for (const CPlanet& a : planets)
        for (const CPlanet& b : planets) {
            const std::string pair = "pair " + a.Name + ", " + b.Name + ": ";
            if (tuned.PlanetsOverlap(a, b) != reference.PlanetsOverlap(a, b))
                return pair + "touch test differs";
            const CVector3 expected = reference.PairAcceleration(a, b);
            const CVector3 actual = tuned.PairAcceleration(a, b);
            if (!SameBitsOrBothNaN(expected, actual))
                return pair + "acceleration " + Hex(actual) + ", expected " + Hex(expected);
        }
    return "";
}

constexpr int ScenesPerMode = 30;
constexpr int StepsPerScene = 240;

class SteppingIdentityTest : public testing::TestWithParam<std::int32_t> {};

TEST_P(SteppingIdentityTest, RandomScenesStepLikeTheReference)
{
    for (unsigned seed = 1; seed <= ScenesPerMode; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SceneMaker maker(seed * 7919u + static_cast<unsigned>(GetParam()));
        // Both engines read the same records, as the view's engine reads the
        // view's; only their planets are separate.
        CSimulationSettings settings;
        CDrawingSettings drawing;
        settings.CollisionType = GetParam();
        maker.ChooseSettings(settings, drawing);
        CPlanetArray expected = maker.Planets();
        CPlanetArray actual = expected;
        CReferenceSimulation reference(settings, drawing, expected);
        CSimulation tuned(settings, drawing, actual);
        const double dt = maker.Timestep();

        ASSERT_EQ(FirstPairDifference(reference, tuned, expected), "");
        reference.UpdateAccelerations();
        tuned.UpdateAccelerations();
        ASSERT_EQ(FirstDifference(expected, actual), "");
        for (int step = 0; step < StepsPerScene; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            // Settings changed between steps must take effect at the next one.
            if (step == StepsPerScene / 2)
                maker.ChooseSettings(settings, drawing);
            ASSERT_EQ(FirstDifference(reference.ComputeAccelerations(), tuned.ComputeAccelerations(),
                                      "acceleration"),
                      "");
            const double stepDt = maker.OccasionallyNoStep(dt);
            reference.Step(stepDt);
            tuned.Step(stepDt);
            ASSERT_EQ(FirstDifference(expected, actual), "");
            ASSERT_EQ(tuned.StepCount, reference.StepCount);
            ASSERT_TRUE(SameBitsOrBothNaN(tuned.ElapsedTime, reference.ElapsedTime));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CollisionModes, SteppingIdentityTest,
                         testing::Values(CollisionInelastic, CollisionElastic, CollisionGhost, 7),
                         [](const testing::TestParamInfo<std::int32_t>& info) {
                             return "Mode" + std::to_string(info.param);
                         });

} // namespace
