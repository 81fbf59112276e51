// orbivista-sim's command line: the parser's table, help and version, the
// progress line on a terminal, and Ctrl+C.
#include "OrbivistaVersion.h"
#include "ProcessRunner.h"
#include "TerminalRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace {

const std::string Sim = ORBIVISTA_SIM;

const char* const OrbitScene =
    "Planet\n\tName\t\"Sun\"\n\tMass\t1\n\tRadius\t0.1\n\n"
    "Planet\n\tName\t\"Earth\"\n\tMass\t0.001\n\tRadius\t0.01\n\tPosition\t1,0,0\n\tVelocity\t0,1,0\n\n";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One malformed command line, with a part of the message it must produce.
struct CBadCommandLine
{
    std::vector<std::string> Args;
    std::string Message;
};

TEST(CommandLine, BadCommandLinesNameTheProblemShowTheUsageAndExitWithTwo)
{
    const std::string s = "scene.ovs"; // parsing comes before any file is read
    const std::vector<CBadCommandLine> cases = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"--steps", "5"}, "no command given before '--steps'"},
        {{"convert", s}, "OUT.ovs is required"},
        {{"convert", s, s, s}, "not expected: scene.ovs"},
        {{"run"}, "IN.ovs is required"},
        {{"run", s}, "--steps is required"},
        {{"run", s, s, "--steps", "5"}, "not expected: scene.ovs"},
        {{"run", s, "--steps"}, "--steps"},
        {{"run", s, "--steps", "5", "--steps", "6"}, "--steps"},
        {{"run", s, "--steps", "-1"}, "--steps: needs a whole number of zero or more, not '-1'"},
        {{"run", s, "--steps", "ten"}, "not 'ten'"},
        {{"run", s, "--steps", "1e3"}, "not '1e3'"},
        {{"run", s, "--steps", "0x10"}, "not '0x10'"},
        {{"run", s, "--steps", "true"}, "not 'true'"},
        {{"run", s, "--steps", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"run", s, "--steps", "5", "--every", "2x"}, "--every: needs a whole number of one or more, not '2x'"},
        {{"run", s, "--steps", "5", "--every", "0"}, "--every: needs a whole number of one or more"},
        {{"run", s, "--steps", "5", "--bogus"}, "not expected: --bogus"},
        {{"run", s, "--steps", "5", "--csv"}, "--csv"},
        {{"run", s, "--steps", "5", "--csv", ""}, "--csv: needs a file name"},
        {{"run", s, "--steps", "5", "--save", ""}, "--save: needs a file name"},
        {{"run", s, "--steps", "5", "--diagnostics"}, "--diagnostics"},
        {{"run", s, "--steps", "5", "--threads"}, "--threads"},
        {{"run", s, "--steps", "5", "--threads", "0"}, "--threads: needs a whole number from 1 to 1024, not '0'"},
        {{"run", s, "--steps", "5", "--threads", "two"}, "not 'two'"},
        {{"run", s, "--steps", "5", "--threads", "-2"}, "not '-2'"},
        {{"run", s, "--steps", "5", "--threads", "1025"}, "not '1025'"},
        {{"run", s, "--steps", "5", "--integrator"}, "--integrator"},
        {{"run", s, "--steps", "5", "--integrator", "rk4"}, "rk4"},
        {{"run", s, "--steps", "5", "--integrator", "Adaptive"}, "Adaptive"},
        {{"run", s, "--steps", "5", "--tolerance"}, "--tolerance"},
        {{"run", s, "--steps", "5", "--tolerance", "0"}, "--tolerance"},
        {{"run", s, "--steps", "5", "--tolerance", "1e-11"}, "--tolerance"},
        {{"run", s, "--steps", "5", "--tolerance", "1e-9x"}, "--tolerance"},
        {{"solar-system", "2000-01-01"}, "OUT.ovs is required"},
        {{"solar-system", "2000-01-01", s, s}, "not expected: scene.ovs"},
        {{"solar-system", "1 Jan 2000", s}, "DATE: needs a date YYYY-MM-DD or YYYY-MM-DDTHH:MM, not '1 Jan 2000'"},
        {{"solar-system", "2023-02-29", s}, "not '2023-02-29'"},
        {{"solar-system", "1799-12-31T23:59", s}, "needs a date from 1800 to 2050"},
        {{"solar-system", "2051-01-01", s}, "needs a date from 1800 to 2050"},
        {{"run", s, "--steps", "5", "--force"}, "--force"},
        {{"run", s, "--steps", "5", "--force", "fast"}, "fast"},
        {{"run", s, "--steps", "5", "--opening-angle"}, "--opening-angle"},
        {{"run", s, "--steps", "5", "--opening-angle", "0"}, "--opening-angle: needs a number above 0 and at most 1, not '0'"},
        {{"run", s, "--steps", "5", "--opening-angle", "1.5"}, "not '1.5'"},
        {{"run", s, "--steps", "5", "--opening-angle", "nan"}, "not 'nan'"},
        {{"run", s, "--steps", "5", "--opening-angle", "wide"}, "not 'wide'"},
    };
    // Each case must exit with 2, name the program, contain its message and print nothing on
    // standard output.
    for (const CBadCommandLine& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.Args));
        const CProcessResult result = RunProcess(Sim, c.Args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_TRUE(Contains(result.Err, "orbivista-sim: ")) << result.Err;
        EXPECT_TRUE(Contains(result.Err, c.Message)) << result.Err;
        // The usage of the command given, or of them all.
        const bool command =
            !c.Args.empty() && (c.Args[0] == "run" || c.Args[0] == "convert" || c.Args[0] == "solar-system");
        // The usage shown is that of the command named. With no known command, the full usage is
        // shown, which begins with convert. So the convert usage line appears only in the full
        // usage or for convert itself.
        EXPECT_TRUE(Contains(result.Err, "usage: orbivista-sim " + (command ? c.Args[0] : "convert"))) << result.Err;
        EXPECT_EQ(Contains(result.Err, "orbivista-sim convert IN.ovs"), !command || c.Args[0] == "convert");
        EXPECT_EQ(result.Out, "");
    }
}

