#include "app/CommandLine.h"
#include "app/OrbivistaApp.h"
#include "app/RenderCommand.h"
#include "view/OrbivistaView.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Read before the application object exists: help, version, a bad
    // command line and a headless render must not depend on a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.Info) {
        std::fputs(qPrintable(parsed.Message), parsed.ExitStatus == 0 ? stdout : stderr);
        return parsed.ExitStatus;
    }
    if (parsed.Info->Render)
        ExitOnFatalStartUpMessages();
    // The GL surface format must be in place before the application exists.
    COrbivistaView::SetDefaultSurfaceFormat();
    COrbivistaApp app(argc, argv);
    if (!app.InitInstance(*parsed.Info))
        return 1;
    return app.Run();
}
