/*
 * Runs the orbivista-sim executable as a child process and checks its files and messages against
 * the same scene loaded and stepped in-process. Each test gets a temporary directory holding the
 * two-body scene. CLoadedScene opens a file through the document, and its observer hook copies the
 * result into a live scene, so the engine can be stepped directly. The stepped scene is then
 * compared with the CSV, diagnostics or saved scene the program wrote. Failure tests check the
 * exit status, the message on standard error and that the directory holds only what it held
 * before.
 */
#include "ProcessRunner.h"

#include "run/LiveScene.h"
#include "doc/OrbivistaDoc.h"
#include "doc/SolarSystemScene.h"
#include "doc/ValueText.h"
#include "sim/Diagnostics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

const std::string Sim = ORBIVISTA_SIM;

// A small scene in the lenient form a person might type: LF line ends,
// missing keys, one planet without a colour.
const char* const TwoBodyScene =
    "Simulation Settings\n"
    "\tTimestep\t0.01\n"
    "\tAnimationSpeed\t2.5\n"
    "\tMaxSimulationSteps\t10\n"
    "\n"
    "Planet\n"
    "\tName\t\"Heavy One\"\n"
    "\tMass\t1\n"
    "\tRadius\t0.1\n"
    "\tPosition\t0,0,0\n"
    "\n"
    "Planet\n"
    "\tName\t\"Light\"\n"
    "\tMass\t0.001\n"
    "\tRadius\t0.01\n"
    "\tPosition\t1,0,0\n"
    "\tVelocity\t0,1,0\n"
    "\n";

// Splits every line on each comma with no handling of quotes, giving one row per line; a final
// newline adds no empty row, since getline stops at the end of input.
std::vector<std::vector<std::string>> CsvRows(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        SplitText(line, ",", fields);
        rows.push_back(fields);
    }
    return rows;
}

// The scene loaded in-process exactly as the runner loads it.
struct CLoadedScene : IDocumentObserver
{
    CLiveScene Scene;
    COrbivistaDoc Doc;

    // The observer must be set before the document is opened, so that the load hint reaches
    // OnUpdate and fills Scene.
    explicit CLoadedScene(const std::string& path)
    {
        Doc.SetObserver(this);
        std::string error;
        EXPECT_TRUE(Doc.OpenDocument(path, error)) << error;
    }
    void OnUpdate(int hint) override
    {
        // A load copies the document into the scene, commits the planets and restarts, so Scene
        // begins at its start state. Every other hint writes the scene back into the document.
        if (hint == HintLoadIntoView) {
            Scene.CopyFromDocument(Doc);
            Scene.CommitPlanets();
            Scene.Restart();
        } else {
            Scene.StoreToDocument(Doc);
        }
    }
};

class CliTest : public ::testing::Test
{
protected:
    CTempDir Dir;
    std::string Scene = Dir.File("two-body.ovs");
    // Each test starts from a fresh copy of the scene written with LF line ends, so any CRLF in
    // the output comes from the program's own writer.
    void SetUp() override { WriteFileBytes(Scene, TwoBodyScene); }
};

TEST_F(CliTest, ConvertWritesWhatOpenThenSaveWrites)
{
    const CProcessResult result = RunProcess(Sim, {"convert", Scene, Dir.File("out.ovs")});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;

    CLoadedScene loaded(Scene);
    std::string error;
    ASSERT_TRUE(loaded.Doc.SaveDocument(Dir.File("expected.ovs"), error)) << error;
    EXPECT_EQ(ReadFileBytes(Dir.File("out.ovs")), ReadFileBytes(Dir.File("expected.ovs")));
    // The program's output uses CRLF line ends and keeps the quoted name, although the input used
    // LF.
    EXPECT_NE(ReadFileBytes(Dir.File("out.ovs")).find("\tName\t\"Heavy One\"\r\n"), std::string::npos);
}

