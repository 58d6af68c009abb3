#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, for the interface.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// `rect` is in texels. Its maker must destroy the sprite.
    static Ref<Sprite> Create(Ref<Texture> texture, Rect rect, Vec2 pivot);

    /// In texels; the whole texture unless `rect` says otherwise.
    Rect TexelRect() const;
    /// In the interface's units.
    Vec2 Size() const { return TexelRect().Size() / texelsPerUnit; }

    Ref<Texture> texture;
    Vec4 rect;               ///< x, y, width and height in texels, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};  ///< In fractions of the rectangle.
    Vec4 border;             ///< Texels that slicing does not stretch: left, bottom, right, top.
    float texelsPerUnit = 1.0f;
};

}  // namespace engine
