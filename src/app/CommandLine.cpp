/*
 * Turns the arguments after the program name into a CParsedCommandLine, driven by one table of
 * option rules. Each rule pairs a QCommandLineOption with where it may stand and a Take callback
 * that writes its value into a CParseState holding both records. ParseCommandLine registers help,
 * version and each rule with QCommandLineParser. It answers help and version before reading any
 * value, then runs Take for each set option in table order, then reads the scene file, then checks
 * the render. The usage lines and the "--render needs" errors come from the same table, so a new
 * NeededByRender rule changes both.
 */
#include "app/CommandLine.h"

#include "OrbivistaVersion.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace {

// Both records are filled while parsing; Render reaches Info only at the end, when --render was
// given and RenderError found nothing.
struct CParseState {
    CCommandLineInfo Info;
    CRenderRequest Render;
};

// Where an option may stand: anywhere, only with --render, or with --render
// and always there.
enum class EPlace { Anywhere, WithRender, NeededByRender };

struct COptionRule {
    QCommandLineOption Option;
    EPlace Place;
    // Stores the value (flags get none); false, with error set, when it does not read.
    std::function<bool(const QString& value, CParseState& state, QString& error)> Take;
};

// Chooses the record that a member pointer belongs to. Only the two specialisations below are
// defined, so any other Record type fails to link.
template <typename Record>
Record& Part(CParseState& state);
template <>
CCommandLineInfo& Part(CParseState& state)
{
    return state.Info;
}
template <>
CRenderRequest& Part(CParseState& state)
{
    return state.Render;
}

// A Take for a flag: it ignores the empty value and sets the bool member to true.
template <typename Record>
auto Flag(bool Record::*field)
{
    return [field](const QString&, CParseState& state, QString&) {
        Part<Record>(state).*field = true;
        return true;
    };
}

template <typename Record>
auto Text(QString Record::*field)
{
    return [field](const QString& value, CParseState& state, QString&) {
        Part<Record>(state).*field = value;
        return true;
    };
}

// toInt fails on text and on numbers that overflow int, and 0 or negatives are refused. The caller
// puts "--name " before the error, giving "--frames needs a positive whole number, not 'abc'".
template <typename Record>
auto PositiveWhole(int Record::*field)
{
    return [field](const QString& value, CParseState& state, QString& error) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (ok && number > 0) {
            Part<Record>(state).*field = number;
            return true;
        }
        error = QString("needs a positive whole number, not '%1'").arg(value);
        return false;
    };
}

bool TakeSize(const QString& value, CParseState& state, QString& error)
{
    // At most nine digits a side, so toInt cannot overflow int. "1920x1080" gives QSize(1920,
    // 1080). A failed match leaves an invalid QSize of -1 by -1, which the range test below
    // refuses, as it does "0x10" and "9000x10".
    static const QRegularExpression form("^([0-9]{1,9})x([0-9]{1,9})$");
    const QRegularExpressionMatch match = form.match(value);
    const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
    if (size.width() >= 1 && size.height() >= 1 && size.width() <= MaxRenderSide && size.height() <= MaxRenderSide) {
        state.Render.Size = size;
        return true;
    }
    error = QString("needs WIDTHxHEIGHT in pixels, each 1 to %1, not '%2'").arg(MaxRenderSide).arg(value);
    return false;
}

// Every option but help and version, in the order --help lists them: its
// names, description and value name, where it may stand, and what it sets.
const std::vector<COptionRule>& Rules()
{
    using Info = CCommandLineInfo;
    using Render = CRenderRequest;
    // Built once. The order matters three ways: --help lists the options in it, UsageLines names
    // the needed options in it (--frames, then --output), and ParseCommandLine applies Take in it,
    // so the earliest bad value in the table is the one reported.
    static const std::vector<COptionRule> rules = {
        {{"benchmark-frames", "Draw N frames of the scene, print the time per frame and quit.", "N"},
         EPlace::Anywhere, PositiveWhole(&Info::BenchmarkFrames)},
        {{"diagnostics", "Open the Diagnostics panel at start."}, EPlace::Anywhere, Flag(&Info::ShowDiagnostics)},
        {{"render", "Write frames of SCENE as numbered PNG files, without a window, and quit.", "SCENE"},
         EPlace::Anywhere, Text(&Render::SceneFile)},
        {{"frames", "The number of frames to render.", "N"}, EPlace::NeededByRender, PositiveWhole(&Render::Frames)},
        {{"output", "The folder for the frames, made if needed.", "DIR"}, EPlace::NeededByRender,
         Text(&Render::OutputFolder)},
        {{"every", "Animation ticks between two frames (1 unless given).", "K"}, EPlace::WithRender,
         PositiveWhole(&Render::Every)},
        {{"size", QString("Frame size in pixels (1280x720 unless given, at most %1 a side).").arg(MaxRenderSide),
          "WxH"},
         EPlace::WithRender, TakeSize},
        {{"overwrite", "Replace the frames a folder already holds."}, EPlace::WithRender, Flag(&Render::Overwrite)},
        {{"quiet", "No progress line while rendering (shown only when standard error is a terminal)."},
         EPlace::WithRender, Flag(&Render::Quiet)},
    };
    return rules;
}

