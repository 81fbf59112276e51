#pragma once

#include <QPixmap>

// The About box's picture: a small painted solar system with the program's
// name, drawn at start-up instead of being shipped as an image.
QPixmap PaintAboutPicture(const QSize& size);
