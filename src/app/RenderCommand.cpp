/*
 * Renders a scene without a window: the scene is opened into a CLiveScene through a CHeadlessView,
 * the output folder is made and checked, an offscreen renderer is started, and WriteFrames draws
 * and saves each frame. Old frames are deleted only after the renderer starts, so a missing GL
 * context leaves them in place. The second part installs a Qt message handler before start-up that
 * turns a fatal Qt message into exit status 1.
 */
#include "app/RenderCommand.h"

#include "cli/Interruption.h"
#include "cli/ProgressLine.h"
#include "doc/HeadlessView.h"
#include "run/LiveScene.h"
#include "view/OffscreenRenderer.h"
#include "view/PngFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

int Fail(const QString& message)
{
    // Every failure goes to standard error with the program's prefix and gives status 1.
    std::fprintf(stderr, "orbivista: %s\n", qPrintable(message));
    return 1;
}

bool MakeFolder(const QString& path, QString& error)
{
    const QFileInfo info(path);
    // A file at the path is refused; an existing folder passes because mkpath succeeds for it. The
    // caller passes an empty error, so emptiness means success.
    if (info.exists() && !info.isDir())
        error = QString("cannot write frames to '%1': it is a file, not a folder").arg(path);
    else if (!QDir().mkpath(path))
        error = QString("cannot create the folder '%1'").arg(path);
    return error.isEmpty();
}

// Frames of another render would mix with this one's in a video: a folder
// that holds some is refused, unless they may be replaced. Then they all go,
// also those beyond this render's last frame.
bool CheckOldFrames(const CRenderRequest& request, QString& error)
{
    // An empty folder, or any folder with --overwrite, passes.
    if (FrameFilesIn(request.OutputFolder).isEmpty() || request.Overwrite)
        return true;
    error = QString("the folder '%1' already holds frames; choose another folder, or give --overwrite to replace "
                    "them")
                .arg(request.OutputFolder);
    return false;
}

bool RemoveOldFrames(const QString& folder, QString& error)
{
    const QDir dir(folder);
    // Every frame file listed goes, not only those this render will rewrite; the first that cannot
    // be removed stops the loop.
    for (const QString& name : FrameFilesIn(folder)) {
        if (!QFile::remove(dir.filePath(name))) {
            error = QString("cannot replace '%1'").arg(dir.filePath(name));
            return false;
        }
    }
    return true;
}

// Draws and writes the frames, with a progress line, until all are written,
// one fails (error set) or a signal interrupts. Returns how many were written.
int WriteFrames(const CRenderRequest& request, CLiveScene& scene, COffscreenRenderer& renderer, QString& error)
{
    const QDir folder(request.OutputFolder);
    CProgressLine progress("frames", request.Frames, request.Quiet);
    progress.Show(0);
    int index = 0;
    // Interruption is checked before each frame, and index grows only after a frame is written, so
    // on a break or a signal it equals the count written.
    for (; index < request.Frames && !InterruptingSignal(); ++index) {
        // The first frame is the start state; each later one first advances Every ticks, so with
        // Every 3 frame 2 follows 6 ticks.
        for (int tick = 0; index > 0 && tick < request.Every; ++tick)
            scene.RunTick();
        const QImage image = renderer.Draw();
        // A null image is taken as the renderer having no framebuffer of the requested size.
        if (image.isNull()) {
            error = QString("no %1x%2 framebuffer could be made for rendering")
                        .arg(request.Size.width())
                        .arg(request.Size.height());
            break;
        }
        const QString path = folder.filePath(FrameFileName(index));
        QString reason;
        if (!WritePngFile(image, path, reason)) {
            error = QString("cannot write '%1': %2").arg(path, reason);
            break;
        }
        if (progress.Due())
            progress.Show(index + 1);
    }
    return index;
}

} // namespace

int RunRenderCommand(const CRenderRequest& request)
{
    // Installed before any work so that a signal during the long frame loop can be noticed between
    // frames.
    CatchInterruptions();
    CLiveScene scene;
    CHeadlessView view(scene);
    std::string reason;
    // encodeName turns the path into the local file system encoding that the std::string interface
    // expects.
    if (!view.Open(QFile::encodeName(request.SceneFile).toStdString(), reason))
        return Fail(QString("cannot read the scene '%1': %2").arg(request.SceneFile, QString::fromStdString(reason)));
    // Run once after opening and before the first tick or frame.
    scene.RefreshAccelerations();
    QString error;
    if (!MakeFolder(request.OutputFolder, error) || !CheckOldFrames(request, error))
        return Fail(error);
    COffscreenRenderer renderer(scene, request.Size);
    if (!renderer.Start())
        return Fail("no OpenGL context could be created for rendering");
    // Each run takes a fresh seed, so two renders of the same scene need not seed the sky alike.
    renderer.SeedSky(std::random_device{}());
    if (!RemoveOldFrames(request.OutputFolder, error))
        return Fail(error);

    // A set error means failure with status 1; fewer frames with no error means a signal stopped
    // the loop.
    const int written = WriteFrames(request, scene, renderer, error);
    if (!error.isEmpty())
        return Fail(error);
    if (written < request.Frames) {
        std::fprintf(stderr, "orbivista: interrupted after %d of %d frames; each frame written is whole\n", written,
                     request.Frames);
        return InterruptedExitStatus();
    }
    // With 100 frames the summary names FrameFileName(0) to FrameFileName(99).
    std::printf("%d frames of %dx%d written to %s (%s to %s)\n", request.Frames, request.Size.width(),
                request.Size.height(), qPrintable(QDir(request.OutputFolder).absolutePath()),
                qPrintable(FrameFileName(0)), qPrintable(FrameFileName(request.Frames - 1)));
    return 0;
}

namespace {

// The handler that was installed before, kept so non-fatal messages still reach it.
QtMessageHandler DefaultMessageHandler = nullptr;

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (DefaultMessageHandler)
            DefaultMessageHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "orbivista: cannot render: %s\n", qPrintable(message));
    // Flushed explicitly because _Exit ends the process at once, running no destructors or exit
    // handlers, and need not flush streams.
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void ExitOnFatalStartUpMessages()
{
    // qInstallMessageHandler returns the previous handler, which ExitOnFatal passes other messages
    // on to.
    DefaultMessageHandler = qInstallMessageHandler(ExitOnFatal);
}
