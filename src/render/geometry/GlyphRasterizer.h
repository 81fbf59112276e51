#pragma once

#include <vector>

// One character as a one-bit bitmap placed relative to the pen on the
// baseline, in the layout glBitmap takes.
struct CGlyphBitmap {
    int Width = 0; // pixels
    int Height = 0;
    float OriginX = 0.0f; // from the bitmap's lower left corner to the pen
    float OriginY = 0.0f;
    float Advance = 0.0f; // pen movement to the next character
    // Bottom row first, (Width + 7) / 8 bytes a row, leftmost pixel in the
    // most significant bit.
    std::vector<unsigned char> Rows;
};

// Supplies glyph bitmaps to the renderer, which has no font machinery of its
// own; the desktop program rasterises them with its GUI toolkit.
class IGlyphRasterizer
{
public:
    virtual ~IGlyphRasterizer() = default;
    // Character code in Latin-1; pixelHeight is the character height without
    // internal leading.
    virtual CGlyphBitmap RasterizeGlyph(unsigned char code, int pixelHeight) = 0;
};
