#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class COrbivistaView;

// Records the running animation: after every animation tick the view's
// picture, at the view's size made even, goes to FOLDER/frame-000000.png,
// then frame-000001.png and so on, until Stop.
// Video encoders take even sizes only (yuv420p halves both sides), so a
// frame leaves out the last column or row of an odd-sized view; 2 x 2 at least.
QSize EvenFrameSize(QSize viewPixels);

class CFrameRecorder : public QObject
{
    Q_OBJECT

public:
    explicit CFrameRecorder(COrbivistaView& view, QObject* parent = nullptr);

    // False, with error set, when the folder does not exist or already holds
    // a recording: frames from two recordings would make one broken video.
    bool Start(const QString& folder, QString& error);
    void Stop();
    bool IsRecording() const { return Recording; }
    const QString& Folder() const { return FolderPath; }
    int FramesWritten() const { return Frames; }

signals:
    void FrameWritten(int framesWritten);
    // A frame could not be drawn or written; recording has stopped.
    void Failed(const QString& error);

private:
    void RecordFrame();

    COrbivistaView& View;
    QString FolderPath;
    bool Recording = false;
    int Frames = 0;
};
