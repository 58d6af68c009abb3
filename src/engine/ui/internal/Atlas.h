#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/GlObject.h"

namespace engine {

/// The one texture that the whole interface is drawn from. Glyphs and sprites are copied into it
/// when first shown, at about the size they are shown in, so that it needs no mipmaps.
class Atlas {
public:
    struct Entry {
        Rect uv;
        Rect pixels;  ///< A glyph's quad, from the pen. Empty when there is nothing to draw.
    };

    Atlas();

    void Bind() const { glBindTexture(GL_TEXTURE_2D, _texture.Name()); }

    /// Where it is plain white.
    Vec2 White() const { return _white; }
    /// `size` and `outline` are pixels.
    const Entry& Glyph(char32_t code, int size, float outline);
    /// The part `texels` of a texture, fine enough to be shown `shownSize` pixels large.
    const Entry& Part(const Texture& texture, const Rect& texels, Vec2 shownSize);

    /// Whether something has not fitted since the last MakeRoom. It got an empty entry.
    bool IsFull() const { return _full; }
    /// Drops every entry, and grows when it still can.
    void MakeRoom();

private:
    /// A row of entries of about one height.
    struct Shelf {
        Vec2Int cursor;
        int height = 0;
    };

    void Reset(int side);
    /// Stores a `size` of texels with a rim of one more all round, which filtering reaches into.
    /// `texel` gives each one premultiplied, from (-1, -1) to `size`.
    template <class TexelAt>
    Entry Add(Vec2Int size, TexelAt texel);
    std::optional<Vec2Int> Allocate(Vec2Int size);

    GlTexture _texture;
    int _side = 0;
    std::map<std::array<int, 3>, Entry> _glyphs;
    std::map<std::array<int, 7>, Entry> _parts;
    std::vector<Shelf> _shelves;
    Vec2 _white;
    bool _full = false;
};

}  // namespace engine
