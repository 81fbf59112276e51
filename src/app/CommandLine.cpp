#include "app/CommandLine.h"

bool ParseCommandLine(const QStringList& arguments, CCommandLineInfo& info, QString& error)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--benchmark-frames") {
            bool ok = false;
            info.BenchmarkFrames = i + 1 < arguments.size() ? arguments[++i].toInt(&ok) : 0;
            if (!ok || info.BenchmarkFrames <= 0) {
                error = "--benchmark-frames needs a positive number of frames";
                return false;
            }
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
    return true;
}
