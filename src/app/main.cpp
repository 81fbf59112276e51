#include "app/CommandLine.h"
#include "app/OrbivistaApp.h"
#include "app/RenderCommand.h"
#include "view/OrbivistaView.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Read before the application object exists: a bad command line or a
    // headless render must not depend on a display being there.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CCommandLineInfo commandLine;
    QString error;
    if (!ParseCommandLine(arguments, commandLine, error)) {
        std::fprintf(stderr, "orbivista: %s\n%s\n", qPrintable(error), CommandLineUsage);
        return 2;
    }
    if (commandLine.Render)
        ExitOnFatalStartUpMessages();
    // The GL surface format must be in place before the application exists.
    COrbivistaView::SetDefaultSurfaceFormat();
    COrbivistaApp app(argc, argv);
    if (!app.InitInstance(commandLine))
        return 1;
    return app.Run();
}
