/*
 * Draws one Latin-1 character in an unsmoothed Qt font into a grayscale image the size of its
 * bounding box. It then packs that image into CGlyphBitmap's one-bit rows, together with the
 * advance and origin. GlyphFont builds the font on each call, and PackRows does the thresholding
 * and the row flip.
 */
#include "view/QtGlyphRasterizer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace {

constexpr int InkThreshold = 128;

QFont GlyphFont(int pixelHeight)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One bit a pixel, bottom row first, leftmost pixel in the high bit.
std::vector<unsigned char> PackRows(const QImage& image)
{
    // Rows are padded to whole bytes: a 13-pixel-wide glyph takes 2 bytes a row, and the last
    // three bits stay zero.
    const int rowBytes = (image.width() + 7) / 8;
    std::vector<unsigned char> rows(static_cast<std::size_t>(rowBytes) * image.height(), 0);
    for (int y = 0; y < image.height(); ++y) {
        // Image row 0 is the top, so output row y reads image row height-1-y.
        const uchar* line = image.constScanLine(image.height() - 1 - y);
        unsigned char* packed = rows.data() + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < image.width(); ++x)
            if (line[x] >= InkThreshold)
                packed[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
    return rows;
}

} // namespace

CGlyphBitmap CQtGlyphRasterizer::RasterizeGlyph(unsigned char code, int pixelHeight)
{
    const QFont font = GlyphFont(pixelHeight);
    const QFontMetrics metrics(font);
    const QChar character(code); // Latin-1
    CGlyphBitmap glyph;
    glyph.Advance = static_cast<float>(metrics.horizontalAdvance(character));
    // Characters that print nothing still report their advance but get an empty bitmap.
    if (!character.isPrint())
        return glyph;
    // A pixel of margin: unsmoothed glyphs may reach past the measured box.
    const QRect box = metrics.boundingRect(character).adjusted(-1, -1, 1, 1);
    if (box.isEmpty())
        return glyph;

    QImage image(box.size(), QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Shifting by the box's top-left puts the box at the image's corner, which leaves the baseline
    // at image row -box.top().
    painter.drawText(-box.left(), -box.top(), QString(character));
    painter.end();

    glyph.Width = image.width();
    glyph.Height = image.height();
    glyph.OriginX = static_cast<float>(-box.left());
    // box.bottom() is inclusive: a box ending at y = 2 has rows 0, 1 and 2 below the baseline, so
    // OriginY is 3.
    glyph.OriginY = static_cast<float>(box.bottom() + 1); // rows below the baseline
    glyph.Rows = PackRows(image);
    return glyph;
}
