#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The name of the index-th frame of a recording: frame-000000.png, ...
QString FrameFileName(int index);

// The frames of a recording that the folder holds (named as FrameFileName
// names them), sorted.
QStringList FrameFilesIn(const QString& folder);

// Writes the picture as PNG through a temporary file: the file on disk is
// complete, or as it was before. On failure, error says why.
bool WritePngFile(const QImage& image, const QString& path, QString& error);