TEST_F(CliTest, RunMatchesTheEngineAndWritesCsvAtStartIntervalsAndEnd)
{
    const CProcessResult result = RunProcess(
        Sim, {"run", Scene, "--steps", "10", "--every", "4", "--csv", Dir.File("run.csv"), "--threads", "2"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    // Ten steps of 0.01 give simulated time 0.1; the summary goes to standard output and begins
    // with the step count.
    EXPECT_EQ(result.Out.rfind("steps 10, simulated time 0.1, planets 2, wall ", 0), 0u) << result.Out;

    const auto rows = CsvRows(ReadFileBytes(Dir.File("run.csv")));
    ASSERT_EQ(rows.size(), 1u + 4 * 2); // header, then steps 0, 4, 8 and 10 for both planets
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "time", "index", "name", "x", "y", "z", "vx", "vy", "vz",
                                                 "ax", "ay", "az", "mass", "radius"}));
    const std::vector<std::string> expectedSteps = {"0", "0", "4", "4", "8", "8", "10", "10"};
    for (std::size_t i = 0; i < expectedSteps.size(); ++i)
        EXPECT_EQ(rows[i + 1][0], expectedSteps[i]) << "row " << i + 1;
    // A name is written with its quotes, as a single field.
    EXPECT_EQ(rows[1][3], "\"Heavy One\"");

    // "%.17g" round-trips, so the last rows must equal an in-process run bit for bit.
    CLoadedScene reference(Scene);
    for (int i = 0; i < 10; ++i)
        reference.Scene.Simulation.Step(reference.Scene.SimulationSettings.Timestep);
    for (std::size_t p = 0; p < 2; ++p) {
        // The last two rows are step 10, planet 0 then planet 1. By the header, columns 4, 5, 8
        // and 10 are x, y, vy and ax. They must match the in-process run exactly, although the
        // program ran with two threads.
        const auto& row = rows[rows.size() - 2 + p];
        const CPlanet& planet = reference.Scene.Planets[p];
        EXPECT_EQ(std::stod(row[4]), planet.GetPosition().x);
        EXPECT_EQ(std::stod(row[5]), planet.GetPosition().y);
        EXPECT_EQ(std::stod(row[8]), planet.Velocity.y);
        EXPECT_EQ(std::stod(row[10]), planet.Acceleration.x);
    }
}

// --force and --opening-angle replace the scene's own: the run matches an
// in-process run with the tree at that angle, and --save keeps the choice.
TEST_F(CliTest, ForceAndOpeningAngleReplaceTheScenesOwn)
{
    const CProcessResult result =
        RunProcess(Sim, {"run", Scene, "--steps", "6", "--csv", Dir.File("tree.csv"), "--force", "tree",
                         "--opening-angle", "0.3", "--save", Dir.File("tree.ovs")});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const auto rows = CsvRows(ReadFileBytes(Dir.File("tree.csv")));
    CLoadedScene reference(Scene);
    // The reference applies the same two settings that the options replace, before stepping.
    reference.Scene.SimulationSettings.ForceMethod = EForceMethod::Tree;
    reference.Scene.SimulationSettings.TreeOpeningAngle = 0.3;
    for (int i = 0; i < 6; ++i)
        reference.Scene.Simulation.Step(reference.Scene.SimulationSettings.Timestep);
    for (std::size_t p = 0; p < 2; ++p) {
        const auto& row = rows[rows.size() - 2 + p];
        EXPECT_EQ(std::stod(row[4]), reference.Scene.Planets[p].GetPosition().x);
        EXPECT_EQ(std::stod(row[10]), reference.Scene.Planets[p].Acceleration.x);
    }
    const std::string saved = ReadFileBytes(Dir.File("tree.ovs"));
    // The saved scene records the tree as ForceMethod 1, followed at once by its opening angle.
    EXPECT_NE(saved.find("\tForceMethod\t1\r\n\tTreeOpeningAngle\t"), std::string::npos);
}

