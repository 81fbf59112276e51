// The tree force method against the exact pair sums: accelerations within
// error bounds (RMS and the 99.9th percentile of the relative error) over a
// table of scenes, sizes, opening angles and force laws; the same touching
// pairs; the same doubles for any number of threads and on every SIMD
// target; and the exact sums wherever the tree cannot serve.

#include "SimTestSupport.h"
#include "TreeScenes.h"

#include "sim/TreeForces.h"
#include "sim/WorkerPool.h"

#include <hwy/targets.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

const CPairLaw Gravity{1.0, 2.0, CTouchTest{}};

CPairLaw WithExponent(double exponent)
{
    return CPairLaw{0.7, exponent, CTouchTest{}};
}

std::vector<CVector3> ExactAccelerations(const CPairBodies& bodies, const CPairLaw& law,
                                         std::vector<CTouchingPair>* touching = nullptr)
{
    CWorkerPool pool(2);
    CPairSums sums;
    std::vector<CVector3> accelerations;
    sums.Compute(bodies, law, pool, accelerations, touching);
    return accelerations;
}

std::vector<CVector3> TreeAccelerations(const CPairBodies& bodies, const CPairLaw& law, double angle,
                                        unsigned threads = 2, std::vector<CTouchingPair>* touching = nullptr)
{
    CWorkerPool pool(threads);
    CTreeForces tree;
    tree.SetOpeningAngle(angle);
    std::vector<CVector3> accelerations;
    tree.Compute(bodies, law, pool, accelerations, touching);
    return accelerations;
}

// |tree - exact| / |exact| per planet: the RMS and the 99.9th percentile.
struct CErrors
{
    double Rms = 0.0;
    double Percentile999 = 0.0;
};

CErrors RelativeErrors(const std::vector<CVector3>& tree, const std::vector<CVector3>& exact)
{
    std::vector<double> relative;
    double squares = 0.0;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const double error = (tree[i] - exact[i]).Length() / exact[i].Length();
        relative.push_back(error);
        squares += error * error;
    }
    std::sort(relative.begin(), relative.end());
    const auto at = static_cast<std::size_t>(0.999 * static_cast<double>(relative.size() - 1));
    return CErrors{std::sqrt(squares / static_cast<double>(relative.size())), relative[at]};
}

struct CAccuracyCase
{
    ETreeScene Scene;
    std::size_t Count;
    double Angle;
    double Exponent;
    CErrors Bound;
};

void PrintTo(const CAccuracyCase& c, std::ostream* os)
{
    *os << TreeSceneName(c.Scene) << " " << c.Count << " angle " << c.Angle << " exponent " << c.Exponent;
}

class TreeAccuracyTest : public testing::TestWithParam<CAccuracyCase> {};

TEST_P(TreeAccuracyTest, RelativeErrorsWithinBounds)
{
    const CAccuracyCase& c = GetParam();
    const CPairBodyArrays bodies = MakeTreeScene(c.Scene, c.Count);
    const CPairLaw law = WithExponent(c.Exponent);
    const CErrors errors =
        RelativeErrors(TreeAccelerations(bodies.View(), law, c.Angle), ExactAccelerations(bodies.View(), law));
    EXPECT_LE(errors.Rms, c.Bound.Rms);
    EXPECT_LE(errors.Percentile999, c.Bound.Percentile999);
}

// Bounds about half again above what the tree reaches: its errors grow
// about as the cube of the angle. (The core of the disk, pulled almost
// evenly from all sides, carries the disk's RMS; the 99.9th percentile
// leaves it out.)
const CAccuracyCase AccuracyCases[] = {
    {ETreeScene::UniformBall, 5000, 0.3, 2.0, {4e-5, 2.5e-4}},
    {ETreeScene::UniformBall, 5000, 0.5, 2.0, {2.5e-4, 1.5e-3}},
    {ETreeScene::UniformBall, 5000, 0.8, 2.0, {1.2e-3, 1e-2}},
    {ETreeScene::UniformBall, 2000, 0.5, 1.5, {1.8e-4, 1.4e-3}},
    {ETreeScene::UniformBall, 2000, 0.5, 3.0, {2.5e-4, 1.5e-3}},
    {ETreeScene::UniformBall, 300, 0.5, 2.0, {1.8e-4, 6e-4}},
    {ETreeScene::HeavyCoreDisk, 5000, 0.5, 2.0, {4e-5, 3e-5}},
    {ETreeScene::HeavyCoreDisk, 5000, 0.8, 2.0, {5e-4, 1.4e-4}},
    {ETreeScene::HeavyCoreDisk, 2000, 0.5, 1.5, {3e-4, 5e-6}},
    {ETreeScene::Cluster, 5000, 0.5, 2.0, {3e-4, 2.8e-3}},
    {ETreeScene::Cluster, 2000, 0.5, 3.0, {1.5e-4, 1.2e-3}},
    {ETreeScene::Crowded, 3000, 0.5, 2.0, {2e-4, 1.2e-3}},
};