// Each option here has one name, so the last name is the long one; "frames" with value name "N"
// gives "--frames N".
QString Term(const QCommandLineOption& option)
{
    const QString name = "--" + option.names().constLast();
    return option.valueName().isEmpty() ? name : name + " " + option.valueName();
}

// The render's form: what it needs, then its other options.
QString UsageLines()
{
    // With the table as it stands this becomes "orbivista --render SCENE --frames N --output DIR".
    QString render = "orbivista --render SCENE";
    for (const COptionRule& rule : Rules())
        if (rule.Place == EPlace::NeededByRender)
            render += " " + Term(rule.Option);
    return "usage: orbivista [options] [scene.ovs]\n       " + render + " [options]\n";
}

QString Description()
{
    return UsageLines() + "\n"
                          "Orbivista, an interactive three-dimensional gravity simulator, opens the scene\n"
                          "(or a new one) in its window. With --render it writes frames of SCENE as PNG\n"
                          "files instead, without a window, and quits.\n";
}

// No Info and status 2; the message is "orbivista: " and the error, then both usage lines and the
// hint to run --help.
CParsedCommandLine Failure(const QString& error)
{
    return {std::nullopt, 2,
            QString("orbivista: %1\n%2Run 'orbivista --help' for more.\n").arg(error, UsageLines())};
}

// Qt's table of the options and arguments, after our own head.
QString HelpText(const QCommandLineParser& parser)
{
    // Qt's help starts with its own usage line; cutting at "Options:" puts Description in its
    // place and keeps the option table.
    const QString table = parser.helpText();
    return Description() + "\n" + table.mid(table.indexOf("Options:"));
}

// A render stands alone: it needs its frame count and folder, and takes no
// second scene, no benchmark and no panel.
QString RenderError(const QCommandLineParser& parser, const CCommandLineInfo& info)
{
    // Missing needed options come first, so "--render a.ovs" alone reports "--render needs
    // --frames N" before any other conflict.
    for (const COptionRule& rule : Rules())
        if (rule.Place == EPlace::NeededByRender && !parser.isSet(rule.Option))
            return "--render needs " + Term(rule.Option);
    // FileName has already been set from the positional argument when this runs.
    if (!info.FileName.isEmpty() || info.BenchmarkFrames > 0)
        return "--render takes its scene after --render and no other scene or benchmark";
    if (info.ShowDiagnostics)
        return "--diagnostics opens a panel beside the window, which --render does not show";
    return {};
}

} // namespace

CParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform" is one unknown option, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show this help and quit.");
    const QCommandLineOption version({"v", "version"}, "Show the version and quit.");
    parser.addOption(help);
    parser.addOption(version);
    for (const COptionRule& rule : Rules())
        parser.addOption(rule.Option);
    parser.addPositionalArgument("scene.ovs", "The scene to open; without one, a new scene.", "[scene.ovs]");
    // QCommandLineParser expects the program name first, so it is prepended. parse fails on an
    // unknown option or a missing value and leaves the exit to the caller.
    if (!parser.parse(QStringList("orbivista") + arguments))
        return Failure(parser.errorText());
    // Help and version are checked before any value is taken, so "--help --frames abc" prints the
    // help rather than an error.
    if (parser.isSet(help))
        return {std::nullopt, 0, HelpText(parser)};
    if (parser.isSet(version))
        return {std::nullopt, 0, QString("orbivista %1\n").arg(OrbivistaVersion)};

    CParseState state;
    QString renderOption;
    for (const COptionRule& rule : Rules()) {
        if (!parser.isSet(rule.Option))
            continue;
        QString error;
        // Only options declared with a value name carry a value; a flag's Take gets an empty
        // string.
        const QString value = rule.Option.valueName().isEmpty() ? QString() : parser.value(rule.Option);
        if (!rule.Take(value, state, error))
            return Failure("--" + rule.Option.names().constLast() + " " + error);
        // Keeps the last render-only option in table order for the error below; "--every 2
        // --quiet" without --render reports "--quiet belongs to --render SCENE".
        if (rule.Place != EPlace::Anywhere)
            renderOption = "--" + rule.Option.names().constLast();
    }
    // value(0) gives an empty name when there is none, which stands for a new scene.
    const QStringList scenes = parser.positionalArguments();
    if (scenes.size() > 1)
        return Failure("only one scene file can be opened");
    state.Info.FileName = scenes.value(0);

    if (!parser.isSet("render")) {
        if (!renderOption.isEmpty())
            return Failure(renderOption + " belongs to --render SCENE");
        return {state.Info, 0, {}};
    }
    const QString error = RenderError(parser, state.Info);
    if (!error.isEmpty())
        return Failure(error);
    // Only now, with the checks passed, does the render request become part of the result.
    state.Info.Render = state.Render;
    return {state.Info, 0, {}};
}
