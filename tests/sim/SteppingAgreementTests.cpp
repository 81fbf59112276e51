// The engine against the untuned reference copy (ReferenceStepping.*) over
// seeded random scenes: every acceleration agrees to a few ulp, the collision
// stage gives the same doubles, and whole runs stay close.
//
// A sum taken in another order or with terms rounded a little differently
// differs by some ulp of the sum of the terms' magnitudes, not of the sum
// itself (which may cancel to almost nothing), so that is the unit here.

#include "ReferenceStepping.h"
#include "SimTestSupport.h"
#include "SteppingScenes.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();

// What the reference makes of each planet's row: the sum, and the sum of the
// magnitudes of its terms.
struct CReferenceRow {
    CVector3 Sum;
    CVector3 Magnitude;
};

std::vector<CReferenceRow> ReferenceRows(const CReferenceSimulation& reference, const CPlanetArray& planets)
{
    std::vector<CReferenceRow> rows;
    for (const CPlanet& a : planets) {
        CReferenceRow row;
        for (const CPlanet& b : planets) {
            if (&a == &b)
                continue;
            const CVector3 term = reference.PairAcceleration(a, b);
            row.Sum += term;
            row.Magnitude += CVector3(std::fabs(term.x), std::fabs(term.y), std::fabs(term.z));
        }
        rows.push_back(row);
    }
    return rows;
}

bool WithinUlps(double actual, double expected, double magnitude, double ulps)
{
    return std::fabs(actual - expected) <= ulps * Epsilon * magnitude;
}

bool WithinUlps(const CVector3& actual, const CVector3& expected, const CVector3& magnitude, double ulps)
{
    return WithinUlps(actual.x, expected.x, magnitude.x, ulps) &&
           WithinUlps(actual.y, expected.y, magnitude.y, ulps) && WithinUlps(actual.z, expected.z, magnitude.z, ulps);
}

CVector3 Magnitude(const CVector3& v)
{
    return CVector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z));
}

constexpr int ScenesPerCase = 40;

class AccelerationAgreementTest : public testing::TestWithParam<double> {};

TEST_P(AccelerationAgreementTest, EveryTermAndSumWithinAFewUlpOfTheReference)
{
    for (unsigned seed = 1; seed <= ScenesPerCase; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CSteppingSceneMaker maker(seed);
        CSimulationSettings settings;
        CDrawingSettings drawing;
        maker.ChooseSettings(settings, drawing);
        settings.DistanceExponent = GetParam();
        CPlanetArray planets = maker.Planets();
        CReferenceSimulation reference(settings, drawing, planets);
        CSimulation engine(settings, planets);
        engine.TouchScale = drawing.GetTouchScale();

        for (const CPlanet& a : planets)
            for (const CPlanet& b : planets) {
                SCOPED_TRACE("pair " + a.Name + ", " + b.Name);
                ASSERT_EQ(PlanetsOverlap(engine, a, b), reference.PlanetsOverlap(a, b));
                const CVector3 expected = reference.PairAcceleration(a, b);
                ASSERT_TRUE(WithinUlps(PairAcceleration(engine, a, b), expected, Magnitude(expected), 4))
                    << Hex(PairAcceleration(engine, a, b)) << " expected " << Hex(expected);
            }

        const std::vector<CReferenceRow> rows = ReferenceRows(reference, planets);
        const std::vector<CVector3> actual = ComputeAccelerations(engine);
        ASSERT_EQ(actual.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_TRUE(WithinUlps(actual[i], rows[i].Sum, rows[i].Magnitude, 8))
                << "planet " << i << " " << Hex(actual[i]) << " expected " << Hex(rows[i].Sum);
    }
}

// Enough planets for tiles off the diagonal and a partial last block. Over
// a thousand terms the two orders of summation may drift apart by more than
// a few ulp (the bound grows with the count); a term summed twice or left out
// would still be off by far more.
TEST_P(AccelerationAgreementTest, SumsOverSeveralTilesAgreeWithTheReference)
{
    CSteppingSceneMaker maker(99);
    CSimulationSettings settings;
    CDrawingSettings drawing;
    settings.DistanceExponent = GetParam();
    settings.CollisionsUseTrueRadii = true;
    CPlanetArray planets = maker.Swarm(1100);
    CReferenceSimulation reference(settings, drawing, planets);
    CSimulation engine(settings, planets);
    const std::vector<CReferenceRow> rows = ReferenceRows(reference, planets);
    const std::vector<CVector3> actual = ComputeAccelerations(engine);
    ASSERT_EQ(actual.size(), rows.size());
    const double countUlps = static_cast<double>(planets.GetSize());
    for (std::size_t i = 0; i < rows.size(); ++i)
        ASSERT_TRUE(WithinUlps(actual[i], rows[i].Sum, rows[i].Magnitude, countUlps))
            << "planet " << i << " " << Hex(actual[i]) << " expected " << Hex(rows[i].Sum);
}

INSTANTIATE_TEST_SUITE_P(Exponents, AccelerationAgreementTest, testing::Values(2.0, 1.0, 1.7, 3.0, -0.5),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Exponent" + std::to_string(static_cast<int>(info.index));
                         });

