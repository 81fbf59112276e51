#include "view/PngFile.h"

#include <QImageWriter>
#include <QSaveFile>

QString FrameFileName(int index)
{
    return QString("frame-%1.png").arg(index, 6, 10, QChar('0'));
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
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
