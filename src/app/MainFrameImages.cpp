// The main frame's picture commands: File > Export Image... saves the 3-D
// view as a PNG picture, File > Record... saves every animation frame.
#include "app/MainFrame.h"

#include "app/ImageSizeDialog.h"
#include "view/FrameRecorder.h"
#include "view/OrbivistaView.h"
#include "view/PngFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// Blocks until OK, with the message as headline and the details as informative text.
void ShowFailure(QWidget* parent, const QString& message, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, "Orbivista", message, QMessageBox::Ok, parent);
    box.setInformativeText(details);
    box.exec();
}

} // namespace

// The recorder and its status label are made once here and reused by every recording. A recorder
// failure stops recording before the box opens, so the Record mark and the status bar are already
// back to idle.
void CMainFrame::CreateImageCommands(QMenu* file)
{
    QAction* exportImage = AddCommand(file, "Export &Image...", "Save the 3-D view as a PNG picture\nExport Image");
    connect(exportImage, &QAction::triggered, this, &CMainFrame::OnExportImage);

    RecordAction = AddCommand(file, "&Record...",
                              "Save every frame of the animation as a numbered PNG picture; again to stop\nRecord");
    RecordAction->setCheckable(true);
    connect(RecordAction, &QAction::triggered, this, &CMainFrame::OnRecord);

    Recorder = new CFrameRecorder(*MainView, this);
    // The frame's from the start: the status bar holds it only while recording.
    RecordingLabel = new QLabel(this);
    RecordingLabel->setObjectName("RecordingLabel");
    RecordingLabel->hide();
    connect(Recorder, &CFrameRecorder::FrameWritten, this, &CMainFrame::ShowRecordingProgress);
    connect(Recorder, &CFrameRecorder::Failed, this, [this](const QString& error) {
        StopRecording();
        ShowFailure(this, "Failed to record frames.", error);
    });
}

// Logical size times the device pixel ratio, rounded: 800 x 600 at ratio 1.5 gives 1200 x 900.
// Used as the size dialog's starting value.
QSize CMainFrame::ViewPixelSize() const
{
    const qreal ratio = MainView->devicePixelRatioF();
    return QSize(qRound(MainView->width() * ratio), qRound(MainView->height() * ratio));
}

// A null image means the view could not be drawn at that size; a write failure gets the path put
// before the reason, as one line each.
bool CMainFrame::ExportImage(const QString& path, QSize size, QString& error)
{
    const QImage image = MainView->CaptureImage(size.width(), size.height());
    if (image.isNull()) {
        error = QString("The 3-D view could not be drawn at %1 x %2 pixels.").arg(size.width()).arg(size.height());
        return false;
    }
    if (WritePngFile(image, path, error))
        return true;
    error = QString("%1\n%2").arg(QDir::toNativeSeparators(path), error);
    return false;
}

// The size is asked first, then the file. The default name comes from the scene file's complete
// base name: "orbit.v2.ovs" suggests "orbit.v2.png", an untitled scene "Untitled.png".
void CMainFrame::OnExportImage()
{
    CImageSizeDialog sizeDialog(ViewPixelSize(), this);
    if (sizeDialog.exec() != QDialog::Accepted)
        return;
    QFileDialog dialog(this, "Export Image");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter("PNG Images (*.png)");
    dialog.setDefaultSuffix("png");
    const QString scene = PathName().isEmpty() ? QString("Untitled") : QFileInfo(PathName()).completeBaseName();
    dialog.selectFile(scene + ".png");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    if (!ExportImage(dialog.selectedFiles().first(), sizeDialog.ChosenSize(), error))
        ShowFailure(this, "Failed to export image.", error);
}

// The click has already flipped the checkable action; its mark is cleared here and set only by a
// successful start, so a cancelled folder choice or a failed start leaves it unchecked.
void CMainFrame::OnRecord()
{
    if (Recorder->IsRecording()) {
        StopRecording();
        return;
    }
    RecordAction->setChecked(false); // until a folder is chosen
    const QString folder = QFileDialog::getExistingDirectory(this, "Record Frames Into");
    if (folder.isEmpty())
        return;
    QString error;
    if (!StartRecording(folder, error))
        ShowFailure(this, "Failed to record frames.", error);
}

// Remembers whether the status bar had to be shown for recording, so StopRecording hides it again
// only in that case; the count starts at 0.
bool CMainFrame::StartRecording(const QString& folder, QString& error)
{
    if (!Recorder->Start(folder, error))
        return false;
    RecordAction->setChecked(true);
    // The status bar says that frames are being written, and how many.
    StatusBarShownForRecording = !statusBar()->isVisible();
    if (StatusBarShownForRecording)
        StatusBarAction->setChecked(true);
    statusBar()->addPermanentWidget(RecordingLabel);
    RecordingLabel->show();
    ShowRecordingProgress(0);
    return true;
}

// The flag is cleared so the next start decides afresh whether it shows the status bar.
void CMainFrame::StopRecording()
{
    Recorder->Stop();
    RecordAction->setChecked(false);
    statusBar()->removeWidget(RecordingLabel);
    if (StatusBarShownForRecording)
        StatusBarAction->setChecked(false);
    StatusBarShownForRecording = false;
}

// With 12 frames into "C:/frames" on Windows this reads "Recording 12 frames to C:\frames".
void CMainFrame::ShowRecordingProgress(int frames)
{
    RecordingLabel->setText(QString("Recording %1 frames to %2").arg(frames).arg(QDir::toNativeSeparators(Recorder->Folder())));
}
