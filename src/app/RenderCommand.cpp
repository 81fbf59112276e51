#include "app/RenderCommand.h"

#include "cli/Interruption.h"
#include "cli/ProgressLine.h"
#include "doc/HeadlessView.h"
#include "render/geometry/CameraState.h"
#include "render/gl/EnvironmentRenderer.h"
#include "view/FrameCapture.h"
#include "view/PngFile.h"
#include "view/QtGlyphRasterizer.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "orbivista: %s\n", qPrintable(message));
    return 1;
}

bool MakeFolder(const QString& path, QString& error)
{
    const QFileInfo info(path);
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
    for (const QString& name : FrameFilesIn(folder)) {
        if (!QFile::remove(dir.filePath(name))) {
            error = QString("cannot replace '%1'").arg(dir.filePath(name));
            return false;
        }
    }
    return true;
}

// A context of the view's format (the application's default surface
// format) current on a surface that never shows.
class COffscreenGL
{
public:
    bool MakeCurrent()
    {
        if (!Context.create())
            return false;
        Surface.setFormat(Context.format());
        Surface.create();
        return Surface.isValid() && Context.makeCurrent(&Surface);
    }

private:
    QOpenGLContext Context;
    QOffscreenSurface Surface;
};

// Draws and writes the frames, with a progress line, until all are written,
// one fails (error set) or a signal interrupts. Returns how many were written.
int WriteFrames(const CRenderRequest& request, CLiveScene& scene, CFrameInputs& frame, QString& error)
{
    const QDir folder(request.OutputFolder);
    CProgressLine progress("frames", request.Frames, request.Quiet);
    progress.Show(0);
    int index = 0;
    for (; index < request.Frames && !InterruptingSignal(); ++index) {
        for (int tick = 0; index > 0 && tick < request.Every; ++tick)
            scene.RunTick();
        const QImage image = CaptureFrame(frame);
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
    CatchInterruptions();
    CLiveScene scene;
    CHeadlessView view(scene);
    std::string reason;
    if (!view.Open(QFile::encodeName(request.SceneFile).toStdString(), reason))
        return Fail(QString("cannot read the scene '%1': %2").arg(request.SceneFile, QString::fromStdString(reason)));
    QString error;
    if (!MakeFolder(request.OutputFolder, error) || !CheckOldFrames(request, error))
        return Fail(error);
    COffscreenGL gl;
    if (!gl.MakeCurrent())
        return Fail("no OpenGL context could be created for rendering");
    if (!RemoveOldFrames(request.OutputFolder, error))
        return Fail(error);

    CCameraState camera;
    camera.CameraOffset = scene.ViewSettings.ViewPosition;
    CEnvironmentRenderer environment(scene.EnvironmentSettings, scene.DrawingSettings, scene.SimulationSettings,
                                     scene.Planets, scene.Simulation, std::make_unique<CQtGlyphRasterizer>());
    environment.SeedSky(std::random_device{}());
    CRenderCache cache;
    CFrameInputs frame{scene, camera, cache, request.Size.width(), request.Size.height(), &environment};
    const int written = WriteFrames(request, scene, frame, error);
    environment.ReleaseContextObjects();
    cache.Release();
    if (!error.isEmpty())
        return Fail(error);
    if (written < request.Frames) {
        std::fprintf(stderr, "orbivista: interrupted after %d of %d frames; each frame written is whole\n", written,
                     request.Frames);
        return InterruptedExitStatus();
    }
    std::printf("%d frames of %dx%d written to %s (%s to %s)\n", request.Frames, request.Size.width(),
                request.Size.height(), qPrintable(QDir(request.OutputFolder).absolutePath()),
                qPrintable(FrameFileName(0)), qPrintable(FrameFileName(request.Frames - 1)));
    return 0;
}

namespace {

QtMessageHandler DefaultMessageHandler = nullptr;

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (DefaultMessageHandler)
            DefaultMessageHandler(type, context, message);
        return;
    }
    std::fprintf(stderr, "orbivista: cannot render: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void ExitOnFatalStartUpMessages()
{
    DefaultMessageHandler = qInstallMessageHandler(ExitOnFatal);
}
