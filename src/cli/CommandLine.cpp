/*
 * Builds a fresh CLI11 program on each call, with three commands whose arguments and options write
 * straight into a local CCommandLine; each command's parse-complete callback sets Kind.
 * ParseCommandLine first turns "help" into "--help" and rejects an unknown first word, then
 * parses, and maps help, version and parse errors to a CParsedCommandLine with a message and
 * status 0 or 2. On success the filled CCommandLine is returned with status 0.
 */
#include "cli/CommandLine.h"

#include "OrbivistaVersion.h"
#include "cli/HelpText.h"
#include "cli/OptionChecks.h"
#include "sim/SimulationSettings.h"

#include <CLI/CLI.hpp>

#include <limits>

namespace {

// The upper bound given to WholeNumber where a count has no limit of its own.
constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();
// More threads than this would only cost memory and time to start.
constexpr std::int64_t MostThreads = 1024;

// Order matters: Keywords lists the names in this order, and ValueNamed falls back to the first
// value.
constexpr EIntegrator Integrators[] = {EIntegrator::Euler, EIntegrator::Leapfrog, EIntegrator::Adaptive};
constexpr EForceMethod ForceMethods[] = {EForceMethod::Exact, EForceMethod::Tree};

// The short names of a choice's values, as its option takes them.
template <class E, std::size_t N>
std::vector<std::string> Keywords(const E (&values)[N], const char* (*keyword)(E))
{
    // One keyword per value, in the array's order, e.g. one name for each of the three
    // integrators.
    std::vector<std::string> keywords;
    for (E value : values)
        keywords.push_back(keyword(value));
    return keywords;
}

// The value of a name that Keywords(values, keyword) holds.
template <class E, std::size_t N>
E ValueNamed(const E (&values)[N], const char* (*keyword)(E), const std::string& name)
{
    // The options' IsMember checks admit only names from Keywords, so the fallback to values[0] is
    // reached only for a name outside that list.
    for (E value : values)
        if (name == keyword(value))
            return value;
    return values[0];
}

// A command: its name, what it does, and the kind it sets when given.
CLI::App* AddCommand(CLI::App& program, CCommandLine& line, const char* name, CommandKind kind,
                     const char* description)
{
    CLI::App* command = program.add_subcommand(name, description);
    // The callback holds line by reference, which stays valid because line and program both live
    // in ParseCommandLine; without a command being parsed, Kind keeps its Run default.
    command->parse_complete_callback([&line, kind] { line.Kind = kind; });
    return command;
}

// Every command with its arguments and options, in the order --help lists
// them. An option is one statement: its name, where its value goes, its
// description, then its value's name and checks.
void DeclareCommands(CLI::App& program, CCommandLine& line)
{
    CLI::App* convert = AddCommand(program, line, "convert", CommandKind::Convert,
                                   "reads a scene and writes it again, as opening and saving it would");
    // Positional: the first plain argument is the input, the second the output.
    convert->add_option("IN.ovs", line.Input, "the scene read")->required();
    convert->add_option("OUT.ovs", line.Output, "the scene written")->required();

    CLI::App* run = AddCommand(program, line, "run", CommandKind::Run,
                               "loads a scene as the program opens it and advances it N steps");
    run->add_option("IN.ovs", line.Input, "the scene")->required();
    run->add_option("--steps", line.Steps, "number of steps (with --ticks: animation ticks)")
        ->type_name("N")->required()->transform(WholeNumber(0, Unlimited));
    run->add_flag("--ticks", line.Ticks,
                  "each unit is an animation tick: ceil(AnimationSpeed) steps, and the run restarts from the "
                  "start state after MaxSimulationSteps");
    run->add_option("--csv", line.CsvPath, "planet states at the start, every K steps (or ticks) and at the end")
        ->type_name("FILE")->check(FileName());
    run->add_option("--every", line.Every, "interval of the CSV and diagnostics rows between the first and the last")
        ->type_name("K")->transform(WholeNumber(1, Unlimited));
    run->add_option("--save", line.SavePath, "the scene as it is after the run, to continue from")
        ->type_name("OUT.ovs")->check(FileName());
    run->add_option("--threads", line.Threads, "threads that share each step (default: all of the machine's)")
        ->type_name("T")->transform(WholeNumber(1, MostThreads));
    run->add_option("--diagnostics", line.DiagnosticsPath, "energies, their drift and the momenta at the same rows")
        ->type_name("FILE")->check(FileName());
    // Option functions set the optional fields only when the option is given, so the scene's own
    // choice stays otherwise.
    run->add_option_function<std::string>(
           "--integrator",
           [&line](const std::string& name) { line.Integrator = ValueNamed(Integrators, IntegratorKeyword, name); },
           "how the steps move the planets, instead of the scene's choice: euler (first order), leapfrog (second "
           "order, reversible) or adaptive (15th order, as many sub-steps as the tolerance needs)")
        ->type_name("NAME")->check(CLI::IsMember(Keywords(Integrators, IntegratorKeyword)));
    run->add_option_function<double>(
           "--tolerance", [&line](double tolerance) { line.Tolerance = tolerance; },
           "the adaptive integrator's tolerance, instead of the scene's (1e-10 to 0.1; default 1e-9)")
        ->type_name("E")->check(CLI::Range(LowestIntegratorTolerance, HighestIntegratorTolerance));
    run->add_option_function<std::string>(
           "--force",
           [&line](const std::string& name) { line.ForceMethod = ValueNamed(ForceMethods, ForceMethodKeyword, name); },
           "how the pulls are summed: exact (every pair) or tree (Barnes-Hut); default: the scene's own")
        ->type_name("exact|tree")->check(CLI::IsMember(Keywords(ForceMethods, ForceMethodKeyword)));
    run->add_option_function<double>(
           "--opening-angle", [&line](double angle) { line.OpeningAngle = angle; },
           "the tree's opening angle, above 0 and at most 1; default: the scene's own (0.5 unless it says otherwise)")
        ->type_name("A")->check(PositiveUpTo(HighestTreeOpeningAngle));
    run->add_flag("--quiet", line.Quiet, "no progress line (shown only when standard error is a terminal)");

    CLI::App* solarSystem =
        AddCommand(program, line, "solar-system", CommandKind::SolarSystem,
                   "writes the Sun and the eight planets as they stood at DATE, from their orbits' elements");
    solarSystem->add_option("DATE", line.Date, "YYYY-MM-DD or YYYY-MM-DDTHH:MM, in UTC, from 1800 to 2050")
        ->required()->check(EphemerisDate());
    solarSystem->add_option("OUT.ovs", line.Output, "the scene written")->required()->check(FileName());
}

CParsedCommandLine Failure(const std::string& error, const CLI::App& program, const CLI::App* command)
{
    // The hint names the command's own help when one was recognised, e.g. "orbivista-sim run
    // --help".
    const std::string help = command ? program.get_name() + " " + command->get_name() + " --help"
                                     : program.get_name() + " --help";
    // A bad command line gives status 2 and a message of the error, the usage lines and the help
    // hint.
    return {std::nullopt, 2,
            program.get_name() + ": " + error + "\n" + UsageLines(program, command) + "Run '" + help +
                "' for more.\n"};
}

} // namespace

CParsedCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CCommandLine line;
    CLI::App program("Runs Orbivista scenes without a window, for scripts, tests and measurements.",
                     "orbivista-sim");
    program.formatter(std::make_shared<CHelpFormatter>());
    program.set_help_flag("-h,--help", "this help");
    program.set_version_flag("--version", std::string("orbivista-sim ") + OrbivistaVersion, "the version");
    program.require_subcommand(1);
    DeclareCommands(program, line);

    // No arguments fails here, before CLI11 would report the missing command.
    if (args.empty())
        return Failure("no command given", program, nullptr);
    // "help" and "help run", as "--help" and "run --help".
    if (args.front() == "help") {
        // "help run" becomes "run --help" and "help" alone becomes "--help", then is parsed again
        // from the start.
        std::vector<std::string> asked(args.begin() + 1, args.end());
        asked.push_back("--help");
        return ParseCommandLine(asked);
    }
    const std::string& first = args.front();
    const auto named = [&first](const CLI::App* command) { return command->check_name(first); };
    // A first word that is not an option must name a command; options first, such as --version, go
    // on to the parser.
    if (!first.starts_with("-") && program.get_subcommands(named).empty())
        return Failure("unknown command '" + first + "'", program, nullptr);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        program.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, program.help()};
    } catch (const CLI::CallForVersion& version) {
        return {std::nullopt, 0, version.what() + std::string("\n")};
    } catch (const CLI::ParseError& error) {
        // A parse error with no command recognised, such as "--steps 5" alone, is reported as a
        // missing command before the first argument.
        const std::vector<CLI::App*> given = program.get_subcommands();
        if (given.empty())
            return Failure("no command given before '" + first + "'", program, nullptr);
        return Failure(error.what(), program, given.front());
    }
    // Status 0 with no message: the command is carried out.
    return {line, 0, {}};
}
