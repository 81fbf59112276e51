#pragma once

#include "render/geometry/GlyphRasterizer.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A bitmap font in display lists of the current context, one list per
// character code 0 .. 254, drawn at the current raster position.
class CBitmapFont
{
public:
    static constexpr int CharacterCount = 255;

    // Builds the lists; false (and no font) when no context is current.
    bool Create(IGlyphRasterizer& glyphs, int pixelHeight);
    // Deletes the lists; the context that holds them must be current.
    void Release();
    bool IsCreated() const { return FirstList != -1; }

    // Draws each byte of the text with its list; nothing without a font.
    void DrawText(std::string_view text) const;
    // How far the pen moves over the text, in pixels; 0 without a font.
    double TextWidth(std::string_view text) const;

private:
    std::int32_t FirstList = -1;
    std::vector<float> Advances;
};
