/*
 * Produces CLI11 help text by hand. The root app gets usage lines for all its subcommands, its
 * description and every command's terms. A subcommand gets its own usage and terms only. All
 * layout is done with two helpers: AppendWrapped fills lines up to Width, and AppendTerm aligns
 * descriptions at a column. Term and Listed decide what each argument or option is called and in
 * what order. CommandUsage and UsageLines lay out "usage: " lines, with continuations indented
 * under the first argument.
 */
#include "cli/HelpText.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

constexpr std::size_t Width = 80;
constexpr const char* UsageWord = "usage: ";
// Terms this long or longer put their description on the next line.
constexpr std::size_t WidestTerm = 24;

// Words of text appended to out in lines no wider than Width, the first
// starting at column `at` and the others at `indent`.
void AppendWrapped(std::string& out, const std::string& text, std::size_t at, std::size_t indent)
{
    std::istringstream words(text);
    std::size_t column = at;
    bool lineEmpty = true;
    for (std::string word; words >> word;) {
        // The first word of a line is always placed, even when longer than Width. Any later word
        // moves to a new line when a space and the word would pass Width: at column 75 a 5-letter
        // word gives 81 > 80.
        if (!lineEmpty && column + 1 + word.size() > Width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    out += '\n';
}

// A term and its description in two columns, the description wrapped.
void AppendTerm(std::string& out, std::size_t indent, const std::string& term, std::size_t column,
                const std::string& description)
{
    out += std::string(indent, ' ') + term;
    // With indent 2, a 22-character term and column 24: 2 + 22 + 2 = 26 > 24, so the description
    // starts on the next line at column 24.
    if (indent + term.size() + 2 > column) {
        out += '\n' + std::string(column, ' ');
    } else {
        out += std::string(column - indent - term.size(), ' ');
    }
    AppendWrapped(out, description, column, column);
}

// The value's name given with type_name(), without what checks add to it.
std::string ValueName(const CLI::Option& option)
{
    const std::string name = option.get_type_name();
    // Keeps the text up to the first ':', or the whole name when there is none.
    return name.substr(0, name.find(':'));
}

bool IsHelp(const CLI::App& app, const CLI::Option* option)
{
    return option == app.get_help_ptr() || option == app.get_help_all_ptr() || option == app.get_version_ptr();
}

// The arguments first, then the options, as they were declared.
std::vector<const CLI::Option*> Listed(const CLI::App& command)
{
    std::vector<const CLI::Option*> options =
        command.get_options([&command](const CLI::Option* option) { return !IsHelp(command, option); });
    // Positionals first, keeping the declared order within each group.
    std::stable_partition(options.begin(), options.end(),
                          [](const CLI::Option* option) { return !option->nonpositional(); });
    return options;
}

std::string Term(const CLI::Option& option)
{
    if (!option.nonpositional())
        return option.get_name(true);
    const std::string value = ValueName(option);
    // Only options taking values show a value name after the option's name, and only when that
    // name is non-empty.
    return option.get_name() + (option.get_type_size() > 0 && !value.empty() ? " " + value : "");
}

std::string ProgramName(const CLI::App& command)
{
    const CLI::App* program = &command;
    while (program->get_parent())
        program = program->get_parent();
    return program->get_name();
}

std::vector<const CLI::App*> Commands(const CLI::App& program)
{
    return program.get_subcommands([](const CLI::App*) { return true; });
}

// The command, its arguments and options as terms with their descriptions.
void AppendCommand(std::string& out, const CLI::App& command, std::size_t commandColumn)
{
    AppendTerm(out, 0, command.get_name(), commandColumn, command.get_description());
    const std::vector<const CLI::Option*> options = Listed(command);
    std::size_t column = 0;
    for (const CLI::Option* option : options)
        column = std::max(column, std::min(2 + Term(*option).size() + 2, WidestTerm));
    for (const CLI::Option* option : options)
        AppendTerm(out, 2, Term(*option), column, option->get_description());
}

std::string ProgramHelp(const CLI::App& program)
{
    std::string out = UsageLines(program, nullptr);
    out += '\n';
    AppendWrapped(out, program.get_description(), 0, 0);
    out += '\n';
    std::size_t column = 0;
    for (const CLI::App* command : Commands(program))
        column = std::max(column, command->get_name().size() + 2);
    for (const CLI::App* command : Commands(program))
        AppendCommand(out, *command, column);
    return out;
}

std::string CommandHelp(const CLI::App& command)
{
    // The parent is taken as the program, so this needs a command that has one, as make_help
    // ensures.
    std::string out = UsageLines(*command.get_parent(), &command);
    out += '\n';
    AppendCommand(out, command, command.get_name().size() + 2);
    return out;
}

} // namespace

std::string CHelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const
{
    // Only the root app has no parent and gets the full program help.
    return app->get_parent() ? CommandHelp(*app) : ProgramHelp(*app);
}

std::string CommandUsage(const CLI::App& command)
{
    std::vector<std::string> words = {ProgramName(command), command.get_name()};
    for (const CLI::Option* option : Listed(command))
        words.push_back(option->get_required() || !option->nonpositional() ? Term(*option) : "[" + Term(*option) + "]");
    // Continued lines start under the command's first argument.
    const std::size_t margin = std::string(UsageWord).size();
    // Continuation lines start after the program name, the command name and a space after each.
    const std::size_t indent = words[0].size() + 1 + words[1].size() + 1;
    std::string usage = words[0];
    // The column includes the 7 characters of "usage: ", which the caller puts in front.
    std::size_t column = margin + usage.size();
    for (std::size_t i = 1; i < words.size(); ++i) {
        // i > 2 keeps the program, the command and the first argument on the first line, however
        // long.
        if (i > 2 && column + 1 + words[i].size() > Width) {
            usage += '\n' + std::string(indent, ' ') + words[i];
            column = margin + indent + words[i].size();
        } else {
            usage += ' ' + words[i];
            column += 1 + words[i].size();
        }
    }
    return usage;
}

std::string UsageLines(const CLI::App& program, const CLI::App* command)
{
    const std::string margin(std::string(UsageWord).size(), ' ');
    std::vector<std::string> forms;
    if (command) {
        forms.push_back(CommandUsage(*command));
        forms.push_back(program.get_name() + " " + command->get_name() + " --help");
    } else {
        for (const CLI::App* each : Commands(program))
            forms.push_back(CommandUsage(*each));
        forms.push_back(program.get_name() + " --help | --version");
        forms.push_back(program.get_name() + " COMMAND --help");
    }
    std::string out;
    for (const std::string& form : forms) {
        // Only the first form gets "usage: "; later ones get spaces of the same width.
        out += (out.empty() ? UsageWord : margin.c_str());
        for (char c : form) {
            out += c;
            // Each line break inside a form also gets the margin, so CommandUsage's indent lines
            // up under it.
            if (c == '\n')
                out += margin;
        }
        out += '\n';
    }
    return out;
}
