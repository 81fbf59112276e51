/*
 * Compiles a bitmap font into a block of consecutive display lists, one per character code, and
 * draws a string by calling the lists its bytes index. Create rasterizes each code, records its
 * advance for TextWidth and compiles its list. Release frees the block and clears the advances.
 * FirstList of -1 marks that no font exists.
 */
#include "render/gl/BitmapFont.h"

#include <GL/gl.h>

#include <cstddef>

namespace {

bool HasAllRows(const CGlyphBitmap& glyph)
{
    if (glyph.Width <= 0 || glyph.Height <= 0)
        return false;
    // Rows hold one bit per pixel, padded to whole bytes: a glyph 10 wide takes 2 bytes per row,
    // so 12 rows need at least 24 bytes.
    const auto rowBytes = static_cast<std::size_t>((glyph.Width + 7) / 8);
    return glyph.Rows.size() >= rowBytes * static_cast<std::size_t>(glyph.Height);
}

// A glyph without (enough) pixels still moves the pen.
void CompileGlyph(GLuint list, const CGlyphBitmap& glyph)
{
    glNewList(list, GL_COMPILE);
    if (HasAllRows(glyph))
        glBitmap(glyph.Width, glyph.Height, glyph.OriginX, glyph.OriginY, glyph.Advance, 0.0f, glyph.Rows.data());
    else
        glBitmap(0, 0, 0.0f, 0.0f, glyph.Advance, 0.0f, nullptr);
    glEndList();
}

} // namespace

bool CBitmapFont::Create(IGlyphRasterizer& glyphs, int pixelHeight)
{
    if (IsCreated())
        return true;
    // glGetString returns null when no context is current.
    if (!glGetString(GL_VERSION)) // no current context
        return false;
    // glGenLists returns 0 when it cannot reserve the block; nothing is allocated then.
    const GLuint first = glGenLists(CharacterCount);
    if (first == 0)
        return false;
    // The rows are byte-packed; the bitmaps are copied into the lists as compiled.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // GL's default row alignment of 4 would skip padding bytes these rows don't have. The other
    // settings reset any row length, skip or bit order the caller left.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    Advances.assign(CharacterCount, 0.0f);
    for (int code = 0; code < CharacterCount; ++code) {
        const CGlyphBitmap glyph = glyphs.RasterizeGlyph(static_cast<unsigned char>(code), pixelHeight);
        Advances[static_cast<std::size_t>(code)] = glyph.Advance;
        CompileGlyph(first + code, glyph);
    }
    glPopClientAttrib();
    // Set only after every list is compiled, so IsCreated stays false until the font is complete.
    FirstList = static_cast<std::int32_t>(first);
    return true;
}

void CBitmapFont::Release()
{
    if (!IsCreated())
        return;
    glDeleteLists(static_cast<GLuint>(FirstList), CharacterCount);
    FirstList = -1;
    Advances.clear();
}

void CBitmapFont::DrawText(std::string_view text) const
{
    if (!IsCreated() || text.empty())
        return;
    glPushAttrib(GL_LIST_BIT);
    // The base plus each byte selects list first + code; pushing GL_LIST_BIT restores the caller's
    // base afterwards.
    glListBase(static_cast<GLuint>(FirstList));
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopAttrib();
}

double CBitmapFont::TextWidth(std::string_view text) const
{
    double width = 0.0;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Byte 255 lies past the 255 advances and adds no width.
        if (code < Advances.size())
            width += Advances[code];
    }
    return width;
}