INSTANTIATE_TEST_SUITE_P(ScenesAnglesLaws, TreeAccuracyTest, testing::ValuesIn(AccuracyCases));

std::vector<std::uint64_t> Bits(const std::vector<CVector3>& vectors)
{
    std::vector<std::uint64_t> bits;
    for (const CVector3& v : vectors)
        for (double value : {v.x, v.y, v.z})
            bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

void SortPairs(std::vector<CTouchingPair>& pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const CTouchingPair& a, const CTouchingPair& b) {
        return a.Low != b.Low ? a.Low < b.Low : a.High < b.High;
    });
}

class TreeDeterminismTest : public testing::Test
{
protected:
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

TEST_F(TreeDeterminismTest, SameDoublesForAnyThreadCountAndSimdTarget)
{
    for (ETreeScene scene : {ETreeScene::Cluster, ETreeScene::Crowded}) {
        SCOPED_TRACE(TreeSceneName(scene));
        const CPairBodyArrays bodies = MakeTreeScene(scene, 1200);
        for (double exponent : {2.0, 1.7}) {
            const CPairLaw law = WithExponent(exponent);
            std::vector<CTouchingPair> expectedPairs;
            const auto expected = Bits(TreeAccelerations(bodies.View(), law, 0.5, 1, &expectedPairs));
            SortPairs(expectedPairs);
            for (unsigned threads : {2u, 3u, 8u}) {
                std::vector<CTouchingPair> pairs;
                EXPECT_EQ(Bits(TreeAccelerations(bodies.View(), law, 0.5, threads, &pairs)), expected) << threads;
                SortPairs(pairs);
                EXPECT_EQ(pairs, expectedPairs) << threads;
            }
            for (std::int64_t target : hwy::SupportedAndGeneratedTargets()) {
                hwy::SetSupportedTargetsForTest(target);
                EXPECT_EQ(Bits(TreeAccelerations(bodies.View(), law, 0.5)), expected) << hwy::TargetName(target);
            }
            hwy::SetSupportedTargetsForTest(0);
        }
    }
}

// The tree finds exactly the touching pairs of the exact pass, both with the
// pulls and alone, from planets overlapping slightly to planets far larger
// than their neighbours, under true and drawn radii.
TEST(TreeTouching, SamePairsAsTheExactPass)
{
    const CPairBodyArrays bodies = MakeTreeScene(ETreeScene::Crowded, 3000);
    for (const CTouchTest& test : {CTouchTest{}, CTouchTest{2.5, 2.5}, CTouchTest{0.5, 1.0}}) {
        const CPairLaw law{1.0, 2.0, test};
        std::vector<CTouchingPair> exact;
        ExactAccelerations(bodies.View(), law, &exact);
        SortPairs(exact);
        ASSERT_GT(exact.size(), 100u);

        std::vector<CTouchingPair> withPulls;
        TreeAccelerations(bodies.View(), law, 0.5, 2, &withPulls);
        SortPairs(withPulls);
        EXPECT_EQ(withPulls, exact);

        CWorkerPool pool(2);
        CTreeForces tree;
        std::vector<CTouchingPair> alone;
        tree.FindTouching(bodies.View(), test, pool, alone);
        SortPairs(alone);
        EXPECT_EQ(alone, exact);
    }
}

// Touching pairs pull neither way under the tree either: two planets that
// touch, far from the rest, feel only the rest.
TEST(TreeTouching, TouchingPairsPullNeitherWay)
{
    CPairBodyArrays bodies = MakeTreeScene(ETreeScene::UniformBall, 500);
    bodies.Set(0, CVector3(50.0, 0.0, 0.0), 1.0, 0.6);
    bodies.Set(1, CVector3(51.0, 0.0, 0.0), 1.0, 0.6);
    const std::vector<CVector3> tree = TreeAccelerations(bodies.View(), Gravity, 0.5);
    const std::vector<CVector3> exact = ExactAccelerations(bodies.View(), Gravity);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_LT(tree[i].x, 0.0) << i; // toward the ball, not toward each other
        EXPECT_NEAR(tree[i].x, exact[i].x, 1e-6 * std::fabs(exact[i].x)) << i;
    }
}

