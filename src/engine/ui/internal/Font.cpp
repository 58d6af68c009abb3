/*
 * Opens one font face with FreeType and gives glyph advances in ems and glyph images in pixels.
 * Letters are drawn heavier than the face has them, and Advance widens the spacing to match.
 * Render loads a glyph into the face's shared slot, thickens it there, copies it out, optionally
 * grows it by an outline and turns it into a bitmap. A glyph that fails to load gives an empty
 * bitmap or an advance of 0.
 */
#include "engine/ui/internal/Font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/Global.h"

namespace engine {
namespace {

/// Ems added to every stroke: even the bold face is thin on a small screen.
constexpr float kExtraWeight = 0.05f;
/// Ems added to every advance, so that the heavier letters do not touch.
constexpr float kTracking = 0.015f;

Global<Font> font;

FT_Pos ToFixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 becomes 96.
    return RoundToInt(pixels * 64.0f);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it was, and is drawn without its outline.
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, filled, so the result covers the letter as well
        // as the outline.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
}

Font::Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const Vec2Int size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) {
        return {};
    }
    // FreeType measures `top` up from the baseline. A top of 10 with 13 rows puts the bottom edge
    // at -3, below the baseline.
    Font::Bitmap bitmap{Picture(size), {glyph.left, glyph.top - size.y}};
    auto pixel = bitmap.picture.Pixels().begin();
    // FreeType's first row is the top one, while the picture starts at the bottom.
    for (int row = size.y - 1; row >= 0; --row) {
        for (int column = 0; column < size.x; ++column) {
            (pixel++)->a = glyph.bitmap.buffer[row * glyph.bitmap.pitch + column];
        }
    }
    return bitmap;
}

}  // namespace

Font& Font::Get() {
    return *font;
}

Font::Font() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        // Ending the library also discards its faces, so the face needs no release of its own.
        _library.reset(library, &FT_Done_FreeType);
    }
    if (!_library || FT_New_Face(library, TRICAST_FONT, 0, &_face) != 0) {
        throw std::runtime_error("cannot open the font " TRICAST_FONT);
    }
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    // Unscaled font units make the advance independent of the pixel size that Render last set: 600
    // of 1000 units gives 0.6, plus the tracking. A failed load leaves 0 cached.
    if (isNew && FT_Load_Char(_face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second =
            static_cast<float>(_face->glyph->advance.x) / static_cast<float>(_face->units_per_EM) +
            kTracking;
    }
    return entry->second;
}

Font::Bitmap Font::Render(char32_t code, int size, float outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(_face, 0, size) != 0 ||
        FT_Load_Char(_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& shape = _face->glyph->outline;
    const FT_Pos weight = ToFixed(kExtraWeight * static_cast<float>(size));
    FT_Outline_Embolden(&shape, weight);
    // Emboldening grows the shape to the right and up. At size 40 it adds 2 pixels, and moving
    // back by 1 centres the letter again.
    FT_Outline_Translate(&shape, -weight / 2, 0);
    // Copies the slot's outline, so the thickening has to come first.
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0.0f) {
        Grow(_library.get(), glyph, outline);
    }
    Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        // The cast holds just after success, when the glyph has been replaced by its bitmap form.
        bitmap = ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Frees whichever form is left: the bitmap, or the outline if the conversion failed.
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
