#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace shell {

/// Makes a texture of 2 by 2 texels from four corner colours, in its first frame.
class CornerGradient : public engine::Component {
public:
    static void Describe(engine::Type<CornerGradient>& type);

    engine::Color LeftDownColor;
    engine::Color LeftUpColor;
    engine::Color RightDownColor;
    engine::Color RightUpColor;

protected:
    virtual void Show(engine::Ref<engine::Texture> texture) = 0;
    void OnDestroy() override { engine::Destroy(_texture2d); }

private:
    void OnStart() override;

    engine::Ref<engine::Texture> _texture2d;
};

/// Stretches the gradient over a raw image.
class GradientColorize : public CornerGradient {
public:
    static void Describe(engine::Type<GradientColorize>& type);

    engine::Ref<engine::RawImage> BackgroundRawImage;

private:
    void Show(engine::Ref<engine::Texture> texture) override;
};

/// Gives an image the gradient's bottom left texel as its sprite.
class GradientColorizeSprite : public CornerGradient {
public:
    static void Describe(engine::Type<GradientColorizeSprite>& type);

    engine::Ref<engine::Image> BackgroundImage;

private:
    void Show(engine::Ref<engine::Texture> texture) override;
    void OnDestroy() override;

    engine::Ref<engine::Sprite> _sprite;
};

}  // namespace shell