TEST_F(CliTest, TicksRunCeilOfSpeedStepsAndRestartAfterTheStepLimit)
{
    // Speed 2.5 gives 3 steps a tick; the limit of 10 is passed on the fourth
    // tick (12 steps), which restarts from the start state.
    const CProcessResult result = RunProcess(Sim, {"run", Scene, "--steps", "4", "--ticks", "--csv", Dir.File("t.csv")});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    // The count of steps taken goes on to 12 across the restart, while simulated time is back at
    // 0.
    EXPECT_EQ(result.Out.rfind("steps 12, simulated time 0, planets 2", 0), 0u) << result.Out;
    const auto rows = CsvRows(ReadFileBytes(Dir.File("t.csv")));
    ASSERT_EQ(rows.size(), 5u);
    // The whole row matches, step and time included, so the CSV shows the restarted state, not the
    // 12 steps the summary counts.
    EXPECT_EQ(rows[3], rows[1]); // back at the start state
}

TEST_F(CliTest, SaveStoresTheStateReachedSoARunCanBeContinued)
{
    // The saved state must equal 25 direct Step calls on the engine, even though 25 passes the
    // scene's MaxSimulationSteps of 10, and that limit is kept in the file.
    ASSERT_EQ(RunProcess(Sim, {"run", Scene, "--steps", "25", "--save", Dir.File("later.ovs")}).ExitStatus, 0);

    CLoadedScene reference(Scene);
    for (int i = 0; i < 25; ++i)
        reference.Scene.Simulation.Step(reference.Scene.SimulationSettings.Timestep);
    CLoadedScene continued(Dir.File("later.ovs"));
    ASSERT_EQ(continued.Scene.Planets.GetSize(), 2u);
    for (std::size_t p = 0; p < 2; ++p) {
        // Comparing formatted vectors checks the digits the file holds rather than the doubles
        // themselves.
        EXPECT_EQ(FormatVector(continued.Scene.Planets[p].GetPosition()),
                  FormatVector(reference.Scene.Planets[p].GetPosition()));
        EXPECT_EQ(FormatVector(continued.Scene.Planets[p].Velocity), FormatVector(reference.Scene.Planets[p].Velocity));
    }
    EXPECT_EQ(continued.Scene.SimulationSettings.MaxSimulationSteps, 10);
    EXPECT_EQ(continued.Scene.Planets[0].Name, "Heavy One");
}

TEST_F(CliTest, DiagnosticsHaveOneRowAtStartIntervalsAndEndWithTheEnginesValues)
{
    const std::string path = Dir.File("energy.csv");
    const CProcessResult result = RunProcess(Sim, {"run", Scene, "--steps", "10", "--every", "4", "--diagnostics", path});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;

    const auto rows = CsvRows(ReadFileBytes(path));
    // A header plus one row for each reported step, 0, 4, 8 and 10; diagnostics cover the whole
    // system, not each planet.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"step", "time", "kinetic", "potential", "total", "relative_drift",
                                                 "px", "py", "pz", "lx", "ly", "lz"}));
    for (std::size_t i = 1; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].size(), 12u) << "row " << i;
    EXPECT_EQ(rows[1][0], "0");
    EXPECT_EQ(rows[2][0], "4");
    EXPECT_EQ(rows[3][0], "8");
    EXPECT_EQ(rows[4][0], "10");
    // Drift is measured against the start total, so the first row's drift is exactly 0.
    EXPECT_EQ(rows[1][5], "0");

    // 17 digits read back to the very doubles of an in-process run.
    CLoadedScene reference(Scene);
    const double startTotal = ComputeDiagnostics(reference.Scene.Simulation).Total;
    for (int i = 0; i < 10; ++i)
        reference.Scene.Simulation.Step(reference.Scene.SimulationSettings.Timestep);
    const CDiagnostics d = ComputeDiagnostics(reference.Scene.Simulation);
    const std::vector<double> expected = {reference.Scene.Simulation.ElapsedTime, d.Kinetic, d.Potential, d.Total,
                                          RelativeDrift(d.Total, startTotal), d.Momentum.x, d.Momentum.y, d.Momentum.z,
                                          d.AngularMomentum.x, d.AngularMomentum.y, d.AngularMomentum.z};
    // Column 0 is the step, so columns 1 to 11 line up with expected shifted by one. For example,
    // column 5, relative_drift, is compared with RelativeDrift of the end and start totals.
    for (std::size_t column = 1; column < 12; ++column)
        EXPECT_EQ(std::stod(rows[4][column]), expected[column - 1]) << rows[0][column];
    EXPECT_NE(rows[4][5], "0"); // a ten-step Euler run does drift a little
}