TEST(CommandLine, HelpForTheProgramAndForEachCommandAndTheVersion)
{
    const std::vector<std::string> runOptions = {"--steps N", "--ticks", "--csv FILE", "--every K",
                                                 "--save OUT.ovs", "--threads T", "--diagnostics FILE",
                                                 "--integrator NAME", "--tolerance E", "--quiet"};
    // --help and -h print the full usage on standard output, starting with convert. Each run
    // option is listed on a line indented two spaces and followed by two spaces.
    for (const char* flag : {"--help", "-h"}) {
        const CProcessResult help = RunProcess(Sim, {flag});
        EXPECT_EQ(help.ExitStatus, 0);
        EXPECT_EQ(help.Out.rfind("usage: orbivista-sim convert IN.ovs OUT.ovs\n", 0), 0u) << help.Out;
        for (const std::string& option : runOptions)
            EXPECT_TRUE(Contains(help.Out, "\n  " + option + "  ")) << option;
    }
    const CProcessResult run = RunProcess(Sim, {"run", "--help"});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out.rfind("usage: orbivista-sim run IN.ovs --steps N [--ticks]", 0), 0u) << run.Out;
    EXPECT_TRUE(Contains(run.Out, "\n  --threads T  "));
    EXPECT_FALSE(Contains(run.Out, "convert"));
    // help run prints exactly what run --help prints.
    EXPECT_EQ(RunProcess(Sim, {"help", "run"}).Out, run.Out);

    const CProcessResult convert = RunProcess(Sim, {"convert", "--help"});
    EXPECT_EQ(convert.ExitStatus, 0);
    EXPECT_EQ(convert.Out.rfind("usage: orbivista-sim convert IN.ovs OUT.ovs\n", 0), 0u) << convert.Out;
    EXPECT_FALSE(Contains(convert.Out, "--steps"));

    const CProcessResult version = RunProcess(Sim, {"--version"});
    EXPECT_EQ(version.ExitStatus, 0);
    // --version prints the program name, the version string and a newline.
    EXPECT_EQ(version.Out, std::string("orbivista-sim ") + OrbivistaVersion + "\n");
}

class CommandLineRun : public ::testing::Test
{
protected:
    CTempDir Dir;
    std::string Scene = Dir.File("orbit.ovs");
    // Sun sits at the origin and Earth at distance 1, moving at 1 across the line between them;
    // with no settings block, the defaults apply.
    void SetUp() override { WriteFileBytes(Scene, OrbitScene); }
};

