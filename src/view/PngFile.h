#pragma once

#include <QImage>
#include <QString>

// The name of the index-th frame of a recording: frame-000000.png, ...
QString FrameFileName(int index);

// Writes the picture as PNG through a temporary file: the file on disk is
// complete, or as it was before. On failure, error says why.
bool WritePngFile(const QImage& image, const QString& path, QString& error);
