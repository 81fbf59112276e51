#include "app/RenderCommand.h"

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

} // namespace

int RunRenderCommand(const CRenderRequest& request)
{
    CLiveScene scene;
    CHeadlessView view(scene);
    std::string reason;
    if (!view.Open(QFile::encodeName(request.SceneFile).toStdString(), reason))
        return Fail(QString("cannot read the scene '%1': %2").arg(request.SceneFile, QString::fromStdString(reason)));
    QString error;
    if (!MakeFolder(request.OutputFolder, error))
        return Fail(error);
    COffscreenGL gl;
    if (!gl.MakeCurrent())
        return Fail("no OpenGL context could be created for rendering");

    CCameraState camera;
    camera.CameraOffset = scene.ViewSettings.ViewPosition;
    CEnvironmentRenderer environment(scene.EnvironmentSettings, scene.DrawingSettings, scene.SimulationSettings,
                                     scene.Planets, scene.Simulation, std::make_unique<CQtGlyphRasterizer>());
    environment.SeedSky(std::random_device{}());
    CRenderCache cache;
    CFrameInputs frame{scene, camera, cache, request.Size.width(), request.Size.height(), &environment};
    const QDir folder(request.OutputFolder);
    for (int index = 0; index < request.Frames; ++index) {
        for (int tick = 0; index > 0 && tick < request.Every; ++tick)
            scene.RunTick();
        const QImage image = CaptureFrame(frame);
        if (image.isNull())
            return Fail(QString("no %1x%2 framebuffer could be made for rendering")
                            .arg(request.Size.width())
                            .arg(request.Size.height()));
        const QString path = folder.filePath(FrameFileName(index));
        if (!WritePngFile(image, path, error))
            return Fail(QString("cannot write '%1': %2").arg(path, error));
    }
    environment.ReleaseContextObjects();
    cache.Release();
    std::printf("%d frames of %dx%d written to %s (%s to %s)\n", request.Frames, request.Size.width(),
                request.Size.height(), qPrintable(folder.absolutePath()), qPrintable(FrameFileName(0)),
                qPrintable(FrameFileName(request.Frames - 1)));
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
