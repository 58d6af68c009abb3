/*
 * Fills a texture's picture from PNG bytes or by painting a pattern, and keeps its settings. Both
 * sources end in SetPicture. The setters here finish with Upload, which raises the version so that
 * the copy on the GPU counts as out of date.
 */
#include "engine/render/Texture.h"

namespace engine {

void Texture::Describe(Type<Texture>& type) {
    type.ReadsFiles(".png");
    type.Field("pattern", &Texture::_pattern);
    type.Field("size", &Texture::_patternSize);
    type.Field("color", &Texture::_color);
    type.Field("background", &Texture::_background);
    type.Field("wrap", &Texture::_wrap);
    type.Field("mipmaps", &Texture::_mipmaps);
}

Ref<Texture> Texture::Create(int width, int height) {
    Picture picture({width, height});
    const Ref<Texture> texture = MakeAsset<Texture>();
    texture->SetPicture(std::move(picture));
    texture->SetMipmaps(false);
    return texture;
}

void Texture::SetPicture(Picture picture) {
    _picture = std::move(picture);
    Upload();
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    Upload();
}

void Texture::SetMipmaps(bool mipmaps) {
    _mipmaps = mipmaps;
    Upload();
}

void Texture::OnLoaded() {
    // Without a pattern the picture stays as it is.
    if (!_pattern) {
        return;
    }
    if (_patternSize < 1 || _patternSize > 1024) {
        throw DataError("a pattern's size must be from 1 to 1024");
    }
    Picture picture{Vec2Int(_patternSize)};
    for (int y = 0; y < _patternSize; ++y) {
        for (int x = 0; x < _patternSize; ++x) {
            // Sampled at the texel's centre: with a size of 64, x = 0 gives 0.5 / 64, about 0.008.
            const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(_patternSize);
            picture.SetPixel(x, y, Lerp(_background, _color, PatternCoverage(*_pattern, point)));
        }
    }
    SetPicture(std::move(picture));
}

void Texture::ReadFile(std::string_view bytes) {
    SetPicture(Picture::FromPng(bytes));
    // Replaces the member's default, which is to repeat.
    SetWrap(TextureWrap::Clamp);
}

}  // namespace engine