// CLI11 alone would read 010 as octal 8.
TEST_F(CommandLineRun, NumbersAreReadAsPlainDecimalAndValuesMayFollowAnEqualsSign)
{
    // --steps=20 exercises the equals form. With --every 010 read as ten, rows come at steps 0, 10
    // and 20; an octal reading would give 8 instead.
    const CProcessResult result =
        RunProcess(Sim, {"run", Scene, "--steps=20", "--every", "010", "--csv", Dir.File("rows.csv")});
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::string rows = ReadFileBytes(Dir.File("rows.csv"));
    EXPECT_TRUE(Contains(rows, "\n10,")) << rows;
    EXPECT_FALSE(Contains(rows, "\n8,")) << rows;
    EXPECT_TRUE(Contains(rows, "\n20,")) << rows;
}

// The first line shows at once, so even a short run shows one; it is erased
// before the summary, which then starts on a clean line.
TEST_F(CommandLineRun, ProgressShowsOnATerminalOnlyAndNotWhenQuiet)
{
    const CTerminalResult terminal = RunInTerminal(Sim, {"run", Scene, "--steps", "300"});
    ASSERT_EQ(terminal.ExitStatus, 0) << terminal.Output;
    // \r\033[K returns to the start of the line and erases it. The summary carries the same
    // prefix, so the last progress line is wiped first. Here 300 steps reach time 3, so each step
    // adds 0.01.
    EXPECT_TRUE(Contains(terminal.Output, "\r\033[K0 of 300 steps, simulated time 0")) << terminal.Output;
    EXPECT_TRUE(Contains(terminal.Output, "\r\033[Ksteps 300, simulated time 3, planets 2")) << terminal.Output;

    const CTerminalResult ticks = RunInTerminal(Sim, {"run", Scene, "--steps", "4", "--ticks"});
    // With --ticks, progress counts ticks rather than steps.
    EXPECT_TRUE(Contains(ticks.Output, "0 of 4 ticks")) << ticks.Output;

    const CTerminalResult quiet = RunInTerminal(Sim, {"run", Scene, "--steps", "300", "--quiet"});
    ASSERT_EQ(quiet.ExitStatus, 0) << quiet.Output;
    // --quiet drops the progress, but the summary still comes first in the output.
    EXPECT_FALSE(Contains(quiet.Output, " of 300")) << quiet.Output;
    EXPECT_EQ(quiet.Output.rfind("steps 300, simulated time 3, planets 2", 0), 0u) << quiet.Output;

    const CProcessResult pipe = RunProcess(Sim, {"run", Scene, "--steps", "300"});
    ASSERT_EQ(pipe.ExitStatus, 0);
    // Without a terminal, as here with pipes, nothing is written to standard error.
    EXPECT_EQ(pipe.Err, "");
    EXPECT_EQ(pipe.Out.rfind("steps 300, simulated time 3, planets 2", 0), 0u) << pipe.Out;
}

// A run that would never end, stopped by a signal once it has begun writing:
// it exits as a shell reports Ctrl+C (130) or a kill (143), and leaves
// neither the temporary CSV nor a partial --save or --diagnostics file.
TEST_F(CommandLineRun, AnInterruptedRunLeavesNothingBehind)
{
    const std::string csvFolder = Dir.File("out");
    std::filesystem::create_directory(csvFolder);
    // 130 and 143 are 128 plus the signal numbers of SIGINT (2) and SIGTERM (15), as a shell
    // reports them.
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(signal);
        // 9000000000000000000 steps still fit a signed 64-bit count but would never finish during
        // the test; --every 1000 makes the run write rows along the way.
        CChildProcess run(Sim, {"run", Scene, "--steps", "9000000000000000000", "--every", "1000", "--csv",
                                csvFolder + "/run.csv", "--save", Dir.File("later.ovs"), "--diagnostics",
                                Dir.File("energy.csv")});
        // The temporary CSV appears once the scene is read and the run begins.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // Polls every 10 ms, for at most a minute, until the temporary CSV appears in csvFolder,
        // so the signal arrives once the run is writing.
        while (DirectoryEntries(csvFolder).empty() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Exactly one entry, the temporary CSV; if the run has not begun within the minute, the
        // test stops here.
        ASSERT_EQ(DirectoryEntries(csvFolder).size(), 1u);
        kill(run.Pid(), signal);
        const CProcessResult result = run.Wait();
        EXPECT_EQ(result.ExitStatus, status);
        EXPECT_TRUE(Contains(result.Err, "orbivista-sim: interrupted after ")) << result.Err;
        // The temporary CSV is gone after the signal, and neither later.ovs nor energy.csv appears
        // beside the scene.
        EXPECT_TRUE(DirectoryEntries(csvFolder).empty());
        EXPECT_EQ(Dir.Entries(), (std::vector<std::string>{"orbit.ovs", "out"}));
    }
}

} // namespace
