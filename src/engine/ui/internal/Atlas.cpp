/*
 * Packs glyphs and reduced pieces of textures into one OpenGL texture and remembers where each
 * went. Glyph and Part look up a key and, when it is new, hand Add a function that yields texels;
 * Add takes space from Allocate, which fills shelves from the bottom up, and uploads them. When
 * space runs out, the entry stays empty and the atlas reports itself full until MakeRoom starts it
 * over. Colours are premultiplied throughout.
 */
#include "engine/ui/internal/Atlas.h"

#include "engine/ui/internal/Font.h"

namespace engine {
namespace {

/// A software renderer takes long to set the largest aside, and a small screen never needs it.
constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;  ///< The most that every OpenGL ES 3.0 device has.
// With the rim of 2 this makes 1024, so the largest part still fits an empty shelf of the first
// side.
constexpr int kLargestPart = 1022;
// Rounding heights up lets entries of similar height share a shelf.
constexpr int kShelfStep = 8;
constexpr float kOutlineStep = 0.25f;  ///< Pixels.

// Must come before averaging or filtering, or the colour of clear texels would bleed into visible
// edges.
Color Premultiplied(Color color) {
    return (color * color.a).WithAlpha(color.a);
}

/// The mean of a square of texels; those outside the picture repeat its edge.
Color Mean(const Picture& picture, Vec2Int corner, int side) {
    const Vec2Int size = picture.Size();
    Color sum = kClear;
    for (int y = corner.y; y < corner.y + side; ++y) {
        for (int x = corner.x; x < corner.x + side; ++x) {
            const int index = Clamp(y, 0, size.y - 1) * size.x + Clamp(x, 0, size.x - 1);
            sum = sum + Premultiplied(picture.Pixels()[index].ToColor());
        }
    }
    return sum * (1.0f / static_cast<float>(side * side));
}

/// How many texels of a part's side become one of the atlas.
int ReductionFor(Vec2Int size, Vec2 shownSize) {
    const Vec2Int needed = glm::max(Vec2Int(shownSize), 1);
    int reduction = 1;
    // Halves while the part is too large for the atlas or the next halving would still cover the
    // shown size. A part of 512 by 256 shown at 100 by 50 gets 4, so 128 by 64 is stored.
    while (std::max(size.x, size.y) / reduction > kLargestPart ||
           glm::all(glm::greaterThanEqual(size / (reduction * 2), needed))) {
        reduction *= 2;
    }
    return reduction;
}

}  // namespace

template <class TexelAt>
Atlas::Entry Atlas::Add(Vec2Int size, TexelAt texel) {
    const std::optional<Vec2Int> corner = Allocate(size + 2);
    if (!corner) {
        // Both callers keep the empty entry in their map, so asking again does not retry before a
        // reset.
        _full = true;
        return {};
    }
    std::vector<Color32> texels;
    texels.reserve((size.x + 2) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            texels.push_back(Color32::From(texel(Vec2Int(x, y))));
        }
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x + 2, size.y + 2, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
    // The uv leaves out the rim, which is there just for the filter to reach into.
    const Vec2 min(*corner + 1);
    return {{min / static_cast<float>(_side), (min + Vec2(size)) / static_cast<float>(_side)},
            {{}, Vec2(size)}};
}

Atlas::Atlas() {
    Reset(kFirstSide);
}

void Atlas::MakeRoom() {
    // Ends the life of references from Glyph and Part, and uvs taken earlier no longer match the
    // texture.
    Reset(kLargestSide);
}

void Atlas::Reset(int side) {
    _side = side;
    Bind();
    // Replaces the storage, so old contents are lost even when the side stays the same.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _glyphs.clear();
    _parts.clear();
    _shelves.clear();
    _full = false;
    // Needs the new side and the cleared shelves, so it comes last. The rim is white as well,
    // which keeps filtering at the centre pure white.
    _white = Add({1, 1}, [](Vec2Int) { return kWhite; }).uv.Center();
}

const Atlas::Entry& Atlas::Glyph(char32_t code, int size, float outline) {
    // Rounded up to quarter pixels so that close widths share an entry: 0.6 becomes 3 steps, or
    // 0.75.
    const int outlineSteps = CeilToInt(outline / kOutlineStep);
    // Map nodes stay put as others are added, so the returned reference holds until the next
    // reset.
    const auto [found, isNew] = _glyphs.try_emplace({static_cast<int>(code), size, outlineSteps});
    Entry& entry = found->second;
    if (!isNew) {
        return entry;
    }
    const Font::Bitmap bitmap =
        Font::Get().Render(code, size, static_cast<float>(outlineSteps) * kOutlineStep);
    const Vec2Int inked = bitmap.picture.Size();
    // A glyph without ink, such as a space, keeps its empty entry and takes no room.
    if (inked.x > 0) {
        // A clear texel all round belongs to the quad, or a glyph between pixels would be cut.
        entry = Add(inked + 2, [&](Vec2Int at) {
            const bool inside = at.x > 0 && at.y > 0 && at.x <= inked.x && at.y <= inked.y;
            return inside ? Premultiplied(bitmap.picture.Pixel(at.x - 1, at.y - 1)) : kClear;
        });
        // One less, because the clear texel moves the quad's corner left and down.
        const Vec2 offset(bitmap.offset - 1);
        entry.pixels = {entry.pixels.min + offset, entry.pixels.max + offset};
    }
    return entry;
}

const Atlas::Entry& Atlas::Part(const Texture& texture, const Rect& texels, Vec2 shownSize) {
    const Vec2Int corner(texels.min);
    const Vec2Int size = glm::max(Vec2Int(texels.Size()), 1);
    const int reduction = ReductionFor(size, shownSize);
    const auto [found, isNew] =
        _parts.try_emplace({texture.InstanceId(), static_cast<int>(texture.Version()), corner.x,
                            corner.y, size.x, size.y, reduction});
    if (isNew) {
        found->second = Add(glm::max(size / reduction, 1), [&](Vec2Int at) {
            // The rim's steps of -1 and `size` read the part's neighbours in the picture, so
            // filtering goes on smoothly past the edge.
            return Mean(texture.GetPicture(), corner + at * reduction, reduction);
        });
    }
    return found->second;
}

std::optional<Vec2Int> Atlas::Allocate(Vec2Int size) {
    // A height of 19 becomes 24.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.cursor.x + size.x <= _side;
    });
    if (shelf == _shelves.end()) {
        // A shelf's cursor moves along x alone, so its y is still the shelf's bottom.
        const int bottom = _shelves.empty() ? 0 : _shelves.back().cursor.y + _shelves.back().height;
        if (bottom + height > _side || size.x > _side) {
            return std::nullopt;
        }
        shelf = _shelves.insert(_shelves.end(), {{0, bottom}, height});
    }
    Vec2Int corner = shelf->cursor;
    shelf->cursor.x += size.x;
    return corner;
}

}  // namespace engine
