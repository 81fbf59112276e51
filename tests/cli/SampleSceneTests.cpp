/*
 * Checks the bundled sample scenes against the scene generator and the simulator's command-line
 * program, each started as a child process through RunProcess. One group of tests compares the
 * bundled files byte for byte with what the generator writes and with what a convert round trip
 * writes. Another group runs scenes with CSV output and reads body positions back to check orbits.
 * The generator's --list output, one name per line, must match the scenes directory exactly.
 */
#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string Bundled(const std::string& name)
{
    return std::string(ORBIVISTA_SCENES_DIR) + "/" + name;
}

// A hundred thousand planets: the tests that go over every sample leave it
// out, and its own checks are labelled heavy (run by ctest -L heavy).
const std::string Galaxy = "galaxy-collision.ovs";

std::vector<std::string> SamplesButTheGalaxy()
{
    std::vector<std::string> names = DirectoryEntries(ORBIVISTA_SCENES_DIR);
    // The galaxy name is removed if present, and the list is unchanged when the directory lacks
    // it.
    names.erase(std::remove(names.begin(), names.end(), Galaxy), names.end());
    return names;
}

void ExpectTheGeneratorWrites(const std::vector<std::string>& names)
{
    CTempDir dir;
    // The generator takes the output directory first, then the names of the scenes to write into
    // it.
    std::vector<std::string> args{dir.Path()};
    args.insert(args.end(), names.begin(), names.end());
    // ASSERT inside a void helper returns only from this helper, not from the calling test.
    ASSERT_EQ(RunProcess(ORBIVISTA_SAMPLE_SCENES, args).ExitStatus, 0);
    for (const std::string& name : names)
        EXPECT_EQ(ReadFileBytes(dir.File(name)), ReadFileBytes(Bundled(name))) << name << " is stale; regenerate it";
}

TEST(SampleScenes, AreExactlyWhatTheGeneratorWrites)
{
    // No scene that the generator no longer writes stays behind either.
    const CProcessResult list = RunProcess(ORBIVISTA_SAMPLE_SCENES, {"--list"});
    ASSERT_EQ(list.ExitStatus, 0);
    std::vector<std::string> written;
    std::istringstream lines(list.Out);
    for (std::string line; std::getline(lines, line);)
        written.push_back(line);
    // The list is sorted so the comparison does not depend on the order in which the generator
    // prints names.
    std::sort(written.begin(), written.end());
    ASSERT_EQ(written, DirectoryEntries(ORBIVISTA_SCENES_DIR));
    ExpectTheGeneratorWrites(SamplesButTheGalaxy());
}

TEST(HeavySampleScenes, GalaxyIsExactlyWhatTheGeneratorWrites)
{
    ExpectTheGeneratorWrites({Galaxy});
}

