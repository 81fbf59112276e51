#include "ProcessRunner.h"

#include <gtest/gtest.h>

namespace {

const char* const SampleScenes[] = {"inner-solar-system.ovs", "binary-star.ovs", "figure-eight.ovs",
                                    "collision-demo.ovs"};

std::string Bundled(const std::string& name)
{
    return std::string(ORBIVISTA_SCENES_DIR) + "/" + name;
}

TEST(SampleScenes, AreExactlyWhatTheGeneratorWrites)
{
    CTempDir dir;
    ASSERT_EQ(RunProcess(ORBIVISTA_SAMPLE_SCENES, {dir.Path()}).ExitStatus, 0);
    for (const char* name : SampleScenes)
        EXPECT_EQ(ReadFileBytes(dir.File(name)), ReadFileBytes(Bundled(name))) << name << " is stale; regenerate it";
}

TEST(SampleScenes, SurviveOpenAndSaveUnchanged)
{
    CTempDir dir;
    for (const char* name : SampleScenes) {
        ASSERT_EQ(RunProcess(ORBIVISTA_SIM, {"convert", Bundled(name), dir.File(name)}).ExitStatus, 0);
        EXPECT_EQ(ReadFileBytes(dir.File(name)), ReadFileBytes(Bundled(name))) << name;
    }
}

TEST(SampleScenes, CollisionDemoMergesIntoOneBodyWithinAFewHundredSteps)
{
    const CProcessResult result = RunProcess(ORBIVISTA_SIM, {"run", Bundled("collision-demo.ovs"), "--steps", "700"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_NE(result.Out.find("planets 1,"), std::string::npos) << result.Out;
}

TEST(SampleScenes, TheEarthReturnsAfterOneYear)
{
    // One time unit is one year in the inner solar system scene.
    CTempDir dir;
    const CProcessResult result = RunProcess(
        ORBIVISTA_SIM, {"run", Bundled("inner-solar-system.ovs"), "--steps", "1000", "--csv", dir.File("year.csv")});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::string csv = ReadFileBytes(dir.File("year.csv"));
    const auto start = csv.find(",\"Earth\",");
    const auto end = csv.rfind(",\"Earth\",");
    ASSERT_NE(start, end);
    const double x0 = std::stod(csv.substr(start + 9)), x1 = std::stod(csv.substr(end + 9));
    EXPECT_NEAR(x1, x0, 0.01);
}

} // namespace
