// The predicted path of a thrown planet is the path a plain run of the same
// scene takes, and a newer request always wins.
#include "SimTestSupport.h"
#include "SteppingScenes.h"

#include "doc/LiveScene.h"
#include "run/PathPredictor.h"

#include <atomic>

namespace {

// A sun, a planet and a probe thrown between them.
CPathRequest ThreeBodies(std::size_t steps)
{
    CPathRequest request;
    request.Simulation.Timestep = 0.002;
    request.Planets.Add(MakePlanet("Sun", 1.0, 0.05, {}));
    request.Planets.Add(MakePlanet("Planet", 1e-3, 0.01, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}));
    request.Planets.Add(MakePlanet("Probe", 1e-6, 0.01, {0.0, 0.6, 0.1}, {-1.2, 0.1, 0.0}));
    request.Tracked = 2;
    request.Steps = steps;
    return request;
}

// The same scene stepped in place, the probe's position noted as the path
// notes it: at the start, after every k-th step and after the last; in the
// frame of a planet, less the distance that planet has moved.
std::vector<CVector3> PlainRun(const CPathRequest& request, std::size_t stepsPerPoint)
{
    CLiveScene scene;
    scene.SimulationSettings = request.Simulation;
    scene.DrawingSettings = request.Drawing;
    scene.Planets = request.Planets;
    scene.CommitPlanets();
    const auto moved = [&] {
        return request.Frame ? scene.Planets[*request.Frame].GetPosition() - request.Planets[*request.Frame].GetPosition()
                             : CVector3();
    };
    std::vector<CVector3> points{scene.Planets[request.Tracked].GetPosition()};
    for (std::size_t step = 1; step <= request.Steps; ++step) {
        scene.RunStep();
        if (step % stepsPerPoint == 0 || step == request.Steps)
            points.push_back(scene.Planets[request.Tracked].GetPosition() - moved());
    }
    return points;
}

TEST(PathPredictor, PathIsThatOfAPlainRunOfTheSameScene)
{
    std::atomic<int> ready = 0;
    CPathPredictor predictor([&] { ++ready; });
    for (const std::size_t steps : {std::size_t{700}, 2 * CPathPredictor::MaxPoints + 7}) {
        SCOPED_TRACE(steps);
        CPathRequest request = ThreeBodies(steps);
        // As a camera that follows the planet shows the path.
        if (steps == 700)
            request.Frame = 1;
        const std::uint64_t number = predictor.Predict(request);
        predictor.WaitUntilIdle();
        const std::optional<CPredictedPath> path = predictor.TakePath();
        ASSERT_TRUE(path);
        EXPECT_EQ(number, path->Request);
        EXPECT_TRUE(path->Complete);
        EXPECT_LE(path->Points.size(), CPathPredictor::MaxPoints + 1);
        EXPECT_EQ(PlainRun(request, path->StepsPerPoint), path->Points);
        EXPECT_FALSE(predictor.TakePath()) << "a path is handed out once";
    }
    EXPECT_GE(ready, 2);
}

TEST(PathPredictor, ANewerRequestReplacesTheOneInWork)
{
    CPathPredictor predictor;
    // Seconds of work: the newer request must not wait for it.
    CPathRequest slow;
    slow.Planets = CSteppingSceneMaker(3).Swarm(1500);
    slow.Steps = 1000000;
    predictor.Predict(std::move(slow));
    const CPathRequest request = ThreeBodies(300);
    const std::uint64_t number = predictor.Predict(request);
    predictor.WaitUntilIdle();
    const std::optional<CPredictedPath> path = predictor.TakePath();
    ASSERT_TRUE(path);
    EXPECT_EQ(number, path->Request);
    EXPECT_EQ(PlainRun(request, 1), path->Points);

    // A cancelled request hands out nothing.
    predictor.Predict(ThreeBodies(300));
    predictor.Cancel();
    predictor.WaitUntilIdle();
    EXPECT_FALSE(predictor.TakePath());
}

TEST(PathPredictor, PathEndsWhereTheTrackedPlanetMerges)
{
    CPathRequest request;
    request.Simulation.CollisionType = ECollisionType::Inelastic;
    request.Simulation.CollisionsUseTrueRadii = true;
    request.Simulation.Timestep = 0.01;
    request.Planets.Add(MakePlanet("Target", 1.0, 0.1, {}));
    request.Planets.Add(MakePlanet("Probe", 1e-3, 0.1, {1.0, 0.0, 0.0}, {-1.0, 0.0, 0.0}));
    request.Tracked = 1;
    request.Steps = 1000;
    CPathPredictor predictor;
    predictor.Predict(request);
    predictor.WaitUntilIdle();
    const std::optional<CPredictedPath> path = predictor.TakePath();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->Complete);
    ASSERT_GT(path->Points.size(), 10u);
    EXPECT_LT(path->Points.size(), 100u);
    EXPECT_LT(path->Points.back().x, 0.35);
}

} // namespace