// The galaxies pull through the tree, which their settings (at the head of
// the file, before the planets) choose.
TEST(SampleScenes, GalaxyCollisionChoosesTheTree)
{
    std::ifstream file(Bundled(Galaxy), std::ios::binary);
    std::string head(4096, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // gcount trims the buffer to the bytes actually read, which matters when the file is shorter
    // than 4096 bytes.
    head.resize(static_cast<std::size_t>(file.gcount()));
    // The three settings must appear consecutively, each on its own tab-indented line ending in CR
    // LF.
    EXPECT_NE(head.find("\tCollisionType\t2\r\n\tCollisionsUseTrueRadii\t1\r\n\tForceMethod\t1\r\n"),
              std::string::npos);
}

TEST(SampleScenes, SurviveOpenAndSaveUnchanged)
{
    CTempDir dir;
    for (const std::string& name : SamplesButTheGalaxy()) {
        ASSERT_EQ(RunProcess(ORBIVISTA_SIM, {"convert", Bundled(name), dir.File(name)}).ExitStatus, 0);
        EXPECT_EQ(ReadFileBytes(dir.File(name)), ReadFileBytes(Bundled(name))) << name;
    }
}

TEST(SampleScenes, CollisionDemoMergesIntoOneBodyBeforeItStartsAgain)
{
    // Animation ticks restart the run after its step limit, as the program does.
    const CProcessResult result =
        RunProcess(ORBIVISTA_SIM, {"run", Bundled("collision-demo.ovs"), "--steps", "1000", "--ticks"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    // The run's printed summary must report a single planet.
    EXPECT_NE(result.Out.find("planets 1,"), std::string::npos) << result.Out;
}

struct CSample {
    double X, Y;
};

// Positions by step of one body in the runner's CSV output.
std::map<long, CSample> Track(const std::string& csv, const std::string& name)
{
    std::map<long, CSample> track;
    std::istringstream lines(csv);
    std::string line;
    // The name is matched only when it is quoted and has a comma on each side, so lines for other
    // bodies are skipped.
    const std::string quoted = ",\"" + name + "\",";
    while (std::getline(lines, line)) {
        const auto at = line.find(quoted);
        if (at == std::string::npos)
            continue;
        std::istringstream fields(line.substr(at + quoted.size()));
        CSample sample{};
        char comma = 0;
        fields >> sample.X >> comma >> sample.Y;
        // std::stol reads the step number at the start of the line and stops at the first comma. X
        // and Y are the two fields after the name. A later line for the same step overwrites an
        // earlier one.
        track[std::stol(line)] = sample;
    }
    return track;
}

std::string RunWithCsv(const CTempDir& dir, const std::string& scene, const std::vector<std::string>& options)
{
    // The CSV is written to a fixed file in dir. It is read back even when the run failed, after
    // EXPECT has recorded that failure.
    std::vector<std::string> args{"run", Bundled(scene), "--csv", dir.File("run.csv")};
    args.insert(args.end(), options.begin(), options.end());
    const CProcessResult result = RunProcess(ORBIVISTA_SIM, args);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    return ReadFileBytes(dir.File("run.csv"));
}

TEST(SampleScenes, SolarSystemRunsInSecondsTheEarthReturnsAfter365Days)
{
    // Steps of an hour: 8766 of them are a year of 365.25 days.
    CTempDir dir;
    // With --every 8766, each body gets only two rows, one at step 0 and one at step 8766.
    const auto earth = Track(RunWithCsv(dir, "solar-system.ovs", {"--steps", "8766", "--every", "8766"}), "Earth");
    ASSERT_EQ(earth.size(), 2u);
    const CSample start = earth.at(0), end = earth.at(8766);
    const double orbit = std::hypot(start.X, start.Y);
    // Earth must start within 0.03e11 of 1.5e11 from the origin. After a year it must end within
    // 1% of that radius from where it started.
    EXPECT_NEAR(orbit, 1.5e11, 0.03e11);
    EXPECT_LT(std::hypot(end.X - start.X, end.Y - start.Y), 0.01 * orbit);
}

TEST(SampleScenes, TheMoonCirclesTheEarthForAWholeYear)
{
    CTempDir dir;
    const std::string csv = RunWithCsv(dir, "earth-and-moon.ovs", {"--steps", "5850", "--ticks", "--every", "50"});
    const auto earth = Track(csv, "Earth");
    const auto moon = Track(csv, "Moon");
    ASSERT_EQ(earth.size(), moon.size());
    // The last recorded step must exceed 17500 even though --steps is 5850. The assertion's
    // message treats an earlier end as a restart.
    ASSERT_GT(earth.rbegin()->first, 17500) << "restarted before the year was over";
    for (const auto& [step, e] : earth) {
        const CSample m = moon.at(step);
        // The Earth–Moon distance must stay between 3.4e8 and 4.3e8 at every step sampled 50
        // apart. moon.at throws if the Moon lacks a row for one of Earth's steps.
        const double distance = std::hypot(m.X - e.X, m.Y - e.Y);
        EXPECT_GT(distance, 3.4e8) << "step " << step;
        EXPECT_LT(distance, 4.3e8) << "step " << step;
    }
}

} // namespace
