#pragma once

#include "render/geometry/GlyphRasterizer.h"

// Glyph bitmaps from the system's "Arial", or DejaVu Sans where it is absent,
// without antialiasing. Needs a QGuiApplication.
class CQtGlyphRasterizer : public IGlyphRasterizer
{
public:
    CGlyphBitmap RasterizeGlyph(unsigned char code, int pixelHeight) override;
};
