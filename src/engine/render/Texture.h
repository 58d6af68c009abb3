#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/Asset.h"
#include "engine/render/Pattern.h"
#include "engine/render/Picture.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
ENGINE_ENUM_NAMES(TextureWrap, Repeat, Clamp)

/// A picture to draw with: a ".png" of the store, a Pattern in two colours, or one made at run
/// time.
class Texture : public Asset {
public:
    static void Describe(Type<Texture>& type);

    /// A white texture without mipmaps, which its maker must destroy.
    static Ref<Texture> Create(int width, int height);

    Vec2Int Size() const { return _picture.Size(); }

    /// (0, 0) is the bottom left texel.
    Color Pixel(int x, int y) const { return _picture.Pixel(x, y); }
    /// Shows after the next Upload.
    void SetPixel(int x, int y, Color color) { _picture.SetPixel(x, y, color); }
    void Upload() { ++_version; }

    const Picture& GetPicture() const { return _picture; }
    /// Replaces every texel, and uploads.
    void SetPicture(Picture picture);

    /// A file's texture is clamped; a pattern repeats.
    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap);

    bool HasMipmaps() const { return _mipmaps; }
    void SetMipmaps(bool mipmaps);

    /// Differs from its last reading when the texture must be sent to the GPU again.
    std::uint32_t Version() const { return _version; }

protected:
    void OnLoaded() override;

private:
    void ReadFile(std::string_view bytes) override;

    std::optional<Pattern> _pattern;
    int _patternSize = 64;  ///< Texels a side.
    Color _color = kWhite;
    Color _background = kWhite.WithAlpha(0.0f);
    TextureWrap _wrap = TextureWrap::Repeat;
    bool _mipmaps = true;
    Picture _picture{{1, 1}};
    std::uint32_t _version = 0;
};

}  // namespace engine
