/*
 * Each time the view emits Ticked while Start has set it recording, the recorder captures the view
 * at its physical pixel size made even and writes it as the next numbered PNG in the chosen
 * folder. Start resets the count and refuses a missing folder or one already holding frame files.
 * The first frame that cannot be drawn or written ends the recording and emits Failed.
 */
#include "view/FrameRecorder.h"

#include "view/OrbivistaView.h"
#include "view/PngFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QSize EvenFrameSize(QSize viewPixels)
{
    // A 801 x 1 view gives 800 x 2: an odd side loses one pixel, and 0 or 1 become 2.
    const auto even = [](int pixels) { return std::max(2, pixels - pixels % 2); };
    return QSize(even(viewPixels.width()), even(viewPixels.height()));
}

CFrameRecorder::CFrameRecorder(COrbivistaView& view, QObject* parent) : QObject(parent), View(view)
{
    connect(&View, &COrbivistaView::Ticked, this, &CFrameRecorder::RecordFrame);
}

bool CFrameRecorder::Start(const QString& folder, QString& error)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir()) {
        error = QString("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (!FrameFilesIn(folder).isEmpty()) {
        error = QString("The folder %1 already holds recorded frames. Choose another folder, or remove them first.")
                    .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    FolderPath = dir.absolutePath();
    Frames = 0;
    Recording = true;
    return true;
}

void CFrameRecorder::Stop()
{
    Recording = false;
}

void CFrameRecorder::RecordFrame()
{
    if (!Recording)
        return;
    const qreal ratio = View.devicePixelRatioF();
    // Physical pixels: a 400 x 301 view at ratio 2 gives 800 x 602.
    const QSize size = EvenFrameSize(QSize(qRound(View.width() * ratio), qRound(View.height() * ratio)));
    const QImage image = View.CaptureImage(size.width(), size.height());
    QString error;
    const QString path = QDir(FolderPath).filePath(FrameFileName(Frames));
    if (image.isNull())
        error = "The 3-D view could not be drawn into a picture.";
    else if (!WritePngFile(image, path, error))
        error = QString("%1\n%2").arg(QDir::toNativeSeparators(path), error);
    if (!error.isEmpty()) {
        Recording = false;
        emit Failed(error);
        return;
    }
    // Counted only after a successful write, so the next file takes the next number.
    emit FrameWritten(++Frames);
}
