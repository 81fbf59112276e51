#include "app/CommandLine.h"

#include <QRegularExpression>

namespace {

// The value after an option, or false when the arguments end.
bool TakeValue(const QStringList& arguments, qsizetype& i, QString& value)
{
    if (i + 1 >= arguments.size())
        return false;
    value = arguments[++i];
    return true;
}

bool ParsePositive(const QString& text, int& out)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok && out > 0;
}

bool ParseSize(const QString& text, QSize& out)
{
    static const QRegularExpression form("^([0-9]{1,9})x([0-9]{1,9})$");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    out = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return out.width() >= 1 && out.height() >= 1 && out.width() <= MaxRenderSide &&
           out.height() <= MaxRenderSide;
}

// Options that need a value; false with error set when the value is missing
// or malformed. `render` collects the render options wherever they stand.
bool ParseValueOption(const QString& option, const QString& value, CCommandLineInfo& info,
                      CRenderRequest& render, QString& error)
{
    if (option == "--benchmark-frames") {
        if (ParsePositive(value, info.BenchmarkFrames))
            return true;
        error = "--benchmark-frames needs a positive number of frames";
    } else if (option == "--render") {
        render.SceneFile = value;
        return true;
    } else if (option == "--output") {
        render.OutputFolder = value;
        return true;
    } else if (option == "--frames" || option == "--every") {
        if (ParsePositive(value, option == "--frames" ? render.Frames : render.Every))
            return true;
        error = QString("%1 needs a positive whole number, not '%2'").arg(option, value);
    } else if (option == "--size") {
        if (ParseSize(value, render.Size))
            return true;
        error = QString("--size needs WIDTHxHEIGHT in pixels, each 1 to %1, not '%2'").arg(MaxRenderSide).arg(value);
    }
    return false;
}

bool IsValueOption(const QString& argument)
{
    static const QStringList options = {"--benchmark-frames", "--render", "--frames", "--every", "--size", "--output"};
    return options.contains(argument);
}

bool IsRenderOnlyOption(const QString& argument)
{
    return argument == "--frames" || argument == "--every" || argument == "--size" || argument == "--output";
}

// A render stands alone: it needs its frame count and folder, and takes no
// second scene and no benchmark.
bool CheckRender(const CCommandLineInfo& info, const CRenderRequest& render, QString& error)
{
    if (render.Frames == 0)
        error = "--render needs --frames N";
    else if (render.OutputFolder.isEmpty())
        error = "--render needs --output DIR";
    else if (!info.FileName.isEmpty() || info.BenchmarkFrames > 0)
        error = "--render takes its scene after --render and no other scene or benchmark";
    else if (info.ShowDiagnostics)
        error = "--diagnostics opens a panel beside the window, which --render does not show";
    return error.isEmpty();
}

} // namespace

bool ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info, QString& error)
{
    CRenderRequest render;
    bool renderRequested = false;
    QString renderOnlyOption;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (IsValueOption(argument)) {
            QString value;
            if (!TakeValue(arguments, i, value)) {
                error = QString("%1 needs a value").arg(argument);
                return false;
            }
            if (!ParseValueOption(argument, value, info, render, error))
                return false;
            renderRequested = renderRequested || argument == "--render";
            if (IsRenderOnlyOption(argument))
                renderOnlyOption = argument;
        } else if (argument == "--diagnostics") {
            info.ShowDiagnostics = true;
        } else if (argument.startsWith("--")) {
            error = QString("unknown option %1").arg(argument);
            return false;
        } else if (!info.FileName.isEmpty()) {
            error = "only one scene file can be opened";
            return false;
        } else {
            info.FileName = argument;
        }
    }
    if (!renderRequested) {
        if (renderOnlyOption.isEmpty())
            return true;
        error = QString("%1 belongs to --render SCENE").arg(renderOnlyOption);
        return false;
    }
    if (!CheckRender(info, render, error))
        return false;
    info.Render = render;
    return true;
}
