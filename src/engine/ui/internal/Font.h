#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Picture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// The interface's typeface. Lengths are ems unless they say otherwise.
class Font {
public:
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kCapHeight = 0.8f;

    /// A glyph in white.
    struct Bitmap {
        Picture picture;
        Vec2Int offset;  ///< Pixels from the pen, on the baseline, to the bottom left corner.
    };

    /// Opened on first use. Throws when the font's file cannot be read.
    static Font& Get();
    Font();

    float Advance(char32_t code);
    /// At `size` pixels to the em, grown all round by `outline` pixels.
    Bitmap Render(char32_t code, int size, float outline);

private:
    std::shared_ptr<FT_LibraryRec_> _library;
    FT_FaceRec_* _face = nullptr;  ///< Owned by the library.
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