// --integrator overrides the scene's choice (and --save keeps it); the
// diagnostics show the drift each integrator leaves.
TEST_F(CliTest, IntegratorOverridesTheSceneAndTheDiagnosticsShowItsDrift)
{
    // Each call writes its own CSV and scene, named after the integrator, and returns the size of
    // the last row's relative_drift in column 5.
    auto drift = [&](const char* integrator) {
        const std::string path = Dir.File(std::string(integrator) + ".csv");
        const CProcessResult result = RunProcess(
            Sim, {"run", Scene, "--steps", "300", "--integrator", integrator, "--tolerance", "1e-7", "--diagnostics",
                  path, "--save", Dir.File(std::string(integrator) + ".ovs")});
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        // Only the adaptive integrator reports sub-steps in the summary.
        EXPECT_EQ(result.Out.find(", sub-steps ") != std::string::npos, std::string(integrator) == "adaptive")
            << result.Out;
        return std::abs(std::stod(CsvRows(ReadFileBytes(path)).back()[5]));
    };
    const double euler = drift("euler");
    const double leapfrog = drift("leapfrog");
    const double adaptive = drift("adaptive");
    // Over 300 steps, Euler drifts by more than 1e-6 and leapfrog by at least a hundred times
    // less. Adaptive, at tolerance 1e-7, drifts by less than 1e-13.
    EXPECT_GT(euler, 1e-6);
    EXPECT_LT(leapfrog, euler / 100);
    EXPECT_LT(adaptive, 1e-13);

    const std::string saved = ReadFileBytes(Dir.File("adaptive.ovs"));
    // Adaptive is stored as Integrator 2, with the tolerance written using a three-digit exponent;
    // the Euler scene has no Integrator line at all.
    EXPECT_NE(saved.find("\tIntegrator\t2\r\n\tIntegratorTolerance\t1e-007\r\n"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Dir.File("euler.ovs")).find("\tIntegrator\t"), std::string::npos);
}

// A planet that passes through another meets a force that jumps where they
// start and stop touching: the summary says the sub-step met its floor there.
TEST_F(CliTest, TheSummaryReportsTheSubstepFloor)
{
    // The second planet has mass 0 and no radius line. It crosses the first, of radius 0.5, just
    // off centre at y 0.1, moving at 4 along x.
    WriteFileBytes(Dir.File("through.ovs"), "Simulation Settings\n\tCollisionsUseTrueRadii\t1\n\n"
                                            "Planet\n\tMass\t1\n\tRadius\t0.5\n\tPosition\t0,0,0\n\n"
                                            "Planet\n\tMass\t0\n\tPosition\t-2,0.1,0\n\tVelocity\t4,0,0\n\n");
    const CProcessResult result =
        RunProcess(Sim, {"run", Dir.File("through.ovs"), "--steps", "100", "--integrator", "adaptive"});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_NE(result.Out.find(", sub-step floor reached in "), std::string::npos) << result.Out;
}

TEST_F(CliTest, DiagnosticsThatCannotBeWrittenFailWithTheReasonAndLeaveNothingBehind)
{
    std::filesystem::create_directory(Dir.File("folder"));
    // Two paths must fail: one in a missing directory, and one that is itself a directory. The
    // first failure must leave nothing behind for the second pass to find.
    for (const std::string& path : {Dir.File("no-such-dir/energy.csv"), Dir.File("folder")}) {
        const CProcessResult result = RunProcess(Sim, {"run", Scene, "--steps", "3", "--diagnostics", path});
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_NE(result.Err.find("cannot write '" + path + "'"), std::string::npos) << result.Err;
        // No temporary or partial file is left, only the folder made above and the scene.
        EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"folder", "two-body.ovs"}));
        EXPECT_TRUE(std::filesystem::is_empty(Dir.File("folder")));
    }
}