// The collision stage is scalar code with the reference's order and
// arithmetic: from the same planets it must give the same doubles, absurd
// values included. Crowded scenes give many touching pairs and merge chains.
class CollisionStageAgreementTest : public testing::TestWithParam<ECollisionType> {};

TEST_P(CollisionStageAgreementTest, SameDoublesAsTheReference)
{
    for (unsigned seed = 1; seed <= ScenesPerCase; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CSteppingSceneMaker maker(seed * 7919u + static_cast<unsigned>(GetParam()));
        CSimulationSettings settings;
        CDrawingSettings drawing;
        maker.ChooseSettings(settings, drawing);
        CPlanetArray expected = maker.Planets(CSteppingSceneMaker::Crowded, CSteppingSceneMaker::WithAbsurdValues);
        CPlanetArray actual = expected;
        CReferenceSimulation reference(settings, drawing, expected);
        CSimulation engine(settings, actual);
        engine.TouchScale = drawing.GetTouchScale();
        if (GetParam() == ECollisionType::Elastic) {
            reference.ResolveElasticCollisions();
            ResolveElasticCollisions(engine);
        } else {
            reference.MergeCollidedPlanets();
            MergeCollidedPlanets(engine);
        }
        ASSERT_EQ(FirstDifference(expected, actual), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, CollisionStageAgreementTest,
                         testing::Values(ECollisionType::Elastic, ECollisionType::Inelastic),
                         [](const testing::TestParamInfo<ECollisionType>& info) {
                             return info.param == ECollisionType::Elastic ? "Elastic" : "Inelastic";
                         });

// Runs of a few hundred steps in every mode: the reference's results and the
// engine's start from the same planets and drift apart only by rounding.
class WholeRunAgreementTest : public testing::TestWithParam<ECollisionType> {};

TEST_P(WholeRunAgreementTest, PlanetsStayWithinATightRelativeTolerance)
{
    constexpr int Steps = 240;
    constexpr double Tolerance = 1e-10;
    for (unsigned seed = 1; seed <= ScenesPerCase; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CSteppingSceneMaker maker(seed * 31u + static_cast<unsigned>(GetParam()));
        CSimulationSettings settings;
        CDrawingSettings drawing;
        settings.CollisionType = GetParam();
        maker.ChooseSettings(settings, drawing);
        CPlanetArray expected = maker.Calm(settings);
        CPlanetArray actual = expected;
        CReferenceSimulation reference(settings, drawing, expected);
        CSimulation engine(settings, actual);
        engine.TouchScale = drawing.GetTouchScale();
        const double dt = maker.Timestep();

        for (int step = 0; step < Steps; ++step) {
            reference.Step(dt);
            engine.Step(dt);
        }
        ASSERT_EQ(engine.StepCount, reference.StepCount);
        ASSERT_EQ(Names(actual), Names(expected));
        for (std::size_t i = 0; i < expected.GetSize(); ++i) {
            SCOPED_TRACE("planet " + std::to_string(i));
            const CVector3 position = expected[i].GetPosition();
            const CVector3 velocity = expected[i].Velocity;
            EXPECT_VECTOR_NEAR(actual[i].GetPosition(), position, Tolerance * (1.0 + position.Length()));
            EXPECT_VECTOR_NEAR(actual[i].Velocity, velocity, Tolerance * (1.0 + velocity.Length()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CollisionModes, WholeRunAgreementTest,
                         testing::Values(ECollisionType::Inelastic, ECollisionType::Elastic, ECollisionType::Ghost),
                         [](const testing::TestParamInfo<ECollisionType>& info) {
                             return "Mode" + std::to_string(static_cast<int>(info.param));
                         });

} // namespace
