/*
 * Names, lists and writes the PNG frames of a recording.
 */
#include "view/PngFile.h"

#include <QDir>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>

QString FrameFileName(int index)
{
    // The index is zero-padded to six digits, so 42 gives frame-000042.png; larger indices simply
    // grow longer.
    return QString("frame-%1.png").arg(index, 6, 10, QChar('0'));
}

QStringList FrameFilesIn(const QString& folder)
{
    // The glob alone would also admit names like frame-x.png; the pattern keeps only six or more
    // digits.
    static const QRegularExpression frameName("^frame-[0-9]{6,}\\.png$");
    return QDir(folder).entryList({"frame-*.png"}, QDir::Files, QDir::Name).filter(frameName);
}

bool WritePngFile(const QImage& image, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        error = writer.errorString();
        // Discards the temporary file, so whatever was at path before stays untouched.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