TEST_F(CliTest, UnreadableAbandonedOrNonSceneInputFailsWithoutWritingAnything)
{
    // malformed.ovs has a name key with no value; notes.ovs holds text but is not a scene.
    // keep.ovs is an output that convert must leave untouched.
    WriteFileBytes(Dir.File("malformed.ovs"), "Planet\n\tName\n");
    WriteFileBytes(Dir.File("keep.ovs"), "what the user had");
    WriteFileBytes(Dir.File("notes.ovs"), "'only a comment\nand some text\n");
    struct Case { std::string Input; std::string Reason; };
    const Case cases[] = {
        {Dir.File("missing.ovs"), "No such file or directory"},
        {Dir.Path(), "Is a directory"},
        {Dir.File("malformed.ovs"), "name line has no value"},
        {Dir.File("notes.ovs"), Dir.File("notes.ovs") + " is not an Orbivista scene.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Input);
        const CProcessResult run =
            RunProcess(Sim, {"run", c.Input, "--steps", "5", "--csv", Dir.File("x.csv"), "--save", Dir.File("x.ovs")});
        EXPECT_EQ(run.ExitStatus, 1);
        EXPECT_NE(run.Err.find(c.Input), std::string::npos) << run.Err;
        EXPECT_NE(run.Err.find(c.Reason), std::string::npos) << run.Err;
        EXPECT_FALSE(std::filesystem::exists(Dir.File("x.csv")));
        EXPECT_FALSE(std::filesystem::exists(Dir.File("x.ovs")));

        // convert with each bad input must fail and leave keep.ovs as it was.
        EXPECT_EQ(RunProcess(Sim, {"convert", c.Input, Dir.File("keep.ovs")}).ExitStatus, 1);
        EXPECT_EQ(ReadFileBytes(Dir.File("keep.ovs")), "what the user had");
    }
}

TEST_F(CliTest, TheSummaryCountsTheStepsTaken)
{
    // A second Simulation Settings block after the planets sets the timestep to 0. The summary
    // must then say 0 steps, not the 7 asked for, both in a plain run and with --ticks.
    WriteFileBytes(Dir.File("still.ovs"), std::string(TwoBodyScene) + "Simulation Settings\n\tTimestep\t0\n\n");
    for (const bool ticks : {false, true}) {
        std::vector<std::string> args = {"run", Dir.File("still.ovs"), "--steps", "7"};
        if (ticks)
            args.push_back("--ticks");
        const CProcessResult result = RunProcess(Sim, args);
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Out.rfind("steps 0, simulated time 0, planets 2", 0), 0u) << result.Out;
    }
}

// The CSV replaces an existing one only when the whole run succeeded: not
// when the save at its end fails, nor when memory runs out on the way (a
// scene of 20000 planets, whose trails alone take about 130 MB, under a
// limit of 120 MB), which ends with a clear message rather than an uncaught
// exception.
TEST_F(CliTest, AFailedRunLeavesAnExistingCsvAsItWas)
{
    std::string big;
    // The planets sit on a grid 97 wide, with x from 0 to 96 and y from 0 to 206, so no two share
    // a position.
    for (int i = 0; i < 20000; ++i)
        big += "Planet\n\tMass\t1\n\tRadius\t0.01\n\tPosition\t" + std::to_string(i % 97) + "," +
               std::to_string(i / 97) + ",0\n\n";
    WriteFileBytes(Dir.File("big.ovs"), big);
    const std::string csv = Dir.File("kept.csv");
    WriteFileBytes(csv, "what the user had");

    const CProcessResult saveFails =
        RunProcess(Sim, {"run", Scene, "--steps", "3", "--csv", csv, "--save", Dir.File("no-such-dir/x.ovs")});
    EXPECT_EQ(saveFails.ExitStatus, 1);
    // The shell lowers its virtual memory limit to 120000 KB and then execs the program in its own
    // place, so the limit binds the program. $0, $1 and $2 are the program, the big scene and the
    // CSV.
    const CProcessResult outOfMemory = RunProcess(
        "/bin/sh", {"-c", "ulimit -v 120000 && exec \"$0\" run \"$1\" --steps 3 --csv \"$2\"", Sim,
                    Dir.File("big.ovs"), csv});
    EXPECT_EQ(outOfMemory.ExitStatus, 1);
    EXPECT_EQ(outOfMemory.Err, "orbivista-sim: out of memory\n");

    EXPECT_EQ(ReadFileBytes(csv), "what the user had");
    // Neither failure leaves a temporary file or a saved scene in the directory.
    EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"big.ovs", "kept.csv", "two-body.ovs"}));
}