// Where the tree cannot serve, Handles says so, and the engine keeps to the
// exact sums: the same doubles as the exact method.
TEST(TreeFallback, UnusablePlanetsOrLawsAreLeftToTheExactSums)
{
    const CPairBodyArrays bodies = MakeTreeScene(ETreeScene::UniformBall, 200);
    EXPECT_TRUE(CTreeForces::Handles(bodies.View(), Gravity));
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const CPairLaw& law : {CPairLaw{inf, 2.0, CTouchTest{}}, CPairLaw{1.0, nan, CTouchTest{}},
                                CPairLaw{1.0, 2.0, CTouchTest{0.0, 1.0}}, CPairLaw{1.0, 2.0, CTouchTest{-1.0, -1.0}},
                                CPairLaw{1.0, 2.0, CTouchTest{1e-310, 1.0}}})
        EXPECT_FALSE(CTreeForces::Handles(bodies.View(), law));
    for (const CVector3& position : {CVector3(nan, 0.0, 0.0), CVector3(0.0, inf, 0.0)}) {
        CPairBodyArrays changed = bodies;
        changed.Set(5, position, 1.0, 0.0);
        EXPECT_FALSE(CTreeForces::Handles(changed.View(), Gravity));
    }
    for (double mass : {-1.0, inf, nan}) {
        CPairBodyArrays changed = bodies;
        changed.Set(5, CVector3(), mass, 0.0);
        EXPECT_FALSE(CTreeForces::Handles(changed.View(), Gravity));
    }
}

// Through the engine: the tree setting steps with the tree, merges the same
// planets as the exact method, and falls back to it for negative masses.
TEST_F(SimulationTest, TreeSettingStepsWithTheTreeAndTheSameMerges)
{
    const CPairBodyArrays bodies = MakeTreeScene(ETreeScene::Crowded, 1500);
    const CPairBodies view = bodies.View();
    for (std::size_t i = 0; i < view.Count; ++i)
        Planets.Add(MakePlanet("Planet", view.Mass[i], view.TouchRadius[i], CVector3(view.X[i], view.Y[i], view.Z[i])));
    Settings.CollisionType = ECollisionType::Inelastic;
    Settings.CollisionsUseTrueRadii = true;
    CPlanetArray exactPlanets = Planets;
    CSimulationSettings exactSettings = Settings;
    CSimulation exact(exactSettings, exactPlanets);
    Settings.ForceMethod = EForceMethod::Tree;
    for (int step = 0; step < 3; ++step) {
        Simulation.Step(0.001);
        exact.Step(0.001);
        ASSERT_EQ(Planets.GetSize(), exactPlanets.GetSize()) << "step " << step;
    }
    EXPECT_LT(Planets.GetSize(), 1500u);
    double largest = 0.0;
    for (std::size_t i = 0; i < Planets.GetSize(); ++i) {
        EXPECT_EQ(Planets[i].Mass, exactPlanets[i].Mass) << i;
        largest = std::max(largest, (Planets[i].Acceleration - exactPlanets[i].Acceleration).Length() /
                                        exactPlanets[i].Acceleration.Length());
    }
    EXPECT_GT(largest, 0.0); // the tree did the sums
    EXPECT_LT(largest, 0.05);

    Planets[0].Mass = -1.0;
    exactPlanets = Planets;
    Simulation.Step(0.001);
    exact.Step(0.001);
    ASSERT_EQ(Planets.GetSize(), exactPlanets.GetSize());
    for (std::size_t i = 0; i < Planets.GetSize(); ++i)
        ASSERT_EQ(Planets[i].Acceleration.x, exactPlanets[i].Acceleration.x) << i;
}

} // namespace
