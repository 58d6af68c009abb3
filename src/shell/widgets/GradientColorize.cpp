/*
 * Builds a small texture from four colours and hands it to the subclass through Show. One subclass
 * puts it straight on a raw image, the other wraps it in a sprite first. The base destroys the
 * texture, and the sprite's maker destroys the sprite. The colours are read once, in OnStart, so
 * later changes to them do not show.
 */
#include "shell/widgets/GradientColorize.h"

namespace shell {

void CornerGradient::Describe(engine::Type<CornerGradient>& type) {
    type.Field("LeftDownColor", &CornerGradient::LeftDownColor);
    type.Field("LeftUpColor", &CornerGradient::LeftUpColor);
    type.Field("RightDownColor", &CornerGradient::RightDownColor);
    type.Field("RightUpColor", &CornerGradient::RightUpColor);
}

void CornerGradient::OnStart() {
    _texture2d = engine::Texture::Create(2, 2);
    _texture2d->SetPixel(0, 0, LeftDownColor);
    _texture2d->SetPixel(0, 1, LeftUpColor);
    _texture2d->SetPixel(1, 0, RightDownColor);
    _texture2d->SetPixel(1, 1, RightUpColor);
    // With a repeating wrap, filtering would blend opposite edges into each other at the border.
    _texture2d->SetWrap(engine::TextureWrap::Clamp);
    _texture2d->Upload();
    Show(_texture2d);
}

void GradientColorize::Describe(engine::Type<GradientColorize>& type) {
    type.Extends<CornerGradient>();
    type.Field("BackgroundRawImage", &GradientColorize::BackgroundRawImage);
}

void GradientColorize::Show(engine::Ref<engine::Texture> texture) {
    BackgroundRawImage->SetTexture(texture);
}

void GradientColorizeSprite::Describe(engine::Type<GradientColorizeSprite>& type) {
    type.Extends<CornerGradient>();
    type.Field("BackgroundImage", &GradientColorizeSprite::BackgroundImage);
}

void GradientColorizeSprite::Show(engine::Ref<engine::Texture> texture) {
    _sprite =
        engine::Sprite::Create(texture, {.min = {0.0f, 0.0f}, .max = {1.0f, 1.0f}}, {0.0f, 0.0f});
    BackgroundImage->SetSprite(_sprite);
}

// This override replaces the base's, so it must call it, or the texture would leak. The sprite
// goes first because it uses that texture.
void GradientColorizeSprite::OnDestroy() {
    engine::Destroy(_sprite);
    CornerGradient::OnDestroy();
}

}  // namespace shell