// A planet drifting towards the largest double overflows in its tenth step:
// the run stops there with a message, and nothing of it is written, neither
// the CSV, the diagnostics nor the scene (which would read back as zeros).
TEST_F(CliTest, ARunThatLosesItsNumbersStopsAndWritesNothing)
{
    // With G 0 no force acts, so Runaway moves 1e306 a step from 1.7e308. After nine steps it is
    // at 1.79e308, still below the largest double, about 1.797e308; the tenth step takes it to
    // 1.8e308, which is infinite.
    WriteFileBytes(Dir.File("runaway.ovs"), "Simulation Settings\n\tG\t0\n\tTimestep\t1\n\tAnimationSpeed\t4\n\n"
                                            "Planet\n\tName\t\"Anchor\"\n\tMass\t1\n\n"
                                            "Planet\n\tName\t\"Runaway\"\n\tMass\t1\n"
                                            "\tPosition\t1.7e308,0,0\n\tVelocity\t1e306,0,0\n\n");
    WriteFileBytes(Dir.File("kept.csv"), "what the user had");
    // With --ticks and AnimationSpeed 4, each tick runs four steps, so step 10 falls inside the
    // third tick and the message names the same step.
    for (const bool ticks : {false, true}) {
        std::vector<std::string> args = {"run",   Dir.File("runaway.ovs"), "--steps",       "20",
                                         "--csv", Dir.File("kept.csv"),    "--diagnostics", Dir.File("d.csv"),
                                         "--save", Dir.File("later.ovs"),  "--every",       "2"};
        if (ticks)
            args.push_back("--ticks");
        const CProcessResult result = RunProcess(Sim, args);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "orbivista-sim: The simulation stopped at step 10: Runaway's position is no longer a "
                              "finite number.\n");
        // A run that stopped prints no summary.
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(ReadFileBytes(Dir.File("kept.csv")), "what the user had");
        // Neither d.csv nor later.ovs was created.
        EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"kept.csv", "runaway.ovs", "two-body.ovs"}));
    }
}

TEST_F(CliTest, AnOutputThatCannotBeWrittenFails)
{
    const CProcessResult result = RunProcess(Sim, {"convert", Scene, Dir.File("no-such-dir/out.ovs")});
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_NE(result.Err.find("cannot write"), std::string::npos) << result.Err;
}

// The same scene as the program's New Solar System on Date, in a file.
TEST_F(CliTest, SolarSystemWritesThePlanetsOfTheDate)
{
    const std::string out = Dir.File("j2000.ovs");
    const CProcessResult result = RunProcess(Sim, {"solar-system", "2000-01-01T12:00", out});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    COrbivistaDoc expected;
    // 2451545.0 is the Julian day of 2000-01-01 at 12:00, the date given on the command line, so
    // both documents describe the same moment.
    ASSERT_TRUE(SolarSystemDocument(expected, 2451545.0));
    std::string error;
    ASSERT_TRUE(expected.SaveDocument(Dir.File("expected.ovs"), error)) << error;
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(Dir.File("expected.ovs")));
    CLoadedScene loaded(out);
    // The written file must read back as nine planets.
    EXPECT_EQ(loaded.Scene.Planets.GetSize(), 9u);
}

} // namespace
